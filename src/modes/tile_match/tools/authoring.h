#pragma once

#include <string>

#include "modes/tile_match/levels/level_config.h"

namespace tiles {

/// The shipped sets: V6 for new players, V7 a little harder, and the drawn set.
enum class SetKind { V6, V7, Draw };

inline constexpr int kLevelsPerSet = 100;
/// The drawn set starts with this many levels of the set it stands in for.
inline constexpr int kDrawStartApply = 5;

/// Lays out every level of a set by its difficulty curve, and gives each level whose first deal the bot can't win
/// a seed that it wins. The same set comes out every time.
Qelv::LevelConfig MakeSet(SetKind kind);
Qelv::LevelDrawDataConfig MakeDrawData();

/// A layer of `h` rows of `w` cells, given row by row from the bottom (1 a tile), as run lengths.
Qelv::LayerData Encode(const std::vector<int>& cells, int h, int w);
/// `tiles` dealt out in whole triples over `faces` faces, the first ones taking a triple more where they don't share
/// evenly. There are no more faces than triples.
std::vector<int> FaceCounts(int tiles, int faces);

/// The first level: one layer of twelve tiles, four faces, which both tutorials play.
Qelv::LevelData TutorialLevel();

/// The seed a level's first play is dealt with in this set.
int FirstSeed(const Qelv::LevelConfig& set, SetKind kind, int level);

}  // namespace tiles
