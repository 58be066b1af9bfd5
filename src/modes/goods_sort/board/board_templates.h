#pragma once

namespace Qelv {
class GameConfig;
}

namespace Qelv::StuffMode {

/// Gives the configuration the templates of the goods, the shelves and the board's effects. Its goods-sort tables
/// must be loaded.
void BindBoardTemplates(GameConfig& config);

}  // namespace Qelv::StuffMode
