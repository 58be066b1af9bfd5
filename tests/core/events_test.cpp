/*
 * Probes write their callbacks into one shared journal, so a test can compare the order of its
 * entries. Load builds a scene with one probe in the static container and two below the event
 * controller, and Heard raises one event and returns who took it in. The registry tests do without
 * that scene and check how pooled data, scene objects, cached lookups and reused map entries are
 * found, replaced and lost.
 */
#include "core/core.h"
#include "core/registry/component_map.h"
#include "engine_test.h"

namespace Qelv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes its calls into a shared journal, under its node's name.
struct Probe : BaseController<Probe>, IEventListener, IEventAwake, IEventStart, IEventPauseApp {
    explicit Probe(std::vector<std::string>& journal) : journal(journal) {}

    void Note(std::string_view what) { journal.push_back(fmt::format("{} {}", node().name, what)); }
    void BehaviourAwake() override { Note("awake"); }
    void BehaviourStart() override { Note("start"); }
    void BehaviourPauseApp(bool isPause) override { Note(isPause ? "pause" : "resume"); }
    void OnEventRaise(std::string_view gameEvent, const EventParam&) override {
        Note(gameEvent);
        // Runs inside the handler, so an event raised here reaches the active listeners before the
        // next one gets the outer event.
        if (gameEvent == "outer") Invoke(onOuter);
    }

    std::vector<std::string>& journal;
    Action onOuter;
};

class EventsTest : public EngineTest {
protected:
    Probe& AddProbe(Node& parent, const std::string& name) { return parent.AddChild(name).Add<Probe>(journal); }

    /// A scene with "hub" in the static container, and "a" and "b" below the event controller.
    void Load(const Action& addMore = {}) {
        Scene::Load([&] {
            root = Scene::Create("events");
            root->Add<EventController>().m_IsDontDestroy = true;
            a = AddProbe(root, "a");
            b = AddProbe(root, "b");
            auto& container = Scene::Create("static").Add<StaticObjectsContainer>();
            container.staticControllersParent = container.node();
            hub = AddProbe(container.node(), "hub");
            Invoke(addMore);
        });
        Frames();
    }
    std::vector<std::string> Heard(std::string_view gameEvent) {
        journal.clear();
        RaiseEvent(gameEvent);
        return journal;
    }

    std::vector<std::string> journal;
    Ref<Node> root;
    Ref<Probe> hub, a, b;
};

TEST_F(EventsTest, CallsTheStaticControllersFirstAndWakesAllBeforeAnyStarts) {
    Load();
    runtime.SetPaused(true);
    // hub is created after a and b and still comes first, so creation does not decide the order.
    EXPECT_THAT(journal, ElementsAre("hub awake", "a awake", "b awake", "hub start", "a start", "b start", "hub pause",
                                     "a pause", "b pause"));
    EXPECT_EQ(Controllers::Find<Probe>(), b.Get());
}

TEST_F(EventsTest, CollectsOnlyWhatIsActiveWithinTwoLevelsAtTheStart) {
    Load([&] {
        // child lies two levels below the controller and is collected; "too deep" lies three
        // below. b is switched off before the scene starts, and switching it on later does not
        // bring it into the list.
        AddProbe(AddProbe(a->node(), "child").node(), "too deep");
        b->SetActive(false);
    });
    b->SetActive(true);
    AddProbe(root, "late");
    EXPECT_THAT(Heard("x"), ElementsAre("hub x", "a x", "child x"));
    // child goes on hearing under an inactive parent, so what counts is the listener's own state
    // at the time of the event.
    a->SetActive(false);
    EXPECT_THAT(Heard("x"), ElementsAre("hub x", "child x"));
    a->SetActive(true);
    EXPECT_THAT(Heard("x"), ElementsAre("hub x", "a x", "child x"));
}

TEST_F(EventsTest, AnInnerEventRunsToItsEndAndAFailingListenerStopsNoOther) {
    Load();
    a->onOuter = [] {
        RaiseEvent("inner");
        Fail("broken listener");
    };
    EXPECT_THAT(Heard("outer"), ElementsAre("hub outer", "a outer", "hub inner", "a inner", "b inner", "b outer"));
    expectedFailures = 1;
}

TEST_F(EventsTest, ADelayedEventFollowsGameTimeAndEndsWithTheController) {
    EXPECT_THAT(Heard("before any scene"), IsEmpty());
    Load();
    journal.clear();
    // The name is a temporary string, gone before the event is due, so the delay has to keep a
    // copy. Five seconds at scale 0 count for nothing; 1.4 is short of 1.5, and 1.4 + 0.2 = 1.6 is
    // past it. The other event, due at 3, is lost with the controller at 1.6.
    RaiseEventDelay(1.5f, std::string("later"));
    RaiseEventDelay(3, "never");
    Time::SetScale(0);
    Wait(5);
    Time::SetScale(1);
    Wait(1.4f);
    EXPECT_THAT(journal, IsEmpty());
    Wait(0.2f);
    root->Destroy();
    Wait(5);
    EXPECT_THAT(journal, ElementsAre("hub later", "a later", "b later"));
}

