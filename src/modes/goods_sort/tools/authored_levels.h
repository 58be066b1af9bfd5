#pragma once

#include "modes/goods_sort/levels/stuff_level_data.h"

namespace levels {

inline constexpr int kAuthoredLevels = 100;

/// The authored level of this number, proved winnable. It comes out the same every time.
Qelv::StuffMode::StuffLevelData MakeAuthoredLevel(int number);

}  // namespace levels
