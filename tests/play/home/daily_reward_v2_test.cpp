/*
 * Covers the second daily reward variant: a free gift with growing cooldowns and a row of video
 * rewards claimed in order, both of which start over at midnight. The fixture turns the variant
 * on, sets its tutorial and notification state and opens the popup, so its tests begin with the
 * popup on screen. They move the game's clock forward and read the controller's data to see what
 * has been reset. The config test at the end needs no game and only parses JSON.
 */
#include "features/daily_reward/daily_reward_v2_controller.h"
#include "features/daily_reward/popup_daily_reward_v2.h"
#include "flow/home/screen_decoration.h"
#include "play/level_flow/level_flow_test.h"

namespace Qelv {
namespace {

using testing::HasSubstr;

constexpr double kHour = 3600;

// Looks the controller up on each call and keeps no reference, so tests can go on using it after a
// restart.
Qelv::DailyRewardV2Controller& Rewards() {
    return Controllers::Get<Qelv::DailyRewardV2Controller>();
}

/// A returning player in the second daily reward's variant, at 15:00, for whom every video plays to its end.
class DailyRewardV2Test : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        StartAtHome(8);
        Game().isHaveDailyRewardV2 = true;
        Qelv::Rewards().Data().isShowNotificationPopup = true;
        Qelv::Rewards().Data().tutStep = 2;
        // Home was already shown before the variant was on. Showing it again lets it take up the
        // flag, which the button tapped next depends on.
        UI().ShowScreen(UI().ScreenDecoration());
        game->TapWhenReady("dailyRewardV2HomeButton");
        ASSERT_TRUE(Reaches("PopupDailyRewardV2"));
        game->Wait(1);
    }
    /// Hours until the free gift can be taken again.
    double CooldownHours() { return (Qelv::Rewards().Data().timeResetFreeReward - Time::Now()).TotalHours(); }
    void Away(double hours) {
        game->Away(hours * kHour);
        // Some tests go away for exactly the length of a cooldown, so the popup needs a few frames
        // afterwards to notice that it has ended.
        game->Wait(0.5f);
    }
};

TEST_F(DailyRewardV2Test, TheFreeGiftCoolsDownUpItsLadderAndMidnightStartsItOver) {
    const int free = Config().dailyRewardV2Config->FreeReward().quantity;
    // 1, 2, 4 and 4 hours: the last cooldown repeats, and the fourth runs past midnight.
    for (const double hours : {1.0, 2.0, 4.0}) {
        ASSERT_TRUE(Offers("btnClaim"));
        const int gold = PlayerData().gold;
        game->Tap("btnClaim");
        EXPECT_EQ(PlayerData().gold, gold + free);
        game->Wait(0.5f);
        // The tolerance of 0.01 hours is 36 seconds, which leaves room for the short wait since
        // the tap.
        EXPECT_NEAR(CooldownHours(), hours, 0.01);
        EXPECT_FALSE(game->CanReach("btnClaim"));
        Away(hours);
    }
    game->Tap("btnClaim");
    game->Wait(0.5f);
    EXPECT_NEAR(CooldownHours(), 4, 0.01);

    // It is now 22:00; at midnight the day's count and the cooldown are gone.
    Away(2.5);
    EXPECT_EQ(Qelv::Rewards().Data().freeClaimedCount, 0);
    ASSERT_TRUE(Offers("btnClaim"));
    game->Tap("btnClaim");
    game->Wait(0.5f);
    EXPECT_NEAR(CooldownHours(), 1, 0.01);
}

