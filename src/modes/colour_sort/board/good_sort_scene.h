#pragma once

namespace Qelv {

class GameConfig;
class GoodSortGroup;

/// Builds the good-sort board in a world of its own, switched off until a level starts.
GoodSortGroup& BuildGoodSortBoard();
/// Gives the settings the shelf and item templates, which are built in code.
void BindGoodSortTemplates(GameConfig& config);

}  // namespace Qelv