TEST_F(EventsTest, ANewSceneReplacesTheControllerButKeepsTheFirstStaticContainer) {
    Load();
    const Ref<Probe> firstHub = hub, firstA = a;
    Load();
    EXPECT_TRUE(firstHub);
    EXPECT_FALSE(hub);
    EXPECT_FALSE(firstA);
    EXPECT_THAT(Heard("x"), ElementsAre("hub x", "a x", "b x"));
}

TEST_F(EventsTest, TwoNewEventControllersStartNothing) {
    Load([] { Scene::Create("second").Add<EventController>(); });
    EXPECT_THAT(journal, IsEmpty());
    expectedFailures = 1;
}

TEST_F(EventsTest, PayloadReadersConvertWhatTheyCanAndRefuseTheRest) {
    Node& node = Scene::Create("sender");
    int calls = 0;
    // 2 to the power of 40 is beyond an int, so it reads as nothing instead of a cut-off number.
    // "12th" reads as nothing too: the whole text has to be a number.
    const EventParam param{node, "12", std::int64_t{1} << 40, HelperType::StuffRocket, [&] { ++calls; }, "12th"};
    EXPECT_EQ(param.p0.AsInt(), 12);
    EXPECT_EQ(param.p1.AsInt(), std::nullopt);
    EXPECT_EQ(param.p2.AsText(), "StuffRocket");
    EXPECT_EQ(EventValue("StuffFreeze").AsEnum<HelperType>(), HelperType::StuffFreeze);
    EXPECT_EQ(param.p4.AsInt(), std::nullopt);
    EXPECT_FALSE(param.p0.AsAction());
    param.p3.AsAction()();
    EXPECT_EQ(calls, 1);

    EXPECT_TRUE(param.sender.AsRef<Node>());
    node.Destroy();
    Frames();
    EXPECT_FALSE(param.sender.AsRef<Node>());
}

using RegistryTest = EngineTest;

TEST_F(RegistryTest, PoolCreatesDataOnceAndKeepsReplacedDataAlive) {
    Game& first = Pool::Get<Game>();
    first.goldReward = 7;
    EXPECT_EQ(&Shared::Game(), &first);
    // first still refers to the replaced object and is read below, so the pool has to keep that
    // object alive.
    Pool::Set(std::make_shared<Game>());
    EXPECT_EQ(Shared::Game().goldReward, 0);
    EXPECT_EQ(first.goldReward, 7);

    Pool::Set(std::shared_ptr<Game>());
    EXPECT_NE(Pool::Find<Game>(), nullptr);
}

TEST_F(RegistryTest, ASceneObjectIsFoundByItsOwnTypeUntilItIsDestroyed) {
    std::vector<std::string> journal;
    EXPECT_ANY_THROW(Pool::Get<Probe>());
    Probe& probe = Scene::Create("probe").Add<Probe>(journal);
    Component& base = probe;
    // typeid on a reference to a polymorphic base gives the actual type, so the object is
    // registered as a Probe and not as a Component.
    Pool::Set(typeid(base), &base);
    probe.LocateController();
    EXPECT_EQ(&Pool::Get<Probe>(), &probe);

    probe.node().Destroy();
    Frames();
    EXPECT_EQ(Pool::Find<Probe>(), nullptr);
    EXPECT_ANY_THROW(Controllers::Get<Probe>());
}

TEST_F(RegistryTest, BehaviourCachesKeepAMissAndShareTheDefaultName) {
    auto& behaviour = Scene::Create("behaviour").Add<BaseBehaviour>();
    EXPECT_EQ(behaviour.SingleGet<CanvasGroup>(), nullptr);
    behaviour.node().Add<CanvasGroup>();
    // The first miss was cached, so the group added since stays unseen here. The child lookup
    // keeps its own result and includes the node itself.
    EXPECT_EQ(behaviour.SingleGet<CanvasGroup>(), nullptr);
    EXPECT_NE(behaviour.SingleGetChild<CanvasGroup>(), nullptr);

    behaviour.SingleCreateIfNotExist<Reward>([] { return Reward{.quantity = 1}; });
    // Without a name the key is the type's qualified name, so this finds the entry with quantity 1
    // and leaves its creator unused.
    EXPECT_EQ(behaviour.SingleCreateIfNotExist<Reward>("Qelv::Reward", [] { return Reward{}; }).quantity, 1);
    EXPECT_ANY_THROW(behaviour.GetSingleCreate<int>("Qelv::Reward"));
}

TEST_F(RegistryTest, ComponentMapReusesWhatWasRemoved) {
    ComponentMap<int> map;
    map.AddNew(4) = 40;
    map.AddNew(2);
    EXPECT_THAT(map.GetListObjID(), ElementsAre(2, 4));
    EXPECT_ANY_THROW(map.AddNew(2));
    map.Remove(4);
    // The entry freed by 4 is handed out for 9 with its old value, so a caller has to set what it
    // gets.
    EXPECT_EQ(map.AddNew(9), 40);
    map.RemoveAll();
    EXPECT_THAT(map.GetListObjID(), IsEmpty());
}

}  // namespace
}  // namespace Qelv