TEST_F(DailyRewardV2Test, VideosClimbTheRungsAndTheLadderStartsOverAtMidnightBeforeItsOwnClock) {
    const int hints = PlayerData().numHintStuff;
    game->TapWhenReady("bntClaim0");
    game->Wait(1);
    EXPECT_EQ(Qelv::Rewards().Data().currentRewardIndex, 1);
    EXPECT_EQ(PlayerData().numHintStuff, hints + 1);
    EXPECT_NEAR((Qelv::Rewards().Data().timeResetRewards - Time::Now()).TotalHours(), 12, 0.01);
    EXPECT_FALSE(game->CanReach("bntClaim0"));
    game->TapWhenReady("bntClaim1");
    game->Wait(2);
    EXPECT_EQ(Qelv::Rewards().Data().currentRewardIndex, 2);
    EXPECT_EQ(Pushed("daily_rewardv2_claim"), 2);

    // From 15:00 this leads to about 00:30, while the ladder's own 12 hours would last until about
    // 03:00. An index of 0 can then come only from midnight.
    Away(9.5);
    EXPECT_EQ(Qelv::Rewards().Data().currentRewardIndex, 0);
    EXPECT_EQ(Qelv::Rewards().Data().timeResetRewards, DateTime());
    EXPECT_TRUE(Offers("bntClaim0"));
}

/// A take and its gift are in one save, so a game that ends at any frame after the tap has both or neither.
TEST_F(DailyRewardV2Test, AKillAtAnyMomentOfATakePaysItOnce) {
    for (const int frames : {0, 1, 2, 30}) {
        SCOPED_TRACE(fmt::format("killed {} frames after the tap", frames));
        // Read anew in each round, so that the restart is compared with the state just before its
        // own tap.
        const int gold = PlayerData().gold, taken = Qelv::Rewards().Data().freeClaimedCount;
        ASSERT_TRUE(Offers("btnClaim"));
        game->Tap("btnClaim");
        for (int frame = 0; frame < frames; ++frame) game->Frame();
        game->KillAndRestart();
        game->Wait(1);
        const bool isTaken = Qelv::Rewards().Data().freeClaimedCount == taken + 1;
        EXPECT_EQ(PlayerData().gold > gold, isTaken);
        if (isTaken) return;
        // The take was lost with the kill, so the popup has to be opened again for the next delay,
        // with the variant switched on before home is shown.
        Game().isHaveDailyRewardV2 = true;
        UI().ShowScreen(UI().ScreenDecoration());
        game->TapWhenReady("dailyRewardV2HomeButton");
        game->Wait(1);
    }
    FAIL() << "no take reached the save";
}

TEST_F(DailyRewardV2Test, AOneRungBarIsFullOnceClaimed) {
    // It divided by the marks less one.
    PopupDailyRewardV2& popup = UI().popups->PopupDailyRewardV2();
    // One rung leaves just two states, 0 of 1 claimed and 1 of 1, so the bar goes straight from
    // empty to full with no marks to spread the fill between.
    popup.claimedMarks.resize(1);
    popup.progressMarks.resize(1);
    popup.SetProgress(0);
    EXPECT_EQ(popup.progress->fillAmount, 0);
    popup.SetProgress(1);
    EXPECT_EQ(popup.progress->fillAmount, 1);
}

TEST(DailyRewardV2ConfigTest, AnEmptyCooldownListOrLadderIsRefused) {
    // Turns a refusal into its message and a successful load into "none", so that one helper
    // serves both outcomes.
    const auto read = [](const std::string& text) {
        try {
            FromJson<DailyRewardV2Config>(text, ReadMode::Strict);
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string("none");
    };
    const std::string rung = R"("adRewards": [{"type": "Gold", "quantity": 5}])";
    // The accepted text comes first: it shows that the rung itself is valid, so the refusal after
    // it is down to the empty list.
    EXPECT_EQ(read(R"({"freeCooldowns": [1], )" + rung + "}"), "none");
    EXPECT_THAT(read(R"({"freeCooldowns": [], )" + rung + "}"), HasSubstr("freeCooldowns"));
    EXPECT_THAT(read(R"({"freeCooldowns": [1], "adRewards": []})"), HasSubstr("adRewards"));
}

}  // namespace
}  // namespace Qelv
