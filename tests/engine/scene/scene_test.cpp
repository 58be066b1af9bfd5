/*
 * Checks the life of nodes and components by having them write a diary. Probes note every callback
 * as "node.Callback" and run a hook that a test may have hung on it, so a test can act from inside
 * Awake, Update or a routine. The fixture and its probes share one diary through a shared pointer.
 * A test changes the scene, steps frames and then takes the diary, which empties it, so each
 * expectation covers only what happened since the last one.
 */
#include "engine/scene/scene.h"

#include <thread>

#include "engine/base/dispatcher.h"
#include "engine/scene/signal.h"
#include "engine/scene/template.h"
#include "engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

/// Writes down its callbacks, and runs whatever a test hangs on them.
struct Probe : Component {
    explicit Probe(std::shared_ptr<Diary> diary) : diary(std::move(diary)) {}

    void Note(const std::string& what) {
        diary->push_back(node().name + "." + what);
        // The line is written before the hook runs, so a callback whose hook throws still shows in
        // the diary. A name without a hook gets an empty Action here.
        Invoke(hooks[what]);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    // Waits on the scaled clock, then on the real one inside a nested routine. Step names begin in
    // lower case, which is how TakeSteps tells them from callbacks.
    Routine Steps() {
        Note("first");
        co_await Seconds(0.5f);
        Note("second");
        co_await Inner();
        Note("last");
    }
    Routine Inner() {
        co_await RealSeconds(0.5f);
        Note("inner");
    }

    std::shared_ptr<Diary> diary;
    std::map<std::string, Action> hooks;
};

struct SceneTest : EngineTest {
    Diary Take() { return std::exchange(*diary, {}); }
    Diary TakeSteps() {
        // Drops the lines whose first letter after the dot is a capital: "a.Update" goes,
        // "a.first" stays. A node name with a dot of its own would mislead it.
        std::erase_if(*diary, [](const std::string& line) { return std::isupper(line[line.find('.') + 1]); });
        return Take();
    }

