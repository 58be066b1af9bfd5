#pragma once

#include "core/core.h"
#include "modes/game_play_group.h"
#include "modes/tile_match/drive/tile_match_bot.h"
#include "modes/tile_match/play/base_tile.h"
#include "modes/tile_match/play/tile_match_group.h"
#include "modes/tile_match/screens/screen_in_game.h"
#include "play/play_test.h"
#include "ui/sound/sound_controller.h"

namespace Qelv {

/// A returning player who is sent into a tile-match level.
class TileTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        Start().SkipToLevel(8);
    }

    static TileMatchGroup& Board() { return Pool::Require<TileMatchGroup>(); }
    static const TileMatch::TileBoard& Rules() { return *Board().Board(); }

    /// Starts tile-match level `level` as a first play, dealt as the set has it, and waits until its tiles have
    /// landed.
    void PlayTiles(int level) {
        Shared::PlayerData().level = level;
        DealNextStartAsFirstPlay();
        Shared::PlayerData().sagaMapLevel = std::max(Shared::PlayerData().sagaMapLevel, level);
        RaiseEvent(EventList::GamePlay::NEW_GAME);
        ASSERT_TRUE(game->WaitUntil([] { return IsTileLevelShown() && Board().isPlaying; }, 5));
    }
    /// A real tap on the middle of a tile.
    void TapTile(int tile) { game->TapAt(TilePixel(tile)); }
    /// The open tiles of the board, in its order.
    static std::vector<int> OpenTiles() {
        std::vector<int> open;
        for (int tile : Rules().Board()) {
            if (Rules().IsOpen(tile)) open.push_back(tile);
        }
        return open;
    }
    /// Fills the tray with tiles of which no three match, until the level ends or the tray holds `most`.
    void FillTray(int most = 100) {
        std::map<int, int> taken;
        while (Board().isPlaying && std::ssize(Rules().Tray()) < most) {
            const std::vector<int> open = OpenTiles();
            const auto pick =
                std::ranges::find_if(open, [&](int tile) { return taken[Rules().TileAt(tile).placed.id] < 2; });
            ASSERT_NE(pick, open.end());
            ++taken[Rules().TileAt(*pick).placed.id];
            TapTile(*pick);
            game->Wait(0.3f);
        }
    }
    /// The scene's nodes without the sound players, whose number follows how many sounds have played at once.
    static int NodesBesideSounds() {
        const std::function<int(const Node&)> below = [&](const Node& node) {
            int count = 0;
            for (const auto& child : node.Children()) count += 1 + below(*child);
            return count;
        };
        return Scene::NodeCount() - below(Shared::SoundController().node());
    }
    /// The tile views that are still in the scene and showing.
    static int TilesInView() {
        int shown = 0;
        for (const BaseTile& tile : Scene::FindAll<BaseTile>()) shown += tile.node().ActiveInHierarchy();
        return shown;
    }
};

}  // namespace Qelv
