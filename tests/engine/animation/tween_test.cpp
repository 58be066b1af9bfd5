/*
 * Runs tweens and sequences on one node and checks where it ends up and which callbacks ran.
 * Callbacks made by Note() each add a letter to marks, so comparing one string checks both the
 * choice and the order of calls. Creating a tween changes nothing yet: Wait(), Frames() or
 * runtime.Step() must move the clock first, except where a kill completes the tween at once.
 */
#include "engine/animation/tween.h"

#include "engine/scene/scene.h"
#include "engine_test.h"

namespace engine {
namespace {

struct TweenTest : EngineTest {
    // The action keeps a pointer to the fixture, so it may run only while the test object lives.
    Action Note(char mark) {
        return [this, mark] { marks += mark; };
    }
    float X() const { return node.Position().x; }

    Node& node = Scene::Create("node");
    std::string marks;
};

TEST_F(TweenTest, NothingHappensAtCreationAndTheStartIsReadAtFirstPlay) {
    // Even a tween of zero length waits for the next played frame to complete.
    tween::MoveY(node, 5, 0).OnComplete(Note('z'));
    tween::MoveX(node, 20, 1).SetDelay(0.5f);
    EXPECT_EQ(marks, "");
    node.SetActive(false);
    Wait(0.25f);
    EXPECT_EQ(marks, "z");
    // The move is still in its delay here, so it starts from 10 and not from 0. After one second
    // in all it is halfway, where out-quad gives 1 - 0.5 * 0.5 = 0.75 and thus 10 + 0.75 * 10 =
    // 17.5.
    node.SetPosition({10, 0, 0});
    Wait(0.75f);
    EXPECT_NEAR(X(), 17.5f, 1e-3f) << "out-quad from 10, on an inactive node";
}

TEST_F(TweenTest, AKillCompletesOnlyWhenAskedAndADestroyedOwnerIsSilent) {
    tween::MoveX(node, 1, 1).SetId("a").OnComplete(Note('a')).OnKill(Note('k'));
    // A plain kill runs only OnKill. With true, as below, the tween first jumps to its end and
    // completes, which adds b before k.
    tween::Kill("a");
    tween::MoveX(node, 2, 1).OnComplete(Note('b')).OnKill(Note('k'));
    tween::KillTarget(node, true);
    EXPECT_EQ(X(), 2);
    tween::Delay(node, 0.1f, Note('s')).SurviveKillAll();
    tween::Delay(node, 0.1f, Note('x'));
    tween::KillAll();
    Wait(0.2f);
    tween::MoveX(node, 3, 0.1f).OnComplete(Note('x')).OnKill(Note('x'));
    // Destroying the owner drops its tween without calling OnComplete or OnKill, so no x appears.
    node.Destroy();
    Wait(0.2f);
    EXPECT_EQ(marks, "kbks");
    EXPECT_EQ(tween::Count(), 0);
}

TEST_F(TweenTest, ALongFrameFiresEveryPassedCallbackInOrder) {
    // The marks are due at 0, 0.02, 0.05, 0.1, 0.12 and 0.17 seconds, and a single step of 0.3
    // passes them all. The relative move must read its start after the first move has ended at 1,
    // giving 1 + 5 = 6.
    Sequence(node)
        .AppendCallback(Note('0'))
        .Append(tween::MoveX(node, 1, 0.1f).OnComplete(Note('3')))
        .Join(tween::MoveY(node, 1, 0.02f).OnComplete(Note('1')))
        .InsertCallback(0.05f, Note('2'))
        .Append(Sequence(node).AppendInterval(0.02f).AppendCallback(Note('4')).Append(
            tween::MoveX(node, 5, 0.05f).SetRelative()))
        .OnComplete(Note('5'));
    runtime.Step(0.3f);
    EXPECT_EQ(marks, "012345");
    EXPECT_EQ(X(), 6);
}

TEST_F(TweenTest, CallbacksMayCreateAndKillTweens) {
    Sequence(node)
        .AppendCallback([&] {
            // KillAll also ends the sequence that is running this callback, so its later callbacks
            // stay silent. The new delay, though zero long, waits for the next frame.
            tween::KillAll();
            tween::Delay(node, 0, Note('n'));
        })
        .AppendCallback(Note('x'))
        .OnComplete(Note('x'));
    tween::Delay(node, 0, Note('x'));
    Frames();
    EXPECT_EQ(marks, "");
    Frames();
    EXPECT_EQ(marks, "n");
}

TEST_F(TweenTest, LoopsOfTweensAndOfSequences) {
    const struct {
        LoopType type;
        bool inSequence;
        float midway, atEnd;
    } cases[] = {{LoopType::Restart, false, 1, 4},
                 {LoopType::Yoyo, false, 3, 0},
                 {LoopType::Incremental, false, 5, 8},
                 {LoopType::Restart, true, 1, 4},
                 {LoopType::Yoyo, true, 3, 0}};
    for (const auto& [type, inSequence, midway, atEnd] : cases) {
        node.SetPosition({});
        const auto leg = [&](float to, float seconds) { return tween::MoveX(node, to, seconds).SetEase(Ease::Linear); };
        const Tween whole = inSequence ? Sequence(node).Append(leg(2, 0.5f)).Append(leg(4, 0.5f)) : leg(4, 1);
        whole.SetLoops(2, type).OnStepComplete(Note('s')).OnComplete(Note('c'));
        // A quarter into the second loop, Restart is at 1, Yoyo is on its way back at 4 - 1 = 3
        // and Incremental is at 4 + 1 = 5.
        Wait(1.25f);
        EXPECT_NEAR(X(), midway, 1e-3f);
        Wait(0.75f);
        EXPECT_NEAR(X(), atEnd, 1e-3f);
        EXPECT_EQ(std::exchange(marks, ""), "ssc");
    }
}

TEST_F(TweenTest, SpeedPauseAndUnscaledTime) {
    // With SetSpeedBased the 20 is units per second, so 10 units take 0.5 seconds. SetUnscaled
    // keeps the move going at a time scale of 0, while the plain delay stands still.
    const Tween move = tween::MoveX(node, 10, 20).SetSpeedBased().SetEase(Ease::Linear).SetUnscaled();
    tween::Delay(node, 0.1f, Note('x'));
    Time::SetScale(0);
    Wait(0.25f);
    move.Pause();
    Wait(1);
    EXPECT_NEAR(X(), 5, 1e-3f);
    move.Resume();
    Wait(0.25f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(marks, "");
}

TEST_F(TweenTest, RotationsTakeTheWayAsked) {
    const std::pair<RotateMode, float> halfway[] = {
        {RotateMode::Shortest, 340}, {RotateMode::Beyond360, 160}, {RotateMode::LocalAdd, 170}};
    // From 20 to 300, the shortest way is -80, so halfway is -20, read as 340. Beyond360 goes +280
    // to reach 160 at half time, and LocalAdd adds half of 300 to reach 170.
    for (const auto& [mode, angle] : halfway) {
        node.SetEuler({0, 0, 20});
        tween::Rotate(node, {0, 0, 300}, 1, mode).SetEase(Ease::Linear);
        Wait(0.5f);
        EXPECT_NEAR(node.Euler().z, angle, 0.01f);
        // The tween is only half done and would go on turning the node in the next case.
        tween::KillAll();
    }
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyStarted) {
    node.SetPosition({3, 4, 0});
    tween::Punch(node, tween::Property::Scale, Vec3(0.5f), 0.5f, 1);
    tween::Shake(node, tween::Property::Position, {1, 1, 0}, 0.5f);
    Wait(0.2f);
    EXPECT_GT(node.LocalScale().x, 1.2f);
    EXPECT_NE(X(), 3);
    Wait(0.3f);
    // The comparison is exact, so the last frame must restore the starting value instead of merely
    // coming close.
    EXPECT_EQ(node.LocalScale(), Vec3(1));
    EXPECT_EQ(node.Position(), Vec3(3, 4, 0));
}

}  // namespace
}  // namespace engine
