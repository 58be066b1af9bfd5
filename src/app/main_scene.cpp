/*
 * Assembles the scene in one pass: first the shared configuration, then the UI with its screens,
 * the boards and the consent view, and last the controllers. One loaded configuration goes to the
 * pool at the start and to the data controller at the end, so both work from the same values. Each
 * step leans on the ones before it: the screens hang under nodes that the UI root hands back, and
 * the boards take the camera of its canvas.
 */
#include "app/main_scene.h"

#include "ads/ads_break_controller.h"
#include "ads/ads_controller.h"
#include "ads/consent/consent_controller.h"
#include "app/game_modes.h"
#include "core/core.h"
#include "debug/cheat_code_controller.h"
#include "debug/test_controller.h"
#include "features/albums/collection_controller.h"
#include "features/daily_challenge/daily_challenge_controller.h"
#include "features/daily_quests/daily_task_controller.h"
#include "features/daily_reward/daily_reward_v2_controller.h"
#include "features/endless_treasure/endless_treasure_controller.h"
#include "features/leaderboard/fake_leaderboard_controller.h"
#include "features/lives/live_controller.h"
#include "features/pass/master_pass_controller.h"
#include "features/race/race_controller.h"
#include "features/treasure_island/treasure_island_controller.h"
#include "flow/game_controller.h"
#include "flow/ui_controller.h"
#include "modes/game_play_scene.h"
#include "modes/tile_match/play/tutorial_controller.h"
#include "platform/platform.h"
#include "services/ab_test/ab_test_controller.h"
#include "services/backend/playfab_controller.h"
#include "services/hub/services_controller.h"
#include "services/reminders/module_controller.h"
#include "services/reminders/notification_controller.h"
#include "services/storage/data_controller.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "shop/purchase/in_app_purchase_controller.h"
#include "shop/segments/user_segment_controller.h"
#include "shop/shop_controller.h"
#include "ui/framework/save_watch.h"
#include "ui/framework/ui_root.h"
#include "ui/sound/sound_controller.h"

namespace Qelv {
namespace {

// Gives the controller a child node of its own, named after its type. For a controller built on
// BaseController, IsActive reads that node's own flag, so one can be switched off without its
// siblings.
template <class T>
T& AddController(Node& parent) {
    T& controller = parent.AddChild().Add<T>();
    controller.node().name = controller.TypeName();
    return controller;
}

void BuildStaticControllers() {
    auto& container = Scene::Create("StaticObjects").Add<StaticObjectsContainer>();
    // The container's own node is the parent, so ServicesController stays outside the
    // EventController node that holds the others.
    container.staticControllersParent = container.node();
    AddController<ServicesController>(container.node());
}

/// Their order is that of every lifecycle call and of every event.
void BuildControllers(const std::shared_ptr<GameConfig>& config) {
    // The event component sits on the parent itself and is added first, before any controller
    // becomes a child.
    Node& parent = Scene::Create("EventController");
    parent.Add<EventController>();

    AddController<DataController>(parent).m_GameConfig = config;
    // The flags must be set before any start step reads them.
    if (platform::Platform::Current().IsIos()) {
        // One of the two flag controllers is added, never both, and either one takes the same
        // place right after DataController.
        AddController<ABTestControllerIOS>(parent);
    } else {
        AddController<ABTestController>(parent);
    }
    AddController<SoundController>(parent);
    // Showing the in-level screen switches the board off, so it must come before GameController starts the level.
    AddController<UIController>(parent);
    AddController<SaveWatchController>(parent);

    AddController<AdsController>(parent);
    AddController<AdsBreakController>(parent);
    AddController<NotificationController>(parent);
    AddController<PlayfabController>(parent);
    AddController<InAppPurchaseController>(parent);
    AddController<UserSegmentController>(parent);
    AddController<PiggyBankController>(parent);
    AddController<ShopController>(parent);
    AddController<LiveController>(parent);
    AddController<CollectionController>(parent);
    AddController<DailyChallengeController>(parent);
    AddController<DailyTask::DailyTaskController>(parent);
    AddController<DailyRewardV2Controller>(parent);
    AddController<TreasureIslandController>(parent);
    AddController<Race::RaceController>(parent);
    AddController<MasterPassController>(parent);
    AddController<EndlessTreasureController>(parent);

    // Placed after the shop and feature controllers, it gets each lifecycle call and event later
    // than they do.
    AddController<GameController>(parent);
    AddController<TutorialController>(parent);
    AddController<FakeLeaderboard::FakeLeaderboardController>(parent);
    // These are the modes that BuildGamePlay and BuildScreens use, so a mode added to the table
    // reaches all three.
    AddController<CheatCodeController>(parent).modes = GameModes();
    AddController<TestController>(parent);
}

}  // namespace

void BuildMainScene() {
    ModuleController::Build();

    // Views read the configuration while they are built, long before the data controller wakes.
    const auto config = GameConfig::Load();
    Pool::Set(config);

    UIGroup& ui = BuildUiRoot();
    // The popups' node must already carry its Popups component, because AddLevelFlowScreens stores
    // two popups in it.
    BuildScreens(ui.screens, ui.popups->node());
    BuildGamePlay(ui.canvas->RootCamera(), GameModes());
    // The controller is made first, as its view is built from it. It hangs from the scene root,
    // apart from the controllers below.
    BuildView(AddController<ConsentController>(Scene::Root()));

    // Last, so that everything they drive has woken and started before them.
    BuildStaticControllers();
    BuildControllers(config);
}

}  // namespace Qelv
