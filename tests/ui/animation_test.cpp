#include "engine/canvas/layout.h"
#include "engine_test.h"
#include "ui/animation/sequence_animation.h"
#include "ui/animation/tween_animation_gui.h"
#include "ui/animation/tween_control.h"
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

    list.TriggerAnimation(true, 1);
    Wait(1);
    EXPECT_TRUE(fitter.IsEnabled());
    EXPECT_EQ(completions, 0);

    node.AddChild().SetSize({100, 100});
    Node& last = node.AddChild().SetSize({100, 100});
    Frames();
    const Vec2 place = last.AnchoredPosition();
    for (int run = 0; run < 2; ++run) {
        list.TriggerAnimation(true, -1);
        Wait(0.1f);
        EXPECT_LT(last.AnchoredPosition().x, place.x - 100);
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
        Node& turning = node.AddChild().SetActive(false).SetLocalEuler({0, 0, 20});
        auto& animation = turning.Add<TweenAnimationGUI>();
        animation.animationType = type;
        animation.to = {0, 0, 90};
        animation.duration = animation.delayBack = 0.3f;
        animation.isBack = true;
        turning.SetActive(true);
        Wait(0.45f);
        EXPECT_NEAR(turning.LocalEuler().z, 90, 0.1f);
        Wait(1);
        EXPECT_NEAR(turning.LocalEuler().z, 20, 0.1f);
    }
}

TEST_F(UiAnimationTest, AKillActsOnlyThroughAListOfItsKindEvenAnEmptiedOne) {
    int calls = 0;
    control.DelayCall(node, 0.1f, [&] { ++calls; });
    control.KillTweener(node);
    Wait(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(control.GetTween(node).empty());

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
    Frames(2);
    EXPECT_TRUE(hasEnded);
    EXPECT_EQ(node.LocalScale().x, 1.5f);

    EXPECT_EQ(AspectRatioScaler::GetScale({1080, 1440}, {1080, 1920}), 0.75f);
    EXPECT_EQ(AspectRatioScaler::GetScale({540, 1440}, {1080, 0}), 0.5f);
    EXPECT_EQ(AspectRatioScaler::GetScale({0, 0}, {0, 0}), 1);
}

}  // namespace
}  // namespace Qelv
