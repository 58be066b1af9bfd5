/*
 * The rules for gold, blind levels and helper unlocks are checked on the shared Game and
 * PlayerData objects, which the tests set by hand; the last test reads the shipped configuration
 * instead.
 */
#include "core/config/reward_config.h"
#include "core/core.h"
#include "engine_test.h"

namespace Qelv {
namespace {

struct PlayStateTest : EngineTest, Shared {};

TEST_F(PlayStateTest, GoldIsScaledToMultiplesOfFiveWithHalvesToEven) {
    // 25 × 0.5 = 12.5 is 2.5 fives and goes to 2, so 10; 35 × 0.5 = 17.5 is 3.5 fives and goes to
    // 4, so 20. The last product passes the range of int and stops at its maximum, which is no
    // multiple of five.
    const struct {
        int input;
        float factor;
        int gold;
    } cases[] = {{100, 1.25f, 125}, {12, 1, 10}, {25, 0.5f, 10}, {35, 0.5f, 20}, {2'000'000'000, 2, 2'147'483'647}};
    for (const auto& [input, factor, gold] : cases) {
        Game().goldValueMultiply = factor;
        EXPECT_EQ(Game().GoldValueMultiply(input), gold) << input;
    }
}

TEST_F(PlayStateTest, BlindLevelsComeAtSixAndThenEverySixFromTen) {
    Game().isHaveBlindLevel = true;
    std::vector<int> blind;
    // The counter is the player's own level, which is where the rule reads it.
    for (int& level = PlayerData().level; level < 23; ++level) {
        if (Game().isBlindLevel()) blind.push_back(level);
    }
    EXPECT_THAT(blind, testing::ElementsAre(6, 10, 16, 22));
}

TEST_F(PlayStateTest, AHelperWaitsForItsTutorialOnlyAtItsUnlockLevel) {
    PlayerData().sagaMapLevel = 4;
    EXPECT_FALSE(Game().isUnlockedUndo());
    PlayerData().sagaMapLevel = 5;
    EXPECT_TRUE(Game().isUnlockedUndo());
    EXPECT_FALSE(Game().isUnlockedShuffle());
    Game().isSkipHelperTut = true;
    EXPECT_TRUE(Game().isUnlockedTileReturn());
    // Neither the refused Shuffle nor the TileReturn let through by the skip flag leaves an entry.
    EXPECT_THAT(PlayerData().unlockHelperStepDatas, testing::ElementsAre(HelperType::Undo));
}

TEST_F(PlayStateTest, TheShippedConfigurationHasPicturesForEveryReward) {
    const auto config = GameConfig::Load();
    for (int type = 0; type <= static_cast<int>(RewardType::Card); ++type) {
        const RewardData* art = config->rewardConfig->GetRewardData(static_cast<RewardType>(type));
        EXPECT_TRUE(art && art->icon && art->iconBig) << type;
    }
}

}  // namespace
}  // namespace Qelv
