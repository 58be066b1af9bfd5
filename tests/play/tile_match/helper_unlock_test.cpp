#include "core/config/game_config.h"
#include "modes/tile_match/screens/popup_unlock_helper.h"
#include "tile_test.h"
#include "ui/widgets/button_state.h"

namespace Qelv {
namespace {

/// A player reaching the tile level where a helper unlocks, with goods sort no further on.
class HelperUnlockTest : public TileTest {
protected:
    void Reach(int level) {
        Shared::PlayerData().unlockHelperStepDatas.clear();
        Shared::PlayerData().sagaMapLevel = level;
        PlayTiles(level);
    }
    static ScreenInGame& Screen() { return Pool::Require<ScreenInGame>(); }
    bool PopupShows() { return game->IsShowing("PopupUnlockHelper"); }
    /// Taps the first open tile and tells whether it left the board.
    bool TapOpenTile() {
        const auto before = Rules().Board().size();
        TapTile(OpenTiles().front());
        game->Wait(0.4f);
        return Rules().Board().size() < before;
    }
};

TEST_F(HelperUnlockTest, ShuffleUnlocksWithAPopupThenATooltipAndOneFreeUse) {
    const int level = Shared::Config().UnLockLevelShuffle();
    Reach(level);
    // Before the claim no tile takes a tap.
    EXPECT_FALSE(TapOpenTile());
    ASSERT_TRUE(game->WaitUntil([&] { return PopupShows(); }, 2)) << Do("ui");
    game->Tap("buttonClaim");
    game->Tap("buttonClaim");
    ASSERT_TRUE(game->WaitUntil([&] { return !PopupShows(); }, 2));
    EXPECT_TRUE(Screen().IsHelperTutorial);
    EXPECT_TRUE(Screen().btnShuffleState->IsFree);

    const int stock = Shared::PlayerData().numShuffle;
    game->Tap("btnShuffle");
    game->Wait(1.5f);
    EXPECT_EQ(Shared::PlayerData().numShuffle, stock) << "the first use is free";
    EXPECT_EQ(Shared::PlayerData().shuffleUsed, 1);
    EXPECT_FALSE(Screen().IsHelperTutorial);
    EXPECT_FALSE(Screen().btnShuffleState->IsFree);
    EXPECT_TRUE(TapOpenTile());
    EXPECT_EQ(std::ranges::count(Shared::PlayerData().unlockHelperStepDatas, HelperType::Shuffle), 1);
}

TEST_F(HelperUnlockTest, UndoWaitsForTheLevelsOwnFirstMoveNotOneLeftFromTheLast) {
    // The screen shows before the level is set up, when the count of moves is still the last level's.
    Shared::GamePlay().MoveCount = 1;
    Reach(Shared::Config().UnlockLevelUndo());
    game->Wait(1);
    EXPECT_FALSE(PopupShows());
    EXPECT_TRUE(TapOpenTile());
    ASSERT_TRUE(game->WaitUntil([&] { return PopupShows(); }, 2)) << Do("ui");
    EXPECT_EQ(Pool::Require<PopupUnlockHelper>().Type(), HelperType::Undo);
}

TEST_F(HelperUnlockTest, ReturnTilesIsNotTaughtWithoutItsButton) {
    Shared::Game().isHaveTileReturn = false;
    Reach(Shared::Config().UnlockLevelReturn());
    EXPECT_TRUE(TapOpenTile());
    game->Wait(1);
    EXPECT_FALSE(PopupShows());
    EXPECT_FALSE(Screen().IsUnlockHelper);
    EXPECT_TRUE(TapOpenTile());
}

TEST_F(HelperUnlockTest, AWaitLeftFromAnEarlierLevelHoldsNoTiles) {
    // As when the unlock popup was closed by something else before its claim.
    PlayTiles(20);
    Screen().IsUnlockHelper = true;
    PlayTiles(20);
    EXPECT_FALSE(Screen().IsUnlockHelper);
    EXPECT_TRUE(TapOpenTile());
}

}  // namespace
}  // namespace Qelv
