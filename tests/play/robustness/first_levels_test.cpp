/*
 * Plays thirty levels in a row without skipping ahead, checking before each that the count of wins
 * and the gold have moved on, and restarts the game five moves into level 16.
 */
#include "play/robustness/robustness_test.h"

namespace Qelv {
namespace {

class FirstLevelsTest : public PlayTest, public Shared {};

TEST_F(FirstLevelsTest, ANewInstallPlaysThirtyLevelsWithARestartInTheMiddle) {
    game = std::make_unique<Driver>(Driver::Options{.dataDir = dataDir});
    for (int level = 1, gold = 0; level <= 30; ++level) {
        SCOPED_TRACE(level);
        ReachLevel(*game);
        if (level == 16) {
            PlayMoves(*game, 5);
            game->Restart();
            ReachLevel(*game);
        }
        ASSERT_EQ(PlayerData().levelStuff + 1, level);
        // Level 1 has no win before it that could have paid.
        EXPECT_TRUE(level == 1 || PlayerData().gold > gold) << "the last win paid nothing";
        gold = PlayerData().gold;
        ASSERT_TRUE(SolveLevel(*game).won);
    }
    ReachLevel(*game);
    EXPECT_EQ(PlayerData().levelStuff, 30);
}

}  // namespace
}  // namespace Qelv
