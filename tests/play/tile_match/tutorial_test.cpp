#include "flow/end_screens/screen_level_win.h"
#include "tile_test.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

using TutorialTest = TileTest;

/// Settings > Tutorial from home, with this tutorial version.
void OpenTutorial(Driver& game, int version) {
    Shared::Game().levelDifficultyVer = version;
    game.Tap("m_btnSetting");
    game.TapWhenReady("btnTutorial");
    ASSERT_TRUE(game.WaitUntil([] { return IsTileLevelShown() && Pool::Require<TileMatchGroup>().isPlaying; }, 6));
}

TEST_F(TutorialTest, EachVersionTakesOnlyThePointedTileAndEndsAtTheSagaLevel) {
    // Version 0, as shipped, plays the text tutorial like every value but 1.
    const struct {
        int version;
        int trayAtStart;
        int firstTile;
        bool showsText;
    } kVersions[] = {{0, 0, 6, true}, {1, 3, 9, false}, {2, 0, 6, true}};
    // A streak and a home to build, either of which the win screen could wrongly claim the tutorial added to.
    Shared::Game().isHaveWinStreak = Shared::Game().isHaveDecoration = true;
    Shared::PlayerData().SetWinStreak(1);
    const int hammers = Shared::PlayerData().currentHammer;
    for (const auto& [version, trayAtStart, firstTile, showsText] : kVersions) {
        SCOPED_TRACE(version);
        const int goldBefore = Shared::PlayerData().gold;
        OpenTutorial(*game, version);
        EXPECT_EQ(std::ssize(Rules().Tray()), trayAtStart);
        EXPECT_EQ(Board().TutorialTile(), firstTile);
        EXPECT_EQ(Pool::Require<ScreenInGame>().tutTextActive(), showsText);

        // Any other open tile refuses the tap.
        for (int tile : OpenTiles()) {
            if (tile == firstTile) continue;
            TapTile(tile);
            game->Wait(0.3f);
            EXPECT_EQ(Rules().MoveCount(), trayAtStart) << "tile " << tile;
            break;
        }
        EXPECT_THAT(Do("solve"), testing::HasSubstr(R"("won":true)"));
        EXPECT_TRUE(Shared::PlayerData().isFinishTutorial);
        const ScreenLevelWin& win = Shared::UI().ScreenLevelWin();
        bool showedStreak = false;
        ASSERT_TRUE(game->WaitUntil(
            [&] {
                showedStreak |= win.m_panelWinStreak->ActiveInHierarchy();
                return win.m_panelNormal->ActiveInHierarchy();
            },
            10));
        EXPECT_FALSE(showedStreak);
        EXPECT_FALSE(win.hammerReward->ActiveInHierarchy());
        EXPECT_FALSE(win.m_objEarnings->ActiveInHierarchy()) << "an empty counter";
        EXPECT_EQ(Shared::PlayerData().currentHammer, hammers);
        game->TapWhenReady("btnNext", 10);
        ASSERT_TRUE(game->WaitUntil([] { return IsTileLevelShown() && Board().isPlaying; }, 10));
        EXPECT_EQ(Shared::Game().currentLevel, 8) << "the level the player had reached";
        EXPECT_EQ(Shared::PlayerData().gold, goldBefore) << "the tutorial pays nothing";
        EXPECT_EQ(Shared::PlayerData().currentHammer, hammers);
        EXPECT_EQ(Shared::PlayerData().winStreak, 1);
        EXPECT_FALSE(Shared::GamePlay().isTutorialLevel);
        RaiseEvent(EventList::GamePlay::SHOW_DECO);
        game->Wait(2);
    }
}

}  // namespace
}  // namespace Qelv
