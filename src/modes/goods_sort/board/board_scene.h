#pragma once

namespace Qelv {

class StuffModeGroup;

/// Builds the goods-sort board with no level on it, switched off, at the top of the scene.
StuffModeGroup& BuildGoodsSortBoard();

}  // namespace Qelv
