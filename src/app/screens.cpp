/*
 * Fills the UI with its full screens and popups, each added under one of two parent nodes. The
 * order of the AddScreen calls is the stacking order, with later ones on top: the modes' own views
 * lie lowest, followed by those of the level flow, the home screen, the leaderboards and the shop.
 * Screens and popups have separate parents, so moving a popup's call changes its place among the
 * popups and leaves the screens as they were.
 */
#include "app/game_modes.h"
#include "app/main_scene.h"
#include "features/albums/popup_collection.h"
#include "features/albums/popup_collection_card_open.h"
#include "features/daily_challenge/popup_daily_challenge.h"
#include "features/daily_quests/popup_daily_task_main_view.h"
#include "features/daily_reward/popup_daily_reward.h"
#include "features/daily_reward/popup_daily_reward_v2.h"
#include "features/decoration/popup_get_more_hammer.h"
#include "features/decoration/popup_unlock_decoration.h"
#include "features/endless_treasure/popup_endless_treasure.h"
#include "features/leaderboard/popup_fake_leaderboard.h"
#include "features/leaderboard/popup_fake_leaderboard_result.h"
#include "features/leaderboard/popup_fake_leaderboard_user_profile.h"
#include "features/leaderboard/popup_fake_leaderboard_v2.h"
#include "features/lives/popup_out_of_live.h"
#include "features/lucky_wheel/popup_lucky_wheel.h"
#include "features/lucky_wheel/popup_unlock_lucky_wheel.h"
#include "features/pass/popup_master_pass.h"
#include "features/pass/popup_master_pass_purchase.h"
#include "features/race/popup_level_race.h"
#include "features/race/popup_race_finished.h"
#include "features/treasure_island/popup_island.h"
#include "flow/common/popup_loading.h"
#include "flow/common/popup_rating.h"
#include "flow/end_screens/screen_level_lose.h"
#include "flow/end_screens/screen_level_win.h"
#include "flow/end_screens/screen_level_win_daily_challenge.h"
#include "flow/end_screens/screen_new_end_game.h"
#include "flow/home/screen_decoration.h"
#include "flow/level_start/popup_start_level.h"
#include "flow/rewards/popup_get_reward.h"
#include "flow/rewards/popup_milestone_reward.h"
#include "flow/saga_map/screen_map_saga.h"
#include "flow/settings/popup_setting.h"
#include "flow/settings/popup_setting_small.h"
#include "shop/midgame/popup_mid_game.h"
#include "shop/midgame/popup_midgame_segment.h"
#include "shop/offers/offer_popups.h"
#include "shop/piggy_bank/popup_piggy_bank.h"
#include "shop/purchase/popup_purchased.h"
#include "shop/storefront/popup_shop.h"
#include "ui/effects/popup_transition.h"
#include "ui/framework/ui_root.h"

namespace Qelv {
namespace {

// Expects `popups` to carry a Popups component, which receives the two start popups. The end
// screens are all built here, and nothing in this function chooses which of them a level will
// show.
void AddLevelFlowScreens(Node& screens, Node& popups) {
    AddScreen<ScreenNewEndGame>(screens);
    AddScreen<ScreenNewEndGameV2>(screens);
    AddScreen<ScreenLevelWin>(screens);
    AddScreen<ScreenLevelWinDailyChallenge>(screens);
    AddScreen<ScreenLevelLose>(screens);
    // One class makes both start popups, told apart by their name and by the last argument: false
    // for the normal one, true for the other. As their type is the same, a search by type couldn't
    // tell which is which, so each is kept in its own field.
    popups.Get<Popups>().PopupStartLevelNormal = AddScreen<PopupStartLevel>(popups, "PopupStartLevelNormal", false);
    popups.Get<Popups>().PopupStartLevelLive = AddScreen<PopupStartLevel>(popups, "PopupStartLevelLive", true);
    AddScreen<PopupGetReward>(popups);
    AddScreen<PopupMilestoneReward>(popups);
    AddScreen<PopupSetting>(popups);
    AddScreen<PopupSettingComboRocket>(popups);
    AddScreen<PopupSettingSmall>(popups);
    AddScreen<PopupSettingSmallComboRocket>(popups);
    AddScreen<PopupRating>(popups);
    AddScreen<PopupLoading>(popups);
    // Last of its group, so it covers the start, reward, settings, rating and loading popups, but
    // lies under those that the later groups add.
    AddScreen<PopupTransition>(popups);
}

void AddHomeScreens(Node& screens, Node& popups) {
    // The level's end screens are in `screens` by now, so the two added here lie above them, with
    // ScreenMapSaga on top.
    AddScreen<ScreenDecoration>(screens);
    AddScreen<ScreenMapSaga>(screens);
    AddScreen<PopupOutOfLive>(popups);
    AddScreen<PopupGetMoreHammer>(popups);
    AddScreen<PopupUnlockDecoration>(popups);
    AddScreen<PopupCollection>(popups);
    // Added after PopupCollection so that it covers it when both are open. The same holds further
    // down for PopupMasterPassPurchase over PopupMasterPass: swapping such a pair would hide the
    // second popup behind the first.
    AddScreen<PopupCollectionCardOpen>(popups);
    AddScreen<PopupLuckyWheel>(popups);
    AddScreen<PopupUnlockLuckyWheel>(popups);
    AddScreen<PopupDailyChallenge>(popups);
    AddScreen<DailyTask::PopupDailyTaskMainView>(popups);
    AddScreen<PopupDailyReward>(popups);
    AddScreen<PopupDailyRewardV2>(popups);
    AddScreen<PopupIsland>(popups);
    AddScreen<PopupLevelRace>(popups);
    AddScreen<PopupRaceFinished>(popups);
    AddScreen<PopupMasterPass>(popups);
    AddScreen<PopupMasterPassPurchase>(popups);
    AddScreen<PopUpEndlessTreasure>(popups);
}

void AddLeaderboardPopups(Node& popups) {
    AddScreen<FakeLeaderboard::PopupFakeLeaderboard>(popups);
    AddScreen<FakeLeaderboard::PopupFakeLeaderboardV2>(popups);
    AddScreen<FakeLeaderboard::PopupFakeLeaderboardResult>(popups);
    AddScreen<FakeLeaderboard::PopupPlayLeaderboard>(popups);
    // Comes last so that a profile shows over whichever leaderboard popup is open.
    AddScreen<FakeLeaderboard::PopupFakeLeaderboardUserProfile>(popups);
}

// Called last by BuildScreens, so these lie over the popups of the other groups. PopupShop, for
// instance, covers PopupOutOfLive if both are open.
void AddShopPopups(Node& popups) {
    AddScreen<PopupShop>(popups);
    AddScreen<PopupIAPOffer>(popups);
    AddScreen<PopupDailyBundles>(popups);
    AddScreen<PopupNoAds>(popups);
    AddScreen<PopupPiggyBank>(popups);
    // Lies above the shop, the offers and the piggy bank, and below the two midgame popups that
    // follow.
    AddScreen<PopupPurchased>(popups);
    AddScreen<PopupMidgameSegment>(popups);
    AddScreen<PopupMidGame>(popups);
}

}  // namespace

void BuildScreens(Node& screens, Node& popups) {
    // The modes add to both parents in the order of their table, before any shared view, so their
    // own views end up underneath.
    for (const GameModeEntry& mode : GameModes()) mode.addScreens(screens, popups);
    AddLevelFlowScreens(screens, popups);
    AddHomeScreens(screens, popups);
    AddLeaderboardPopups(popups);
    AddShopPopups(popups);
}

}  // namespace Qelv
