/*
 * Fixed seeds pin the exact numbers and shuffles, because a changed sequence would change the
 * levels built from it. The other tests check what holds for any seed: empty choices fail, items
 * do not repeat within a round, and weights of zero or less are not drawn.
 */
#include "core/random/random_pro.h"
#include "core/random/random_single_object.h"
#include "core/utils/math_helper.h"
#include "engine_test.h"

namespace Qelv {
namespace {

using RandomTest = EngineTest;
using Ints = std::vector<int>;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

Ints FirstDraws(int seed) {
    SeededGenerator generator(seed);
    // A braced list is evaluated from left to right, so the draws keep their order.
    return {generator.Next(), generator.Next(), generator.Next()};
}

TEST_F(RandomTest, SeedsGiveTheSequencesThatLevelsAreBuiltFrom) {
    EXPECT_THAT(FirstDraws(0), ElementsAre(1559595546, 1755192844, 1649316166));
    // The sign of a seed is dropped. The smallest int has no positive counterpart and counts as
    // the largest.
    EXPECT_EQ(FirstDraws(-5), FirstDraws(5));
    EXPECT_EQ(FirstDraws(std::numeric_limits<int>::min()), FirstDraws(std::numeric_limits<int>::max()));

    Ints list{0, 1, 2, 3, 4};
    RandomUtils::ShuffleWithSeed(list, 7);
    EXPECT_THAT(list, ElementsAre(2, 0, 4, 3, 1));
}

TEST_F(RandomTest, AnUnseededShuffleGoesOnWithTheLastSeed) {
    Ints five(5), one(1), two(2);
    RandomUtils::Shuffle(five, 7);
    RandomUtils::Shuffle(one);
    RandomUtils::Shuffle(two);
    SeededGenerator expected(7);
    // A shuffle draws one number fewer than it has items: 4 for five, 0 for one and 1 for two.
    // After these five draws both generators must stand at the same place.
    for (int i = 0; i < 4 + 0 + 1; ++i) expected.Next();
    EXPECT_EQ(RandomUtils::rng().Next(), expected.Next());
}

TEST_F(RandomTest, DrawsWithNothingToChooseFail) {
    const Ints none, pair{1, 2};
    EXPECT_ANY_THROW(SeededGenerator(1).Next(-1));
    EXPECT_ANY_THROW(RandomHelper::RangeWithSeed(1, 5, 4));
    EXPECT_ANY_THROW(RandomUtils::Sample(none));
    EXPECT_ANY_THROW(RandomUtils::SampleWithSeed(none, 1));
    EXPECT_ANY_THROW(RandomPro(1).Sample(none));
    EXPECT_ANY_THROW(RandomSingleObject<int>::GetRandom(none));
    EXPECT_ANY_THROW(RandomSingleObject<int>::GetRandomList(3, pair));
    EXPECT_ANY_THROW(MathHelper::GetRandomIndexByList({0, 1}, 2));
}

TEST_F(RandomTest, NoItemRepeatsBeforeAllHaveCome) {
    using Draw = RandomSingleObject<int>;
    const Ints counted{1, 2, 3}, bagged{1, 2, 3};
    for (int round = 0; round < 20; ++round) {
        EXPECT_THAT((Ints{Draw::GetRandom(counted), Draw::GetRandom(counted), Draw::GetRandom(counted)}),
                    UnorderedElementsAre(1, 2, 3));
        // Two at a time runs over the end of the bag in every second call.
        const Ints two = Draw::GetRandomList(2, bagged);
        EXPECT_NE(two.at(0), two.at(1));
    }
}

TEST_F(RandomTest, WeightsThatAreNotPositiveAreNeverDrawn) {
    RandomPro own(3);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(MathHelper::GetRandomIndexByRatioList(Ints{0, 3}, 2), 1);
        // The last index is not drawn either, despite its weight of 1: the total is 2 - 1 + 1 = 2,
        // and the first weight alone covers it.
        EXPECT_EQ(MathHelper::GetRandomIndexByRatioList(Ints{2, -1, 1}, 3), 0);
        EXPECT_EQ(RandomUtils::WeightRandom({0, 1, 0}), 1);
        EXPECT_EQ(own.WeightRandom(std::map<char, float>{{'a', 0}, {'b', 2}}).first, 'b');
        EXPECT_EQ(own.SampleWhere(Ints{1, 2, 3}, [](int item) { return item == 3; }), 3);
    }
}

}  // namespace
}  // namespace Qelv
