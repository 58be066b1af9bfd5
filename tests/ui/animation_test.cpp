/*
 * Plays UI animations for a set number of frames or seconds and checks where the nodes end up.
 * Many cases interrupt an animation by restarting or killing it, since that is when a node can be
 * left at a halfway size or place, or a callback can be lost or run twice. The fixture gives each
 * test a node of its own, while the tween control is reached through its single instance.
 */
#include "engine/canvas/layout.h"
#include "engine_test.h"
#include "ui/animation/self_motion.h"
#include "ui/animation/sequence_animation.h"
#include "ui/animation/tween_animation_gui.h"
#include "ui/animation/tween_control.h"
#include "ui/effects/effect_coin_group.h"
#include "ui/layout/aspect_ratio_scaler.h"

namespace Qelv {
namespace {

class UiAnimationTest : public EngineTest {
protected:
    Node& node = Scene::Create("node");
    TweenControl& control = TweenControl::GetInstance();
};

TEST_F(UiAnimationTest, AnInterruptedPopStillReachesItsFirstSize) {
    Node& target = node.AddChild().SetLocalScale(2);
    auto& pop = node.Add<SequentialObjectAnimation>();
    pop.steps = {{.elements = {target}}};
    // The second call comes two frames into the first, with the target still on its way. Taking
    // the size of that moment as the goal would leave it short of 2.
    pop.ShowAnimation();
    Frames(2);
    pop.ShowAnimation();
    Wait(1);
    EXPECT_FLOAT_EQ(target.LocalScale().x, 2);
}

TEST_F(UiAnimationTest, AListSlidesIntoItsLayoutAndAlwaysGetsItsFitterBack) {
    node.Add<StackLayout>(Axis::Vertical, 10.0f);
    const auto& fitter = node.Add<SizeFitter>(false, true);
    auto& list = node.Add<SequenceAnimationScroll>();
    int completions = 0;
    list.onComplete.Add(node, [&] { ++completions; });

    // Without children there is nothing to slide, so onComplete stays silent, yet the fitter must
    // not be left switched off.
    list.TriggerAnimation(true, 1);
    Wait(1);
    EXPECT_TRUE(fitter.IsEnabled());
    EXPECT_EQ(completions, 0);

    node.AddChild().SetSize({100, 100});
    Node& last = node.AddChild().SetSize({100, 100});
    // The layout places the children during a frame, so their resting place can be read only after
    // one.
    Frames();
    const Vec2 place = last.AnchoredPosition();
    for (int run = 0; run < 2; ++run) {
        // The second run starts 0.1 seconds into the first. It has to slide to the same resting
        // place, and only the run that reaches its end counts as a completion.
        list.TriggerAnimation(true, -1);
        Wait(0.1f);
        EXPECT_LT(last.AnchoredPosition().x, place.x - 100);
        // The height stays at 100 + 10 + 100 while the children are moving.
        EXPECT_EQ(node.Size().y, 210);
    }
    Wait(1);
    EXPECT_EQ(last.AnchoredPosition(), place);
    EXPECT_TRUE(fitter.IsEnabled());
    EXPECT_EQ(completions, 1);
}

TEST_F(UiAnimationTest, ARotationsReturnEndsWhereItStarted) {
    using enum TweenAnimationGUI::AnimationType;
    for (const auto type : {Rotate, LocalRotate}) {
        // The node stays inactive until all fields are set, so the animation starts with these
        // values and not with its defaults.
        Node& turning = node.AddChild().SetActive(false).SetLocalEuler({0, 0, 20});
        auto& animation = turning.Add<TweenAnimationGUI>();
        animation.animationType = type;
        animation.to = {0, 0, 90};
        animation.duration = animation.delayBack = 0.3f;
        animation.isBack = true;
        turning.SetActive(true);
        // The turn takes 0.3 seconds and the pause before the return another 0.3, so 0.45 falls in
        // the middle of the pause. The return must lead to the 20 degrees the node had, not to 0.
        Wait(0.45f);
        EXPECT_NEAR(turning.LocalEuler().z, 90, 0.1f);
        Wait(1);
        EXPECT_NEAR(turning.LocalEuler().z, 20, 0.1f);
    }
}

TEST_F(UiAnimationTest, AKillActsOnlyThroughAListOfItsKindEvenAnEmptiedOne) {
    int calls = 0;
    control.DelayCall(node, 0.1f, [&] { ++calls; });
    // DelayCall files its tween in the list that KillTween works on. KillTweener looks at another
    // list, so the call still comes.
    control.KillTweener(node);
    Wait(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(control.GetTween(node).empty());

    // This tween was made without the control and is in no list. KillTween still ends it, because
    // the delayed call above left the node an empty list of that kind; KillTweener finds none and
    // does nothing.
    const Tween unfiled = tween::MoveX(node, 1, 1);
    control.KillTweener(node);
    EXPECT_TRUE(unfiled.IsActive());
    control.KillTween(node);
    EXPECT_FALSE(unfiled.IsActive());

    control.DelayCall(node, 0.1f, [&] { ++calls; });
    control.KillTween(node);
    Wait(0.2f);
    EXPECT_EQ(calls, 1);
}

TEST_F(UiAnimationTest, LengthsOfZeroGiveSoundResults) {
    bool hasEnded = false;
    control.HightLight(node, 1, 2, 0, true, 1, 1.5f, [&] { hasEnded = true; });
    // With a length of 0 the pulse must finish at once, at its last size of 1.5, and still call
    // back.
    Frames(2);
    EXPECT_TRUE(hasEnded);
    EXPECT_EQ(node.LocalScale().x, 1.5f);

    // The smaller ratio wins: the width gives 1 and the height 1440 / 1920 = 0.75. A side with a
    // reference of 0 is left out, and with both left out the scale is 1.
    EXPECT_EQ(AspectRatioScaler::GetScale({1080, 1440}, {1080, 1920}), 0.75f);
    EXPECT_EQ(AspectRatioScaler::GetScale({540, 1440}, {1080, 0}), 0.5f);
    EXPECT_EQ(AspectRatioScaler::GetScale({0, 0}, {0, 0}), 1);
}

TEST_F(UiAnimationTest, AnArcPeaksAtItsHeightAndATimedPulseEndsAtItsLastSize) {
    int done = 0;
    control.MoveFollowBenzier(node, {0, 300}, {200, -100}, 1, 1, [&] { ++done; });
    // One second is half of the flight: x is at 100 of 200 and y at the peak of 300.
    Wait(1);
    EXPECT_NEAR(node.AnchoredPosition().x, 100, 3);
    EXPECT_NEAR(node.AnchoredPosition().y, 300, 1);
    Wait(1.1f);
    EXPECT_EQ(node.AnchoredPosition(), Vec2(200, -100));

    control.HightLight(node, 1, 2, 0.25f, true, 0.1f, 1.5f, [&] { ++done; });
    Wait(0.3f);
    EXPECT_EQ(node.LocalScale(), Vec3(1.5f));
    EXPECT_EQ(done, 2);
    // Neither animation may leave a tween running after its callback.
    EXPECT_EQ(tween::Count(), 0);
}

TEST_F(UiAnimationTest, ANewCoinBurstEndsTheOneBeforeAndUsesItsCoinsAgain) {
    auto& group = node.Add<EffectCoinGroup>();
    group.coinTemplate = Template("coin", [](Node&) {});
    std::vector<int> paid;
    group.actionAddGold = [&](int amount) { paid.push_back(amount); };

    group.ShowEffect(10, 10, {}, {3, 0, 0});
    Wait(0.3f);
    group.ShowEffect(20, 5, {}, {3, 0, 0});
    const auto flying = [&] {
        return std::ranges::count_if(node.Children(), [](Node& coin) { return coin.ActiveSelf(); });
    };
    // The second burst takes 5 of the 10 coins already made, so no child is added and the other 5
    // are inactive.
    EXPECT_EQ(node.Children().size(), 10u);
    EXPECT_EQ(flying(), 5);
    Wait(1);
    // The first burst was cut short, so its 10 is never reported.
    EXPECT_EQ(paid, std::vector{20});
    EXPECT_EQ(flying(), 0);
}

TEST_F(UiAnimationTest, TheSteppedSpinIgnoresTheTimeScaleAndTheSteadyOneDoesNot) {
    // Two classes share this name, one global and one in Qelv, so both are written with their
    // scope.
    node.Add<::AutoRotate>();
    Node& steady = Scene::Create("steady");
    steady.Add<Qelv::AutoRotate>().rotateVector = {0, 0, 90};
    Time::SetScale(0);
    Wait(0.5f);
    // The stepped spin turns in jumps, so only a bound is checked: -0.4 is reached after about 24
    // degrees clockwise.
    EXPECT_LT((node.LocalRotation() * Vec3(1, 0, 0)).y, -0.4f);
    EXPECT_EQ(steady.LocalRotation(), kNoRotation);

    Time::SetScale(1);
    Wait(0.5f);
    // 90 degrees a second for half a second gives 45; the half second at scale 0 added nothing.
    EXPECT_NEAR(steady.LocalEuler().z, 45, 0.1f);
}

}  // namespace
}  // namespace Qelv
