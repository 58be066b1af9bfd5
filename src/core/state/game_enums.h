#pragma once

#include "engine/records/record.h"

namespace Qelv {

/// The mode of the level being played. Stuff is goods sort; BlindMode is goods sort with hidden goods.
enum class GameMode { TripleTile, Balloon, Stuff, GoodSort, BlindMode };
ENUM_NAMES(GameMode, TripleTile, Balloon, Stuff, GoodSort, BlindMode)

/// The kind of a tracked level. Its numbers are stored, and differ from those of GameMode.
enum class GameType { TripleTile, Daily, Balloon, Stuff, GoodSort };
ENUM_NAMES(GameType, TripleTile, Daily, Balloon, Stuff, GoodSort)

enum class GameLoseType { OutOfTime, OutOfSlot };
ENUM_NAMES(GameLoseType, OutOfTime, OutOfSlot)

/// The helpers and boosters of all modes. Clean-up and rocket stand the other way round in RewardType.
enum class HelperType {
    StuffHint,
    StuffFreeze,
    StuffAddTime,
    Undo,
    Shuffle,
    Hint,
    ReturnTiles,
    StuffCleanUp,
    StuffRocket,
    Boosterx2Gold,
    BoosterAddTime,
    BoosterSuperWand,
    GoodSortUnlockShelf
};
ENUM_NAMES(HelperType, StuffHint, StuffFreeze, StuffAddTime, Undo, Shuffle, Hint, ReturnTiles, StuffCleanUp,
           StuffRocket, Boosterx2Gold, BoosterAddTime, BoosterSuperWand, GoodSortUnlockShelf)

}  // namespace Qelv
