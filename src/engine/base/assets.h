#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The baked assets, which lie in share/tarnwick beside the program's bin folder. Paths are relative to that.
struct Assets {
    /// Reads from another folder until the run ends.
    static void SetRoot(const std::string& folder);
    static std::string Path(std::string_view relative);
    static bool Exists(std::string_view relative);
    /// A missing file is a FatalError.
    static std::string Read(std::string_view relative);
};

}  // namespace engine
