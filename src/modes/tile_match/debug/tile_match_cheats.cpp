#include "modes/tile_match/debug/tile_match_cheats.h"

#include "core/cheats/cheat_code.h"
#include "core/config/game_config.h"
#include "core/core.h"
#include "modes/tile_match/levels/level_config.h"
#include "modes/tile_match/play/tile_match_group.h"
#include "modes/tile_match/screens/screen_in_game.h"

namespace Qelv {
namespace {

/// The level laid out last, or an empty one before any tile level has been played.
const LevelData& PlayedLevel() {
    static const LevelData none;
    const auto* board = Pool::Find<TileMatchGroup>();
    if (!board || board->Plan().tiles.empty()) return none;
    const auto& levels = Shared::Config().LevelConfig().levelConfigs;
    const int index = board->Plan().levelIndex;
    return index >= 0 && index < std::ssize(levels) ? levels[index].data : none;
}

std::string LayerLabel() {
    return fmt::format("Layer: {}", LayersWithTiles(PlayedLevel()));
}

std::string TileTypeLabel() {
    return fmt::format("Tile Type: {}", PlayedLevel().tt.size());
}

/// What a counter of the in-level screen reads now.
std::string Counter(Ref<Text> ScreenInGame::*counter) {
    const auto* screen = Pool::Find<ScreenInGame>();
    if (!screen || !(screen->*counter)) return "0";
    return (screen->*counter)->text;
}

}  // namespace

int LayersWithTiles(const LevelData& level) {
    return static_cast<int>(
        std::ranges::count_if(level.ls, [](const LayerData& layer) { return !layer.c.empty() || !layer.c2.empty(); }));
}

void AddTileMatchCheats(CheatCode& panel) {
    panel.AddCheatCodeButton(LayerLabel(), [](CheatCodeParam& item) { item.buttonText = LayerLabel(); });
    panel.AddCheatCodeButton(TileTypeLabel(), [](CheatCodeParam& item) { item.buttonText = TileTypeLabel(); });
    // Before their first press both carry the number of faces, as the level was registered.
    const auto faces = std::to_string(PlayedLevel().tt.size());
    panel.AddCheatCodeButton("Tile Level Count: " + faces, [](CheatCodeParam& item) {
        item.buttonText = "Tile Level Count: " + Counter(&ScreenInGame::tileCountText);
    });
    panel.AddCheatCodeButton("Tile Stack Count: " + faces, [](CheatCodeParam& item) {
        item.buttonText = "Tile Stack Count: " + Counter(&ScreenInGame::tileStackCountText);
    });
}

}  // namespace Qelv
