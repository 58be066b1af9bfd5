#pragma once

// The decoration's enumerations that are saved inside the player's record.

#include "engine/records/record.h"

namespace Qelv {

enum class UnlockDecorStep { Lock, Unlock, ClickBuild, Done };
ENUM_NAMES(UnlockDecorStep, Lock, Unlock, ClickBuild, Done)

enum class DecorationScene { Beach, Desert, Autumn, Winter, Japan };
ENUM_NAMES(DecorationScene, Beach, Desert, Autumn, Winter, Japan)

// clang-format off
/// The objects to build: ten times the scene's number, plus 1 to 5.
enum class DecorType {
    Lighthouse = 1, Surfboard, Bar, SandCastle, Sunbed,
    Pyramid = 11, SandHouse, Tent, CampFire, Camel,
    Swing = 21, AutumnHouse, Bear, TreeStump, Picnic,
    WinterHouse = 31, WinterTree, Snowman, Sledge, Reindeer,
    JapanCastle = 41, TojiGate, Bridge, CherryBlossom, Shiba,
};
// Names are found by position, so the gaps are filled with their own numbers.
ENUM_NAMES(DecorType, 0,
    Lighthouse, Surfboard, Bar, SandCastle, Sunbed, 6, 7, 8, 9, 10,
    Pyramid, SandHouse, Tent, CampFire, Camel, 16, 17, 18, 19, 20,
    Swing, AutumnHouse, Bear, TreeStump, Picnic, 26, 27, 28, 29, 30,
    WinterHouse, WinterTree, Snowman, Sledge, Reindeer, 36, 37, 38, 39, 40,
    JapanCastle, TojiGate, Bridge, CherryBlossom, Shiba)
// clang-format on

}  // namespace Qelv
