/*
 * Feeds the core helpers and a home button module hand-picked inputs at the edges where a result
 * changes, and compares the answers with literal values. The text, number and list checks call
 * plain functions and need no scene. The others build nodes through Scene and pass time with
 * Frames() or Wait(), since turning, destruction and the button's effect depend on it.
 */
#include "core/scene/custom_fixed_update.h"
#include "core/scene/input_helper.h"
#include "core/scene/small_behaviours.h"
#include "core/scene/template_helper.h"
#include "core/scene/transform_helper.h"
#include "core/scene/wait_for.h"
#include "core/utils/dictionaries.h"
#include "core/utils/helper.h"
#include "core/utils/linq_helper.h"
#include "core/utils/math_helper.h"
#include "core/utils/string_helper.h"
#include "engine_test.h"
#include "services/modules/base_game_module_home_button.h"
#include "services/modules/base_game_module_utilities.h"
#include "services/modules/empty_module.h"

namespace Qelv {
namespace {

using UtilitiesTest = EngineTest;
using testing::ElementsAre;

// At 86400 the two formats part: the deadline turns to days while the wait goes on counting hours,
// so 93600 reads 1d 02h in one and 26h 00m in the other. Negative times show as zero.
TEST_F(UtilitiesTest, TimeTextsChangeTheirUnitsAtTheExactBoundary) {
    const struct {
        int seconds;
        const char *deadline, *wait;
    } cases[] = {
        {-5, "00m 00s", "00m 00s"},    {3599, "59m 59s", "59m 59s"}, {3600, "01h 00m", "01h 00m"},
        {86399, "23h 59m", "23h 59m"}, {86400, "1d 00h", "24h 00m"}, {93600, "1d 02h", "26h 00m"},
    };
    for (const auto& [seconds, deadline, wait] : cases) {
        EXPECT_EQ(BaseGameModuleUtilities::GetDeadlineTime(TimeSpan::FromSeconds(seconds)), deadline);
        EXPECT_EQ(Helper::GetDateHMS(seconds), wait);
    }
    EXPECT_EQ(Helper::GetRemainSeconds(Time::Now().AddSeconds(-9)), 0);
    EXPECT_EQ(Helper::GetRemainSeconds(Time::Now().AddSeconds(9.9)), 9);
}

TEST_F(UtilitiesTest, LevelsLoopFromTheGivenIndexAndBadBoundsFail) {
    // Levels up to 10 map to level - 1. Beyond that the expected indexes fit 5 + level % 5, so 11
    // gives 6, while 15 and 20 both give 5.
    for (const auto& [level, index] : std::map<int, int>{{1, 0}, {10, 9}, {11, 6}, {15, 5}, {19, 9}, {20, 5}}) {
        EXPECT_EQ(UtilsExtension::indexListRandom(level, 10, 5), index) << level;
    }
    // A loop that starts at the count has no index left to repeat.
    EXPECT_ANY_THROW(UtilsExtension::indexListRandom(11, 10, 10));
    EXPECT_ANY_THROW(UtilsExtension::indexListRandom(1, 0, 0));
}

TEST_F(UtilitiesTest, OnlyPositiveHalvesRoundUp) {
    // Negative halves go to the even neighbour: -2.5 to -2 and -3.5 to -4 together rule out
    // rounding up and rounding away from zero.
    for (const auto& [value, rounded] :
         std::map<float, int>{{2.4f, 2}, {2.5f, 3}, {2.6f, 3}, {-2.5f, -2}, {-3.5f, -4}}) {
        EXPECT_EQ(MathHelper::RoundCeilToInt(value), rounded) << value;
    }
}

TEST_F(UtilitiesTest, CutsTextsBetweenMarks) {
    EXPECT_EQ(StringHelper::RemoveBetweenParenthesis("Pack (Game)"), "Pack ");
    for (const char* kept : {"Pack", "Pack ()", "Pack ) ("})
        EXPECT_EQ(StringHelper::RemoveBetweenParenthesis(kept), kept);
    // The closing mark is looked for after the opening one, so the stray ] in front is passed
    // over.
    EXPECT_EQ(StringHelper::GetBetweenString("] a [b] c", "[", "]"), "[b]");
    EXPECT_EQ(StringHelper::GetBetweenString("a [b] c", "[", "]", false), "b");
    EXPECT_EQ(StringHelper::GetBetweenString("a [b] c", "[", ""), "[b] c");
    EXPECT_EQ(StringHelper::GetBetweenString("a [b", "[", "]"), "");
}

TEST_F(UtilitiesTest, ListQueries) {
    using Linq::LinqHelper;
    // The 9 already in results must be gone from what Where returns.
    std::vector<int> items{3, 1, 2}, results{9};
    const auto negated = [](int item) { return -item; };
    EXPECT_THAT(LinqHelper::Where(items, results, [](int item) { return item > 1; }), ElementsAre(3, 2));
    EXPECT_EQ(LinqHelper::Min(items, negated), -3);
    EXPECT_THAT(FunctionCommon<int>::Swap(items), testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_EQ(Extensions::ToOutputString(LinqHelper::OrderBy(items, std::identity())), "1,2,3,");
    items.clear();
    EXPECT_ANY_THROW(LinqHelper::Last(items));
    EXPECT_ANY_THROW(LinqHelper::Max(items, negated));
}

TEST_F(UtilitiesTest, ASerializedDictionaryPairsItsListsAndKeepsTheLaterValue) {
    // Key 5 has no partner in the shorter value list and is dropped, and the repeated key 1 ends
    // with 30 in place of 10.
    const auto read = FromJson<SerializedDictionary<int, int>>(R"({"keyData":[1,2,1,5],"valueData":[10,20,30]})");
    EXPECT_EQ(ToJson(read), R"({"keyData":[1,2],"valueData":[30,20]})");
}

TEST_F(UtilitiesTest, ACustomFixedStepCarriesItsCreditOver) {
    int steps = 0;
    CustomFixedUpdate clock(0.02f, [&](float) { ++steps; });
    // The counts equal the total time over the step, rounded up: 0.055 / 0.02 = 2.75 gives 3 and
    // 0.065 / 0.02 = 3.25 gives 4. Counting only completed steps would give 2 and 3.
    clock.Update(0.05f);
    clock.Update(0.005f);
    EXPECT_EQ(steps, 3);
    clock.Update(0.01f);
    EXPECT_EQ(steps, 4);
    EXPECT_ANY_THROW(CustomFixedUpdate(0.0f, [](float) {}));
}

TEST_F(UtilitiesTest, TurningIsLimitedByTheFrameTime) {
    Node& node = Scene::Create("dial");
    Frames();
    // One call turns by at most 25 degrees at this frame time, so the second call has 15 left to
    // reach 40.
    TransformHelper::SetRotateZ(node, 40);
    EXPECT_NEAR(node.Euler().z, 25, 0.01);
    TransformHelper::SetRotateZ(node, 40);
    EXPECT_NEAR(node.Euler().z, 40, 0.01);
}

TEST_F(UtilitiesTest, AClonedRectangleStandsWhereItsModelDoes) {
    Node& model = Scene::Create("list").AddChild("row").SetAnchoredPosition({4, 5}).SetSizeDelta({60, 70});
    const Ref<Node> clone = TemplateHelper::CloneRectTransform(Template("row", [](Node&) {}), model);
    EXPECT_EQ(clone->Parent(), model.Parent());
    EXPECT_EQ(clone->AnchoredPosition(), Vec2(4, 5));
    EXPECT_EQ(clone->Size(), Vec2(60, 70));
    TemplateHelper::Destroy(clone);
    Frames();
    // The handle outlives its node, and destroying through it a second time must do nothing.
    EXPECT_NO_THROW(TemplateHelper::Destroy(clone));
}

TEST_F(UtilitiesTest, ASingletonIsMadeOnceAndNeverAgain) {
    struct Only : Singleton<Only> {};
    Only* only = Only::Instance();
    EXPECT_EQ(Only::Instance(), only);
    only->node().Destroy();
    Frames();
    // Once its node is destroyed the singleton stays gone: Instance() answers null instead of
    // making another, so callers must expect null during teardown.
    EXPECT_EQ(Only::Instance(), nullptr);
}

TEST_F(UtilitiesTest, AHomeButtonsEffectRestartsFromRestAndEndsOnTheButton) {
    auto& button = Scene::Create("button").Add<BaseGameModuleHomeButton<Empty, _EmptyConfig>>();
    Node& effect = button.node().AddChild("effect").SetLocalPosition({0, 90, 0});
    button.m_objEffectAdd = effect;
    button.PlayAddEffect();
    Wait(0.8f);
    // This call lands 0.8 seconds into the first run. The effect must be back at height 90 and
    // still resting there 0.2 seconds later, then be hidden at height 0 one second after the
    // restart.
    button.PlayAddEffect();
    Wait(0.2f);
    EXPECT_TRUE(effect.ActiveSelf());
    EXPECT_EQ(effect.LocalPosition(), Vec3(0, 90, 0));
    Wait(0.8f);
    EXPECT_FALSE(effect.ActiveSelf());
    EXPECT_NEAR(effect.LocalPosition().y, 0, 0.001);
}

}  // namespace
}  // namespace Qelv
