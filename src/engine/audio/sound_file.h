#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The asset that holds the sound of this name; empty when there is none.
std::string FindSoundFile(std::string_view name);

/// Music is compressed and streamed, one piece at a time; effects are held whole and mixed.
inline bool IsMusicFile(std::string_view file) {
    return file.ends_with(".ogg");
}

}  // namespace engine
