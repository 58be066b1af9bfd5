#include "board_test.h"

namespace Qelv {
namespace {

class SolveTest : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(SolveTest, TheLevelIsWonByRealDrags) {
    Start().SkipToLevel(GetParam());
    StartLevel(*game);
    EXPECT_THAT(Do("solve"), testing::HasSubstr(R"("won":true)"));
    EXPECT_EQ(Shared::PlayerData().levelStuff, GetParam());
}

// A helper's tutorial, then levels with locks, stacks and moving lines.
INSTANTIATE_TEST_SUITE_P(Levels, SolveTest, testing::Values(2, 20, 45, 90));

class SolveDealTest : public BoardTest {};

TEST_F(SolveDealTest, ADealThatCannotBeWonIsDealtAgainAndCountsAsLost) {
    // Nine goods, and no kind has three of them.
    Play({{{1, 1, 2}}, {{2, 3, 3}}, {{4, 4, 5}}, {}});
    const SolveResult result = SolveLevel(*game);
    EXPECT_FALSE(result.won);
    EXPECT_EQ(result.deals, 2);
    EXPECT_EQ(Shared::PlayerData().levelStuff, 8);
}

}  // namespace
}  // namespace Qelv
