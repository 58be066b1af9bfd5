/*
 * Checks the analytics events against a fixed table, so that a changed event name, key or key
 * order fails a test. Each table row builds an event with default fields and pairs it with the
 * name and keys expected of it. The keys of some events depend on the shared game flags, so the
 * flags have to be set before the table is made. A second test puts the player, the config and the
 * current screen into known states and looks for fragments in the JSON of freshly built events.
 */
#include "core/core.h"
#include "modes/game_play_group.h"
#include "modes/goods_sort/tracking/goods_sort_events.h"
#include "play/play_test.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "tracking/ad_events.h"
#include "tracking/contest_events.h"
#include "tracking/daily_events.h"
#include "tracking/economy_events.h"
#include "tracking/home_events.h"
#include "tracking/level_events.h"
#include "tracking/shop_events.h"
#include "tracking/side_mode_events.h"
#include "ui/framework/ui_group.h"

namespace Qelv::TrackingEvent {
namespace {

using TrackingCatalogue = PlayTest;

// Holds the event already built, not its type, so events of many types fit into one vector and one
// loop can check them. Row fills the fields by position and the test unpacks them the same way.
struct Expected {
    AnalyticEvent event;
    // The keys form one string with single spaces between them, in the order of the event's
    // entries. An empty string stands for an event without parameters, as in the
    // bm_reward_ads_retry row.
    std::string name, keys;
};

// The event type has to be written out at each call, because no argument mentions it and the
// compiler can't deduce it. A type fits only if empty braces can create it.
template <class Event>
Expected Row(const char* name, const char* keys) {
    // Build runs here, while the table is being made, and not in the loop that compares. The keys
    // follow the game flags as they stand at that moment; a flag changed later does not alter an
    // existing row.
    return {Event{}.Build(), name, keys};
}

// Writes the keys in the form that the table uses. Entries named level and then current_gold give
// "level current_gold", so a plain string comparison catches a missing key, an extra key and two
// keys that changed places. Values are not looked at.
std::string KeysOf(const AnalyticEvent& event) {
    std::string keys;
    // Only the first key finds the string still empty, so it gets no space in front. The
    // parentheses are needed because + binds tighter than ?:, and without them each pass would add
    // an empty string and the result would stay empty.
    for (const auto& entry : event.GetParams().Entries()) keys += (keys.empty() ? "" : " ") + entry.first;
    return keys;
}

/// What the dashboards are built on, misspellings included. In goods sort, with lives, leaderboard and piggy bank on.
std::vector<Expected> Catalogue() {
    // clang-format off
    return {
        Row<PlayLevelFirstTime>("play_level_first_time", "level"),
        Row<PlayLevel>("play_level", "level"),
        Row<sagamap_replay>("sagamap_replay", "level current_gold replay_level"),
        Row<CompleteStepTutorial>("complete_step_tutorial", "level step_id"),
        Row<ClickBtnSettings>("click_btn_settings", "level"),
        Row<ClickBtnSetting>("menu_interaction", "level current_gold button_pressed is_cancel current_lives"),
        Row<ClickBtnReplaySettings>("click_btn_replay_settings", "level current_gold stuff_level"),
        Row<ClickBtnReplayLose>("click_btn_replay_lose", "level current_gold stuff_level"),
        Row<ClickBtnNext>("click_btn_next", "level current_gold"),
        Row<ClickBtnMap>("click_button_map", "level current_gold position"),
        Row<ClickBtnMapWin>("click_btn_map_win", "level"),
        Row<GetX2GoldReward>("get_endgame_reward", "level current_gold star total_star"),
        Row<Game_over_interaction>("game_over_interaction", "level current_gold result button_pressed"),
        Row<ClickBtnLevelMap>("click_btn_level_map", "level level_choose"),
        Row<ClickBtnPlayMap>("click_btn_play_map", "level"),
        Row<ClickBtnCollectMilestone>("click_btn_collect_milestone", "level"),
        Row<ClickBtnSkipMilestone>("click_btn_skip_milestone", "level"),
        Row<sagamap_reward>("sagamap_reward", "level current_gold is_ra hint_count freeze_count"),
        Row<ShowMidgame>("show_midgame", "level current_gold"),
        Row<ClickBtnClaimMidGame>("click_btn_claim", "level"),
        Row<ClickBtnLetPlay>("click_btn_let_play", "level"),
        Row<ShowRewardAdsBlindModeReveal>("reward_ads_reveal", "level"),
        Row<ClickBtnRetry>("click_btn_retry", "level"),
        Row<ClickBtnMapSettings>("click_btn_map_settings", "level"),
        Row<ClickBtnMapLose>("click_btn_map_lose", "level"),
        Row<SSM_StartLevel>("ssm_start_level", "level stuff_level current_gold"),
        Row<SSM_GameOver>("game_over",
            "level current_gold lose_type complete_percentage auto_hint gold_earned current_hammer time_ingame "
            "win_streak"),
        Row<SSM_GameOverOutGame>("game_over_outgame",
            "level in_event current_segment last_segment total_piggy_gold current_lives current_rank join_times "
            "total_passkey in_level_race"),
        Row<SSM_RA_Unlock>("ssm_ra_unlock", "level"),
        Row<SSM_RewardAdsContinue>("ra_continue",
            "level current_gold type is_continue continue_count complete_percentage"),
        Row<SSM_UseHelper>("use_helper",
            "level current_gold helper helper_count complete_percentage win_streak in_event"),
        Row<SSM_RewardAdsHelper>("ra_helper", "level current_gold helper helper_count complete_percentage"),
        Row<SSM_RewardAdsUnlockStuffContainer>("ra_unlock_shelf", "level current_gold"),
        Row<emptyshelf_unlock>("emptyshelf_unlock", "level complete_percentage use_count is_ra"),
        Row<SSM_RewardAdsGetX2Gold>("ssm_ra_getx2_gold", "level current_gold gold_earn"),
        Row<ra_x3gold>("ra_x3gold", "level current_gold gold_earn mult"),
        Row<SSM_PlaySpecial>("ssm_play_special", "level current_gold is_play"),
        Row<reward_ads_general>("reward_ads_general",
            "level current_gold position win_streak in_event current_segment last_segment in_level_race"),
        Row<inter_ads_general>("inter_ads_general", "level current_gold position current_segment last_segment"),
        Row<sfa_adsbreak>("sfa_adsbreak", "level is_ingame total_shown"),
        Row<GoldIn>("gold_in", "level current_gold action amount is_ra"),
        Row<gold_in_origin>("gold_in_origin", "level current_gold action amount"),
        Row<gold_in_sra>("gold_in_sra", "level current_gold action amount"),
        Row<gold_in_iap>("gold_in_iap", "level current_gold action amount"),
        Row<GoldOut>("gold_out", "level current_gold action amount"),
        Row<item_in_origin>("item_in_origin", "level item action amount current_amount"),
        Row<item_in_ra>("item_in_ra", "level item action amount current_amount"),
        Row<item_in_iap>("item_in_iap", "level item action amount current_amount"),
        Row<item_out>("item_out", "level item current_amount"),
        Row<GoldHelper>("gold_helper", "level helper complete_percentage current_gold"),
        Row<GoldBooster>("gold_booster", "level booster complete_percentage current_gold"),
        Row<RABooster>("ra_booster", "level booster x2gold addtime superwand"),
        Row<UseBooster>("use_booster", "level is_x2gold is_addtime is_superwand x2gold addtime superwand"),
        Row<UserResources>("user_resources", "level gold hint clean freeze rocket"),
        Row<NoAdsOpen>("no_ads_open", "level position is_user purchase_times"),
        Row<NoAdsPurchase>("no_ads_purchase", "level is_success bundle position purchase_times"),
        Row<IapPurchase>("iap_purchase", "level purchase_id isrestore"),
        Row<ShopOpen>("shop_open", "level position"),
        Row<IapInteract>("iap_interact",
            "level purchase_id position is_success gold hint clean freeze rocket x2gold addtime superwand "
            "purchase_times current_segment last_segment"),
        Row<OfferPopupShow>("offer_popup_show", "level purchase_id is_user"),
        Row<PurchaseSuccess>("purchase_success",
            "level purchase_id gold hint clean freeze rocket x2gold addTime superwand purchase_times in_event"),
        Row<piggy_bank_open>("piggy_bank_open", "level current_piggy_gold"),
        Row<piggy_bank_purchase>("piggy_bank_purchase", "level current_piggy_gold is_success purchase_times"),
        Row<OfferPopupClickBuy>("offer_popup_click_buy", "level purchase_id is_success"),
        Row<ShowRewardAddGoldInShop>("reward_ads_gold", "level current_gold"),
        Row<ClickBtnRoll>("click_btn_roll", "level current_gold category"),
        Row<ClickBtnBackInShop>("click_btn_back", "level current_gold"),
        Row<ClickBtnShop>("click_btn_shop", "level current_gold"),
        Row<ClickBtnClaim>("click_btn_claim", "level current_gold item category"),
        Row<ShopUseItem>("shop_equip_items", "level current_gold item category"),
        Row<ClickButtonBuild>("click_btn_build", "level scene total_hammer"),
        Row<ClickButtonBuildItem>("click_btn_build_item", "level is_build scene total_hammer item_id item_level"),
        Row<GetMorePopupInteract>("getmore_popup_interact", "level scene action"),
        Row<DecorReward>("decor_reward",
            "level scene is_getx2 gold hint freeze clean rocket x2gold addtime superwand is_unlimited_lives"),
        Row<lives_popup>("lives_popup", "level current_lives addlives_type"),
        Row<NotifSent>("notif_sent", "level noti_id"),
        Row<NotifOpen>("notif_opened", "level noti_id"),
        Row<ClickBtnDaily>("click_btn_daily", "level"),
        Row<ResultDailyChallenges>("result_daily_challenges", "level_id total_compeleted game_result time"),
        Row<CloseDailyChallenges>("close_daily_challenges", "level_id total_compeleted time"),
        Row<DailyChallengePlay>("dc_play", "level challenge_id completed_days is_oldday price"),
        Row<DailyChallengeGameOver>("dc_gameover",
            "level challenge_id result lose_type complete_percentage time time_ingame current_gold completed_days"),
        Row<DailyChallengeRA>("dc_ra", "level challenge_id position"),
        Row<DailyChallengeFA>("dc_fa", "level challenge_id position"),
        Row<DailyChallangeRAHelper>("dc_ra_helper", "level challenge_id helper complete_percentage"),
        Row<DailyRewardOpen>("daily_reward_open", "level"),
        Row<DailyRewardClaim>("daily_reward_claim", "level is_RA is_x2 tracking_id"),
        Row<DailyRewardV2Claim>("daily_rewardv2_claim", "level is_RA tracking_id"),
        Row<dailyquest_generate>("dailyquest_generate", "level quest_id1 quest_id2 quest_id3 quest_id4"),
        Row<dailyquest_quest_complete>("dailyquest_quest_complete", "level quest_id level_count"),
        Row<dailyquest_all_complete>("dailyquest_all_complete", "level is_x2 complete_count"),
        Row<luckywheel_reward>("luckywheel_reward", "level is_ra reward"),
        Row<collection_claim>("collection_claim", "level action card_id"),
        Row<collection_album_complete>("collection_album_complete", "level album isra"),
        Row<ClickBtnPlayDaily>("click_btn_play_daily", "level_id total_compeleted level"),
        Row<LuckyWheelOpen>("lw_open", "level"),
        Row<LuckyWheelSpin>("lw_spin", "level wheel_level is_ra"),
        Row<LuckyWheelClaim>("lw_claim", "level wheel_level reward_name reward_quantity reward_total"),
        Row<LuckyWheelClaimPack>("lw_claim_pack",
            "level wheel_level undo_quantity undo_total shuffle_quantity shuffle_total hint_quantity hint_total"),
        Row<LeaderboardClickBtn>("click_btn_leaderboard", "level"),
        Row<LeaderboardOpen>("ldb_open", "level rank cup"),
        Row<LeaderboardClickTopPlayer>("ldb_top_players", "level rank"),
        Row<LdbTournament>("ldb_tournament", "level cup rank join_times"),
        Row<LdbTournamentReward>("ldb_tournament_reward", "level rank join_times is_ra"),
        Row<masterpass_start>("masterpass_start", "level join_times"),
        Row<masterpass_claim>("masterpass_claim", "level pass_level is_passgift"),
        Row<masterpass_purchase>("masterpass_purchase", "level pass_level is_ultimate purchase_times"),
        Row<masterpass_end>("masterpass_end", "level pass_level join_times is_purchase"),
        Row<level_race_join>("level_race_join", "level is_join event_join_count event_win_count"),
        Row<level_race_gameover>("level_race_gameover", "level result rank event_win_count"),
        Row<level_race_complete>("level_race_complete", "level x2_reward event_win_count"),
        Row<treasure_island_join>("treasure_island_join", "level event_join_count event_win_count"),
        Row<treasure_island_gameover>("treasure_island_gameover", "level result win_streak_event event_win_count"),
        Row<treasure_island_complete>("treasure_island_complete", "level gold_earn x2_reward event_win_count"),
        Row<endlesstreasure_open>("endlesstreasure_open", "level last_buy"),
        Row<LeaderboardWeeklyResult>("ldb_weekly_result", "level star rank week month year"),
        Row<LeaderboardWeeklyReward>("ldb_weekly_reward",
            "level rank gold undo_count hint_count suffles_count return_count picture_count"),
        Row<LeaderboardMonthResult>("ldb_monthly_result", "level picture_count month year"),
        Row<LeaderboardMonthReward>("ldb_monthly_reward",
            "level gold undo_count hint_count suffles_count return_count"),
        Row<ClickBtnReplay>("click_btn_replay", "level"),
        Row<ClickAddSlotBtn>("click_btn_add_slot", "level"),
        Row<ClickBtnUndo>("click_btn_undo", "level current_gold stuff_level"),
        Row<ClickBtnHint>("click_btn_hint", "level current_gold stuff_level"),
        Row<ClickBtnShuffle>("click_btn_shuffle", "level current_gold stuff_level"),
        Row<RewardAdsUndo>("reward_ads_undo", "level current_gold stuff_level"),
        Row<RewardAdsHint>("reward_ads_hint", "level current_gold stuff_level"),
        Row<RewardAdsShuffle>("reward_ads_shuffle", "level current_gold stuff_level"),
        Row<ClickBtnReturnTiles>("click_btn_return_tiles", "level is_reward_ads helper_use_count"),
        Row<RewardAdsContinue>("reward_ads_continue", "level current_gold stuff_level"),
        Row<BalloonModePlay>("bm_play", "level"),
        Row<BalloonModeLater>("bm_later", "level"),
        Row<BalloonModeGameOver>("bm_game_over", "result complete_percentage time current_gold star total_star current_lives"),
        Row<BalloonModeRewardAdsContinue>("bm_reward_ads_continue", "type is_continue continue_count complete_percentage"),
        Row<BalloonModeUseHelper>("bm_use_helper", "helper helper_count"),
        Row<BalloonModeRAHelper>("bm_ra_helper", "helper helper_count"),
        Row<BalloonModeRAGetx2Gold>("bm_ra_getx2_gold", "current_gold star total_star"),
        Row<BalloonModeRARetry>("bm_reward_ads_retry", ""),
        Row<GameOver>("game_over", "level time session_count result star total_star current_lives"),
    };
    // clang-format on
}

// Checks the table with the optional features on, then turns them off and checks that the keys
// tied to them disappear. The mode stays the same throughout, so the flags alone account for the
// shorter lists.
TEST_F(TrackingCatalogue, EveryEventHasItsNameAndItsKeysInOrder) {
    Start();
    Game& flags = Shared::Game();
    flags.gameMode = GameMode::Stuff;
    // The assignments run from right to left, so one true reaches all four flags. Together with
    // the master pass flag below they make game_over_outgame carry six more keys:
    // total_piggy_gold, current_lives, current_rank, join_times, total_passkey and in_level_race.
    flags.isHaveLive = flags.isHaveLeaderboard = flags.isHavePiggyBank = flags.isHaveLevelRace = true;
    flags.isHaveMasterPass = true;
    for (const auto& [event, name, keys] : Catalogue()) {
        EXPECT_EQ(event.Name(), name);
        // The name is added to the message because many rows expect the same keys, for example
        // just level, and the two key strings alone would not tell which event failed.
        EXPECT_EQ(KeysOf(event), keys) << name;
    }

    flags.isHaveLive = flags.isHaveLeaderboard = flags.isHavePiggyBank = flags.isHaveLevelRace = false;
    flags.isHaveMasterPass = false;
    // A new event has to be built here, since the one in the table was made while the flags were
    // on. Four of its ten keys are left, still in their old order.
    EXPECT_EQ(KeysOf(SSM_GameOverOutGame{}.Build()), "level in_event current_segment last_segment");
    EXPECT_EQ(KeysOf(GetX2GoldReward{}.Build()), "level current_gold");
}

// Covers values that the caller does not pass, or passes in a form that the event corrects.
// Changes to the shared player add up from step to step, so a new step can't count on a fresh
// player.
TEST_F(TrackingCatalogue, DerivedValuesAreWorkedOutAtThePush) {
    Start();
    // Generic, because the calls hand over different event types. The text may sit anywhere in the
    // JSON, so a part with several neighbouring pairs also fixes their order, and a part that ends
    // in a comma fixes the end of a number.
    const auto expect = [](const auto& event, const char* part) {
        EXPECT_THAT(event.Build().GetParams().ToJson(), testing::HasSubstr(part));
    };
    PlayerSecret& player = Shared::PlayerData();
    // With nothing but NA recorded, current and last segment both read Nonpay; neither key is left
    // out or empty.
    player.segmentsHistories = {{SegmentType::NA}};
    expect(inter_ads_general{}, R"("current_segment":"Nonpay","last_segment":"Nonpay")");
    // The later of the two entries is reported as current and the earlier one as last, so the
    // expected text lists them in the opposite order to this line.
    player.segmentsHistories = {{SegmentType::Highpay, SegmentType::LowPay}};
    expect(inter_ads_general{}, R"("current_segment":"LowPay","last_segment":"Highpay")");

    // The streak must not be zero here: the loss below has to report 0 although the player was
    // given 4, which a streak of 0 could not show.
    player.winStreak = 4;
    expect(SSM_GameOver{.result = true, .lose_type = 2}, R"("lose_type":0)");
    expect(SSM_GameOver{.result = false}, R"("win_streak":0)");
    // 0.999 becomes 99, not 100: the fraction is cut off after the scaling to percent, so this
    // unfinished level is not reported as complete. The comma in the expected text rules out 99.9.
    expect(GoldHelper{.complete_percentage = 0.999f}, R"("complete_percentage":99,)");

    // The shared reward popup names no counts of its own, so these are the player's stocks.
    player.numHintStuff = 7;
    player.numFreezeStuff = 2;
    expect(DecorReward{}, R"("hint":7,"freeze":2,)");

    // Records one continue for this helper before the event is made. The event below receives only
    // the helper and the 2, so its continue_count of 1 has to come from the player's record.
    player.AddLevelTrackingDataAuto(HelperType::StuffAddTime, PlayerSecret::AddType::Continue);
    expect(SSM_RewardAdsContinue{HelperType::StuffAddTime, 2}, R"("type":2,"is_continue":2,"continue_count":1)");

    // A win's deposit is reported before the bank has it, and never beyond the brim.
    const PiggyBankConfig& bank = *Shared::Config().piggyBankConfig;
    // total_piggy_gold is among the keys that vanish when the feature flags are off, so the flag
    // has to be on before the event is built.
    Shared::Game().isHavePiggyBank = true;
    player.bestLevelStuff = bank.unlockLevel;
    // One coin below the brim leaves room for a deposit of one, so a larger deposit shows whether
    // the sum is capped. With a capacity of 1000, the two checks would expect 999 and then 1000.
    player.piggyBankCoin = bank.Capacity() - 1;
    // Away from the win screen the stored amount is reported as it is. The formatted string is a
    // temporary, but it lives until the whole call has ended, so the pointer from c_str stays
    // valid.
    expect(SSM_GameOverOutGame{}, fmt::format(R"("total_piggy_gold":{})", bank.Capacity() - 1).c_str());
    // Only the current screen changes between the two checks. The stored coins stay at capacity
    // minus one, so the higher figure below is worked out for the event.
    Shared::GamePlay().GameState = Shared::UI().FindScreen("ScreenLevelWin");
    expect(SSM_GameOverOutGame{}, fmt::format(R"("total_piggy_gold":{})", bank.Capacity()).c_str());
}

}  // namespace
}  // namespace Qelv::TrackingEvent
