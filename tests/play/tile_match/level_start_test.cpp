/*
 * Checks what happens around the start of a tile-match level: the counts and events reported, the
 * seed dealt, the spawner's warnings, the state of the helper buttons, and how the camera fits the
 * board into the window. Most tests start a level through PlayTiles, which asks for a first-play
 * deal, or raise the new-game event themselves to get a replay. Counters and event logs outlive a
 * single level, so the tests take a starting value or empty the log before they act. The fit test
 * starts the game again for each window size and measures in window pixels.
 */
#include "modes/tile_match/levels/level_config.h"
#include "services/hub/services_controller.h"
#include "tile_test.h"
#include "ui/layout/camera_math_width.h"
#include "ui/widgets/button_state.h"

namespace Qelv {
namespace {

using TileStartTest = TileTest;

int Pushed(const std::string& eventName) {
    return Shared::Services().GetEventCount(eventName);
}

TEST_F(TileStartTest, EachStartIsCountedAndReportedAndAReplayIsDealtAnew) {
    PlayTiles(7);
    const int firstSeed = Board().Plan().seed;
    const int counted = Shared::PlayerData().countPlayLevel, reported = Pushed("play_level");
    EXPECT_EQ(counted, 1) << "dealt as a first play";
    EXPECT_EQ(firstSeed, 7) << "the first-play seed of level 7 in the first set";
    for (int replay = 1; replay <= 2; ++replay) {
        // Raised directly and not through PlayTiles, which would ask for the first-play deal again
        // and so give the same seed.
        RaiseEvent(EventList::GamePlay::NEW_GAME);
        ASSERT_TRUE(game->WaitUntil([] { return Board().isPlaying; }, 5));
        EXPECT_EQ(Shared::PlayerData().countPlayLevel, counted + replay);
        EXPECT_EQ(Pushed("play_level"), reported + replay);
        EXPECT_NE(Board().Plan().seed, firstSeed) << "replay " << replay;
    }

    // A goods-sort start is counted once, by its own board.
    const int beforeGoodsSort = Pushed("play_level");
    RaiseEvent(EventList::GamePlay::STUFF_NEW_GAME_FROM_STARTPOPUP);
    game->Wait(1);
    ASSERT_TRUE(game->IsShowing("ScreenInGameStuffMode")) << Do("ui");
    EXPECT_EQ(Pushed("play_level"), beforeGoodsSort + 1);
}

TEST_F(TileStartTest, ButtonReturnsAreCountedAndEachReportsTheEarlierOnes) {
    Shared::Game().isHaveTileReturn = true;
    Shared::PlayerData().numTileReturn = 5;
    PlayTiles(20);
    ScreenInGame& screen = Pool::Require<ScreenInGame>();
    // Reading the events also empties them, so each later call sees only what came since the one
    // before.
    Tracked();
    for (int used = 0; used < 2; ++used) {
        // A return needs something in the tray; on an empty one the press is refused, as the end
        // of this test shows.
        FillTray(2);
        ASSERT_TRUE(screen.OnClickTileReturn(false));
        game->Wait(1);
        EXPECT_EQ(Shared::Game().numTileReturn, used + 1);
        // The event carries the count from before the press: the first return reports 0 while
        // numTileReturn becomes 1.
        EXPECT_THAT(Tracked(), Has("click_btn_return_tiles", fmt::format(R"("helper_use_count":{})", used)));
    }
    // The continue offer's return is not the helper's.
    FillTray(1);
    ASSERT_TRUE(screen.OnClickTileReturn(true));
    EXPECT_EQ(Shared::Game().numTileReturn, 2);
    // Nor is a press that can't return anything, which reports nothing.
    game->Wait(1);
    ASSERT_TRUE(Rules().Tray().empty());
    EXPECT_FALSE(screen.OnClickTileReturn(false));
    EXPECT_EQ(Shared::Game().numTileReturn, 2);
    EXPECT_THAT(Tracked(), testing::Not(Has("click_btn_return_tiles")));
}

TEST_F(TileStartTest, TheSpawnerTellsTheLogWhatItLaysOut) {
    std::vector<std::string> warnings;
    // The hook holds a reference to the local `warnings`, so it must be taken off before the test
    // ends. A failed assertion inside PlayTiles leaves only that helper, so the line that takes it
    // off is still reached.
    Log::SetHook([&](LogLevel level, const std::string& message) {
        if (level == LogLevel::Warning) warnings.push_back(message);
    });
    PlayTiles(31);
    Log::SetHook({});
    const LevelData& level = Shared::Config().LevelConfig().levelConfigs.at(Board().Plan().levelIndex).data;
    // Other warnings may come between these and the order is free, but each text must match in
    // full.
    EXPECT_THAT(warnings, testing::IsSupersetOf({
                              fmt::format("{}Diff:{}=>GetObstaclesParams:{}", level.name, level.diff, level.obstacles),
                              fmt::format("Max Tile Y {}", Board().Plan().maxTileY),
                              fmt::format("RATIO {}", 1170.0f / 540.0f),
                          }));
    // The window is more than twice as tall as wide, so the camera makes no room.
    EXPECT_THAT(warnings, testing::Not(testing::Contains("Active offset Cam ")));
}

TEST_F(TileStartTest, ARestartPutsOutUndoOnTheEmptyTray) {
    // With undos in stock, only the empty tray can be what puts the button out.
    Shared::PlayerData().numUndo = 3;
    PlayTiles(8);
    const ButtonState& undo = *Pool::Require<ScreenInGame>().btnUndoState;
    TapTile(OpenTiles().front());
    game->Wait(0.5f);
    ASSERT_TRUE(undo.button->interactable);
    // No advert comes between.
    Do("service ads no-fill");
    game->Tap("btnRestart");
    // isPlaying can still be true from the old deal, so the empty tray is what tells that the new
    // one is there.
    ASSERT_TRUE(game->WaitUntil([] { return Board().isPlaying && Rules().Tray().empty(); }, 10)) << Do("ui");
    EXPECT_FALSE(undo.button->interactable) << "nothing to undo";
    EXPECT_FALSE(game->CanReach("btnUndo"));
}

class TileBoardFitTest : public TileTest, public testing::WithParamInterface<Vec2> {
protected:
    /// The board's edges on the screen, in window pixels: left, right, top and bottom.
    static std::array<float, 4> BoardOnScreen() {
        // Each pair starts inside out, so the first corner measured replaces all four values.
        // Window y grows downwards, which makes the top edge the smallest y.
        std::array<float, 4> edges{1e9f, -1e9f, 1e9f, -1e9f};
        for (int tile : Rules().Board()) {
            const Node& view = Board().TileView(tile)->node();
            // A tile is one scene unit wide and high around its position, so two opposite corners
            // give its extent.
            for (const Vec3 corner : {Vec3{-0.5f, -0.5f, 0}, Vec3{0.5f, 0.5f, 0}}) {
                const Vec2 at =
                    Screen::ToWindow(Vec2(Board().gamePlay->mainCamera->WorldToScreen(view.Position() + corner)));
                edges = {std::min(edges[0], at.x), std::max(edges[1], at.x), std::min(edges[2], at.y),
                         std::max(edges[3], at.y)};
            }
        }
        return edges;
    }
};

TEST_P(TileBoardFitTest, TheBoardFillsTheRoomBetweenTheButtonsAndTheTray) {
    const Vec2 window = GetParam();
    // SetUp has already started a game in the default window; this start replaces it, so the
    // settings and levels below must come after it.
    Start({.size = window}).SkipToLevel(8);
    Shared::Game().haveLevelStack = true;
    // The widest board, a narrow one, and one with side stacks.
    for (const int level : {100, 31, 33}) {
        SCOPED_TRACE(level);
        PlayTiles(level);
        const auto [left, right, top, bottom] = BoardOnScreen();
        const ScreenInGame& screen = Pool::Require<ScreenInGame>();
        // The margin scales with the window's height: 30 pixels at 1170, about 26 at 1024. The one
        // above the tray comes to the same.
        const float buttons = PixelOf(screen.btnRestart->node()).y + 60 * window.y / 2340;
        const float tray = PixelOf(*screen.rectResultGroup).y;
        EXPECT_GT(left, 0);
        EXPECT_LT(right, window.x);
        EXPECT_GT(top, buttons) << "under the level's buttons";
        EXPECT_LT(bottom, tray - 30 * window.y / 1170) << "above the tray";
        // The room is shared out above and below.
        const float above = top - buttons, below = tray - bottom;
        // The gaps may differ by up to 35% of the free room: with 100 pixels free, 67 above and 33
        // below still passes, 70 and 30 doesn't.
        EXPECT_LT(std::abs(above - below), 0.35f * (above + below)) << above << " above, " << below << " below";
        // As large as the scene's width kept in view lets it be.
        const Vec3 middle = Board().TileView(Rules().Board().front())->node().Position();
        const Camera& camera = *Board().gamePlay->mainCamera;
        // Half a tile's width, from its middle to its right edge, hence the doubling below.
        const float tile = camera.WorldToScreen(middle + Vec3{0.5f, 0, 0}).x - camera.WorldToScreen(middle).x;
        const float kept = CameraMathWidth::SceneWidthFor(window.y / window.x) + Shared::Config().CAM_OFFSET;
        // The screen's width over the scene units kept in view gives the pixels for one unit,
        // which is one tile. With 1000 pixels and 10 units that is 100, and a tile must be wider
        // than 97.
        EXPECT_GT(2 * tile, 0.97f * Screen::Width() / kept);
    }
}

// One window is more than twice as tall as wide, the other only a third taller than wide, so the
// fit is tried on both a narrow and a broad shape.
INSTANTIATE_TEST_SUITE_P(Windows, TileBoardFitTest, testing::Values(Vec2{540, 1170}, Vec2{768, 1024}));

}  // namespace
}  // namespace Qelv
