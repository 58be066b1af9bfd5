#pragma once

#include "core/engine.h"

namespace Qelv::StuffMode {

/// So many goods alike clear, and so many stand in a layer.
inline constexpr int kSetSize = 3;

inline constexpr int kBoardColumns = 3;
inline constexpr int kBoardRows = 6;
inline constexpr Vec2 kCellSize{3.35f, 2.42f};

/// The design pixels that the shelves leave free: for the header and the combo bar, and for the helper bar and the
/// banner.
inline constexpr float kTopMargin = 380;
inline constexpr float kBottomMargin = 480;

/// Marks a shelf that has room, and what a booster has improved.
inline constexpr Color kSignalYellow = Color::Rgb(0xffeb04);

/// The centre of a cell, under the board's root.
constexpr Vec3 CellPosition(int column, int row) {
    return {kCellSize.x * static_cast<float>(column), -kCellSize.y * static_cast<float>(row), 0};
}

/// Draw orders on the board. Those of the goods (2, 4, 9 and 10, each with its glow one below) lie in between.
namespace order {
inline constexpr int Wall = -10, ShelfShadow = -2, Shelf = 0, ShelfTrim = 1, Cover = 5, Sign = 5, Label = 6;
inline constexpr int Highlight = 7, SideWall = 7, Shade = 7, Effect = 12, EffectFront = 13, Praise = 14;
}  // namespace order

}  // namespace Qelv::StuffMode
