#pragma once

#include <utility>
#include <vector>

#include "engine/base/random.h"

namespace levels {

/// Draws from the tool's own generator, and leaves the game's sources alone.
inline void Shuffle(std::vector<int>& list, engine::Generator& chance) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[chance.Range(0, count)], list[count - 1]);
    }
}

}  // namespace levels
