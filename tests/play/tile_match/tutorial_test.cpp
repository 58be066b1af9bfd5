#include "engine/render/sprite_renderer.h"
#include "modes/tile_match/play/tutorial_controller.h"
#include "modes/tile_match/play/tutorial_sprite.h"
#include "tile_test.h"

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
    for (const auto& [version, trayAtStart, firstTile, showsText] : kVersions) {
        SCOPED_TRACE(version);
        const int goldBefore = Shared::PlayerData().gold;
        OpenTutorial(*game, version);
        EXPECT_EQ(std::ssize(Rules().Tray()), trayAtStart);
        EXPECT_EQ(Board().TutorialTile(), firstTile);
        EXPECT_EQ(Pool::Require<ScreenInGame>().tutTextActive(), showsText);
        // Buttons that would refuse every tap step aside until the tutorial ends.
        ScreenInGame& screen = Pool::Require<ScreenInGame>();
        EXPECT_FALSE(screen.btnRestart->node().ActiveSelf());
        EXPECT_FALSE(screen.btnSettings->node().ActiveSelf());
        EXPECT_FALSE(game->CanReach("m_btnSetting")) << "nor does the header's, which the tutorial would refuse";
        game->Wait(TutorialSprite::kButtonsBackDelay + 0.5f);
        EXPECT_FALSE(screen.btnRestart->node().ActiveSelf()) << "the stop at the level's start doesn't bring it back";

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
        EXPECT_TRUE(screen.btnRestart->node().ActiveSelf());
        EXPECT_TRUE(screen.btnSettings->node().ActiveSelf());
        game->TapWhenReady("btnNext", 10);
        ASSERT_TRUE(game->WaitUntil([] { return IsTileLevelShown() && Board().isPlaying; }, 10));
        EXPECT_EQ(Shared::Game().currentLevel, 8) << "the level the player had reached";
        EXPECT_EQ(Shared::PlayerData().gold, goldBefore) << "the tutorial pays nothing";
        EXPECT_FALSE(Shared::GamePlay().isTutorialLevel);
        RaiseEvent(EventList::GamePlay::SHOW_DECO);
        game->Wait(2);
    }
}

/// The steps of the running version that show.
int ShownSteps(TutorialSprite& tutorial) {
    int shown = 0;
    for (const auto& step : tutorial.CurrentLevel()->ListStep()) shown += step->node().ActiveInHierarchy();
    return shown;
}

TEST_F(TutorialTest, TheDriverShowsOneStepAtATimeAndEndsWhenTheyRunOut) {
    OpenTutorial(*game, 2);
    TutorialSprite& tutorial = *Board().tutorial;
    const auto& steps = tutorial.CurrentLevel()->ListStep();
    ASSERT_EQ(std::ssize(steps), 12) << "one step for each tile of the tutorial level";
    EXPECT_EQ(Shared::Game().tutorialStep, 1);
    EXPECT_EQ(ShownSteps(tutorial), 1);
    EXPECT_TRUE(steps[0]->TutorialHand()->node().ActiveInHierarchy());

    // The pointed tile's tap moves the driver on, and the next step's tile is the only one taking a tap.
    const int first = Board().TutorialTile();
    TapTile(first);
    game->Wait(0.3f);
    EXPECT_EQ(Shared::Game().tutorialStep, 2);
    EXPECT_EQ(tutorial.currentTutorialStep, 1);
    EXPECT_NE(Board().TutorialTile(), first);
    EXPECT_EQ(Rules().TileAt(Board().TutorialTile()).placed.row, steps[1]->row);
    EXPECT_EQ(ShownSteps(tutorial), 1);

    // A step that names no tile of the board unlocks nothing, and says so.
    std::vector<std::string> warnings;
    Log::SetHook([&](LogLevel level, const std::string& message) {
        if (level == LogLevel::Warning) warnings.push_back(message);
    });
    Board().SetActiveTile(50, 50, 1);
    Log::SetHook({});
    EXPECT_THAT(warnings, testing::Contains("stuck at tile is null"));
    EXPECT_EQ(Board().TutorialTile(), -1);
    for (int tile : OpenTiles()) EXPECT_FALSE(Board().IsTappable(tile)) << tile;

    // Started past its last step, a version ends at once and shows none.
    int done = 0;
    tutorial.StartTutorial(2, static_cast<int>(steps.size()), [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ShownSteps(tutorial), 0);

    tutorial.StopTutorial();
    EXPECT_EQ(Shared::Game().tutorialStep, 0);
    EXPECT_FALSE(tutorial.node().ActiveSelf());
}

TEST_F(TutorialTest, TheEventRoutineWaitsForTwoEventsThatNothingRaises) {
    auto& controller = Controllers::Get<TutorialController>();
    // Past the first level a new game starts nothing.
    Shared::PlayerData().level = 2;
    RaiseEvent(EventList::GamePlay::NEW_GAME);
    game->Wait(0.5f);
    EXPECT_FALSE(controller.IsTemplateTutorialRunning());

    Shared::PlayerData().level = 1;
    RaiseEvent(EventList::GamePlay::NEW_GAME);
    game->Wait(3);
    EXPECT_TRUE(controller.IsTemplateTutorialRunning()) << "a whole level later it still waits";
    EXPECT_TRUE(controller.IsWaitingFor(std::string(TutorialController::kFirstEvent)));

    // Raised by hand, the two names end it in their order.
    RaiseEvent(TutorialController::kSecondEvent);
    RaiseEvent(TutorialController::kFirstEvent);
    game->Wait(0.1f);
    EXPECT_TRUE(controller.IsWaitingFor(std::string(TutorialController::kSecondEvent)));
    RaiseEvent(TutorialController::kSecondEvent);
    game->Wait(0.1f);
    EXPECT_FALSE(controller.IsTemplateTutorialRunning());
}

}  // namespace
}  // namespace Qelv
