#include "core/config/game_config.h"
#include "features/lucky_wheel/lucky_wheel_config.h"
#include "features/lucky_wheel/lucky_wheel_item.h"
#include "features/lucky_wheel/popup_lucky_wheel.h"
#include "play/level_flow/level_flow_test.h"

namespace Qelv {
namespace {

using testing::Contains;

LuckyWheelConfig WheelOfRates(std::vector<float> rates) {
    LuckyWheelConfig config;
    for (std::size_t i = 0; i < rates.size(); ++i) config.datas.push_back({static_cast<int>(i), {}, 1, rates[i], {}});
    return config;
}

TEST(LuckyWheelDrawTest, RowsAreTakenByRateHighestFirstAndCloseRatesKeepTheirOrder) {
    struct Case {
        std::vector<float> rates;
        float roll;
        int segment;
    };
    const Case cases[] = {
        {{50, 30, 20}, 60, 1},          {{50, 30, 20}, 50, 0},          {{20, 30, 50}, 50, 2}, {{20, 30, 50}, 81, 0},
        {{10.4f, 10.9f, 78.7f}, 80, 0}, {{10.4f, 10.9f, 78.7f}, 90, 1}, {{10, 10}, 50, -1},
    };
    for (const auto& [rates, roll, segment] : cases) {
        EXPECT_EQ(WheelOfRates(rates).IndexAtRoll(roll, false), segment) << roll;
    }
}

TEST(LuckyWheelDrawTest, TheTestersDrawGivesTheRowBeforeAndNeverLessThanTheFirst) {
    EXPECT_EQ(WheelOfRates({100, 0, 0}).GetHelperPackIndex(0), 0);
    EXPECT_EQ(WheelOfRates({0, 0, 100}).GetHelperPackIndex(0), 1);
    EXPECT_EQ(WheelOfRates({0, 0, 0}).GetRandomRewardIndex(0), 0) << "a draw that hits nothing pays row 0";
}

class LuckyWheelTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        StartAtHome(12);
        PayInGold();
    }
    /// Each segment pays its own amount of gold, so that the gold tells which was paid.
    void PayInGold() {
        Game().isHaveLuckyWheel = true;
        for (LuckyWheelData& row : Config().luckyWheelConfig->datas) {
            row.rewardType = RewardType::Gold;
            row.quantity = 100 + row.position;
        }
    }
    PopupLuckyWheel& Wheel() { return UI().popups->PopupLuckyWheel(); }
    void Open(int points) {
        PlayerData().luckyWheelItemEatCount = points;
        Wheel().Show();
        game->Wait(1);
    }
    /// The segment nearest the pointer at the top of the wheel.
    int SegmentUnderPointer() {
        int best = 0;
        for (int i = 0; i < LuckyWheelConfig::kSegments; ++i) {
            if (Wheel().items[i]->node().Position().y > Wheel().items[best]->node().Position().y) best = i;
        }
        return best;
    }
};

TEST_F(LuckyWheelTest, ThePointsShowWhatIsLeftTowardsTheNextSpinAndSpinsNeedThirty) {
    Open(29);
    EXPECT_THAT(game->Texts(), Contains("29/30"));
    EXPECT_FALSE(game->CanReach("btnFree"));
    EXPECT_TRUE(Wheel().outOfSpinObj->ActiveSelf());
    Wheel().Hide();
    Open(75);
    EXPECT_THAT(game->Texts(), Contains("15/30"));
    EXPECT_THAT(game->Texts(), Contains("2"));
    EXPECT_FLOAT_EQ(Wheel().imgLuckyWheelProgress->fillAmount, 0.5f);
}

TEST_F(LuckyWheelTest, TheSegmentUnderThePointerIsTheOnePaidAndTheSpinCostsThirty) {
    for (const int spins : {1, 2}) {
        SCOPED_TRACE(spins);
        Open(75);
        const int gold = PlayerData().gold;
        game->TapWhenReady("btnFree");
        ASSERT_TRUE(game->WaitUntil([&] { return game->IsShowing("PopupGetReward"); }, 8));
        const int segment = Wheel()._rewardIndex;
        EXPECT_EQ(SegmentUnderPointer(), segment);
        EXPECT_TRUE(Wheel().items[segment]->light->ActiveSelf());
        EXPECT_EQ(PlayerData().gold, gold + 100 + segment);
        EXPECT_EQ(PlayerData().luckyWheelItemEatCount, 45);
        game->TapWhenReady("btnClaim");
        ASSERT_TRUE(game->WaitUntil([&] { return !game->IsShowing("PopupGetReward"); }, 8));
        EXPECT_EQ(Pushed("luckywheel_reward"), spins);
        EXPECT_TRUE(game->CanReach("btnFree")) << "back at the wheel, with a spin left";
        Wheel().Hide();
    }
}

TEST_F(LuckyWheelTest, AGameEndedMidSpinKeepsThePointsAndOneEndedAfterKeepsThePrize) {
    Open(30);
    const int gold = PlayerData().gold;
    game->TapWhenReady("btnFree");
    game->Wait(2);
    game->KillAndRestart();
    PayInGold();
    EXPECT_EQ(PlayerData().luckyWheelItemEatCount, 30);
    EXPECT_EQ(PlayerData().gold, gold);

    Open(30);
    game->TapWhenReady("btnFree");
    ASSERT_TRUE(game->WaitUntil([&] { return game->IsShowing("PopupGetReward"); }, 8));
    const int segment = Wheel()._rewardIndex;
    game->Wait(0.2f);
    game->KillAndRestart();
    EXPECT_EQ(PlayerData().luckyWheelItemEatCount, 0);
    EXPECT_EQ(PlayerData().gold, gold + 100 + segment);
}

}  // namespace
}  // namespace Qelv
