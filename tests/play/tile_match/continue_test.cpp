#include "tile_test.h"
#include "ui/framework/screen_accessor.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

class ContinueTest : public TileTest {
protected:
    /// Level 60 with tile return, lost by a tray of seven tiles of which no three match.
    void LoseWithFullTray() {
        Shared::Game().isHaveTileReturn = true;
        PlayTiles(60);
        FillTray();
        ASSERT_TRUE(game->WaitUntil([&] { return game->IsShowing("PopupContinueReturnTiles"); }, 3)) << Do("ui");
    }
    int LossesReported() {
        const std::string events = Do("events");
        int count = 0;
        // Each back-end hears of it; one of them is enough to count.
        const std::string_view name = R"("backend":"app-analytics","kind":"event","name":"reward_ads_continue")";
        for (std::size_t at = events.find(name); at != std::string::npos; at = events.find(name, at + 1)) {
            ++count;
        }
        return count;
    }
};

class ContinueCloseTest : public ContinueTest, public testing::WithParamInterface<const char*> {};

TEST_P(ContinueCloseTest, ClosingTheOfferLosesOnceAndTheCountStops) {
    LoseWithFullTray();
    Do("events");
    game->Tap(GetParam());
    game->Wait(13);
    EXPECT_EQ(LossesReported(), 1);
    EXPECT_FALSE(game->IsShowing("PopupContinueReturnTiles"));
}

// Its own button, and the dialog's corner.
INSTANTIATE_TEST_SUITE_P(Buttons, ContinueCloseTest, testing::Values("btnclose", "btnClose"));

TEST_F(ContinueTest, TheCountRunningOutLosesTheLevel) {
    LoseWithFullTray();
    Do("events");
    game->Wait(12);
    EXPECT_EQ(LossesReported(), 1);
    EXPECT_FALSE(game->IsShowing("PopupContinueReturnTiles"));
}

TEST_F(ContinueTest, AWatchedAdvertReturnsTilesAndPlayGoesOn) {
    LoseWithFullTray();
    Do("service ads watched");
    game->Tap("btnContinue");
    ASSERT_TRUE(game->WaitUntil([&] { return Board().isPlaying; }, 10)) << Do("ui");
    EXPECT_EQ(Rules().Return().Count(), 3);
    EXPECT_EQ(std::ssize(Rules().Tray()), 4);
    EXPECT_EQ(Shared::Game().numUseContinue, 1);
}

}  // namespace
}  // namespace Qelv