    std::shared_ptr<Diary> diary = std::make_shared<Diary>();
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::length(actual - expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(SceneTest, AComponentWakesInItsFirstActivationAndFollowsItsAncestors) {
    // The parent is inactive before the child is added; otherwise the probe would wake as soon as
    // it is added.
    Node& parent = Scene::Create("parent").SetActive(false);
    Probe& probe = parent.AddChild("a").Add<Probe>(diary);
    Frames();
    EXPECT_THAT(Take(), ElementsAre());

    parent.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable"));
    Frames();
    EXPECT_THAT(Take(), ElementsAre("a.Start", "a.Update", "a.LateUpdate"));

    parent.SetActive(false);
    // Hiding an ancestor leaves the node's own flag alone, which is why the child comes back with
    // its parent.
    EXPECT_TRUE(probe.node().ActiveSelf());
    Frames();
    parent.SetActive(true);
    Frames();
    // Awake and Start are missing from the second activation: they run once in a component's life,
    // OnEnable and OnDisable at each change.
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnEnable", "a.Update", "a.LateUpdate"));
}

TEST_F(SceneTest, AComponentThatHidesItselfWhileWakingIsNeverEnabled) {
    // Build holds waking back until its function has returned. That leaves time to hang the hook
    // on "a" before its Awake, and to hide "b" before it wakes at all.
    Scene::Build([&] {
        Probe& probe = Scene::Create("a").Add<Probe>(diary);
        probe.hooks["Awake"] = [&probe] { probe.node().SetActive(false); };
        Scene::Create("b").Add<Probe>(diary).node().SetActive(false);
    });
    Frames();
    EXPECT_THAT(Take(), ElementsAre("a.Awake"));
}

TEST_F(SceneTest, RefsAndListenersEndWithTheirTargetAtTheEndOfTheFrame) {
    Node& node = Scene::Create("parent");
    const Ref<Probe> probe = node.AddChild("a").Add<Probe>(diary);
    Signal<> signal;
    signal.Add(*probe, [] { ADD_FAILURE(); });
    Take();

    node.Destroy();
    // Destroy only marks the node; the Ref holds until the frame has been stepped.
    EXPECT_TRUE(probe);
    Frames();
    // A new component may take the freed slot, and the old Ref must not come to life on it.
    Scene::Create("takes the slot").AddChild().Add<Component>();
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->node(), std::runtime_error);
    EXPECT_THAT(Take(), ElementsAre("a.OnDisable", "a.OnDestroy"));
    // The listener was tied to the probe, so this late call must reach nobody; if it did, the
    // lambda would fail the test.
    signal();
}

TEST_F(SceneTest, AFailureIsCountedAndTheFrameGoesOnButAFatalErrorPasses) {
    Probe& first = Scene::Create("a").Add<Probe>(diary);
    first.hooks["Update"] = [] { Fail("broken"); };
    Scene::Create("b").Add<Probe>(diary);
    Frames();
    EXPECT_THAT(Take(), testing::Contains("b.Update"));
    // TearDown compares this with the failures caught. The FatalError below passes through the
    // frame uncounted, so the number stays at one.
    expectedFailures = 1;

    first.hooks["Update"] = [] { throw FatalError("missing asset"); };
    EXPECT_THROW(Frames(), FatalError);
}

TEST_F(SceneTest, RoutinesWaitOnTheirOwnClocks) {
    Probe& probe = Scene::Create("a").Add<Probe>(diary);
    probe.StartRoutine(probe.Steps());
    EXPECT_THAT(TakeSteps(), ElementsAre("a.first"));
    // Half a second is 30 steps of a sixtieth: after 29 the routine still waits, and the next one
    // wakes it.
    Frames(29);
    EXPECT_THAT(TakeSteps(), ElementsAre());
    Frames();
    EXPECT_THAT(TakeSteps(), ElementsAre("a.second"));
    // A scale of zero stops the clock of Seconds but not that of RealSeconds, so the nested wait
    // still ends after 30 frames, and the outer routine goes on in the same frame.
    Time::SetScale(0);
    Frames(30);
    EXPECT_THAT(TakeSteps(), ElementsAre("a.inner", "a.last"));
}

TEST_F(SceneTest, ARoutineStopsForGoodWhenItsNodeIsDeactivatedOrItFails) {
    for (const bool fails : {false, true}) {
        Probe& probe = Scene::Create("a").Add<Probe>(diary);
        // The first round switches the node off and on between the two waits; the second fails
        // inside the nested routine, which must end the outer one too.
        probe.hooks[fails ? "inner" : "second"] = [&] {
            if (fails) Fail("broken");
            probe.node().SetActive(false).SetActive(true);
        };
        const RoutineHandle routine = probe.StartRoutine(probe.Steps());
        // Longer than both waits together, so a routine that had survived would have reached
        // "last".
        Wait(2);
        EXPECT_THAT(TakeSteps(), testing::Not(testing::Contains("a.last")));
        EXPECT_FALSE(routine.IsRunning());
    }
    expectedFailures = 1;
}

TEST_F(SceneTest, NothingButChosenComponentsRunsWhileFrozen) {
    Probe& probe = Scene::Create("game").Add<Probe>(diary);
    Scene::Create("ad").Add<Probe>(diary).runsWhileFrozen = true;
    probe.After(0, [&] { probe.Note("late"); });
    Application::SetFrozen(true);
    Frames();
    // Throws away the notes of creation and of the first frozen frame, in which "ad" still has its
    // Start.
    Take();
    Frames();
    // Neither the callbacks of "game" nor its After with no delay run, though the delay is long
    // over.
    EXPECT_THAT(Take(), ElementsAre("ad.Update", "ad.LateUpdate"));
    EXPECT_EQ(Time::SinceStart(), 0);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseOnlyWhenAsked) {
    Node& parent = Scene::Create("parent").SetPosition({10, 0, 0}).SetLocalScale(2).SetLocalEuler({0, 0, 90});
    Node& kept = Scene::Create("kept").SetPosition({1, 2, 3});
    Node& carried = Scene::Create("carried").SetPosition({1, 0, 0});
    kept.SetParent(&parent);
    carried.SetParent(&parent, false);
    ExpectNear(kept.Position(), {1, 2, 3});
    ExpectNear(kept.WorldScale(), Vec3(1));
    // The local place (1, 0, 0) is doubled to (2, 0, 0), turned by 90 degrees about z to (0, 2, 0)
    // and moved by the parent's (10, 0, 0).
    ExpectNear(carried.Position(), {10, 2, 0});
    // The parent would become a child of its own child, a ring that no walk up the tree could
    // leave.
    EXPECT_THROW(parent.SetParent(&kept), std::runtime_error);

    // With a scale of zero, every local place falls on the parent's own, and no inverse exists to
    // reach (5, 5, 5). The node therefore stands at (10, 0, 0), and leaving the parent keeps it
    // there.
    parent.SetLocalScale(0);
    kept.SetPosition({5, 5, 5});
    kept.SetParent(nullptr);
    ExpectNear(kept.Position(), {10, 0, 0});
    ExpectNear(ToEuler(FromEuler({30, 200, 300})), {30, 200, 300});
}

TEST_F(SceneTest, APooledInstanceIsLikeANewOne) {
    const Template good("good", [&](Node& node) { node.SetLocalScale(2).Add<Probe>(diary); });
    ObjectPool::Prepare(good, 1);
    EXPECT_THAT(Take(), ElementsAre());
    for (int round = 0; round < 2; ++round) {
        Node& instance = ObjectPool::Take(good);
        EXPECT_THAT(Take(), ElementsAre("good.Awake", "good.OnEnable"));
        EXPECT_EQ(instance.LocalScale(), Vec3(2));
        EXPECT_EQ(instance.ChildCount(), 0);
        // Spoils the instance before it goes back, so that the second round shows whether the pool
        // restores the scale and drops the child.
        instance.SetLocalScale(0).AddChild();
        ObjectPool::Return(instance);
        Frames();
        Take();
    }
}

TEST_F(SceneTest, AReloadReplacesAllThatIsNotKept) {
    Scene::Load([] { Scene::Create("level").AddChild("music"); });
    const Ref<Node> level = Scene::Root().FindChild("level"), music = level->Child(0);
    music->KeepAcrossLoads();
    Scene::Reload();
    Frames();
    EXPECT_FALSE(level);
    // The node was a child of "level", which is gone, so being kept must also free it from its
    // parent's fate.
    EXPECT_TRUE(music);
    EXPECT_EQ(Scene::NodeCount(), 3);
}

TEST_F(SceneTest, OnlyPostsFromOtherThreadsWaitForThePump) {
    // The join makes sure the worker has posted before the main thread does, yet "main" is written
    // first: a post from the main thread runs at once, the other only in Pump.
    std::thread([&] { Dispatcher::Post([&] { diary->push_back("worker"); }); }).join();
    Dispatcher::Post([&] { diary->push_back("main"); });
    Dispatcher::Pump();
    EXPECT_THAT(Take(), ElementsAre("main", "worker"));
}

}  // namespace
}  // namespace engine
