/*
 * Builds the analytics events of a goods-sort level. Each event struct carries at most the few
 * values its sender fills in, and Build() reads the rest live from the player, the board and the
 * feature state, so the moment of the call decides what is reported. The helpers at the top turn
 * helper types into codes, read the per-level counters, and work out totals that a win is about to
 * change.
 */
#include "modes/goods_sort/tracking/goods_sort_events.h"

#include "features/pass/master_pass_controller.h"
#include "features/pass/master_pass_data_save.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "tracking/event_parts.h"

namespace Qelv::TrackingEvent {
namespace {

using AddType = LevelTrackingData::AddType;

int CountInLevel(HelperType helper, AddType addType) {
    return Player().GetLevelTrackingDataAuto().GetData(helper, addType);
}

int ContinueCode(HelperType helper) {
    using enum HelperType;
    // A helper not named here falls through to 1, so a new kind of continue needs its own code to
    // be told apart.
    return helper == StuffAddTime ? 2 : helper == StuffFreeze ? 3 : helper == GoodSortUnlockShelf ? 4 : 1;
}

/// The event goes out before the won level's deposit is made.
int PiggyGoldAfterLevel() {
    const auto* bank = Controllers::Find<PiggyBankController>();
    // Without a win, or with the bank missing or locked, no deposit is counted and the stored
    // coins go out as they are.
    if (!Board().IsWin() || !bank || !bank->IsUnlock()) return Player().piggyBankCoin;
    const PiggyBankConfig& config = *Shared::Config().piggyBankConfig;
    // With 480 coins, 50 a level and a capacity of 500, a win reports 500 and not 530.
    return std::clamp(Player().piggyBankCoin + config.goldPiggyPerlevel, 0, config.Capacity());
}

/// The event goes out before the win screen gives the level's key.
int PassKeysAfterLevel() {
    MasterPassDataSave& pass = Shared::MasterPassController().dataSave();
    if (!Board().IsWin()) return pass.numMasterPassTotal;
    return pass.isJoin && pass.numPendingOpenEvent <= 0 ? pass.numMasterPassTotal + 1 : 0;
}

}  // namespace

AnalyticEvent SSM_StartLevel::Build() const {
    return Level("ssm_start_level").Add("stuff_level", Player().levelTracking).Add("current_gold", Player().gold);
}

// A win sends 0 as lose_type whatever the sender left in the field, and a loss sends 0 as
// win_streak.
AnalyticEvent SSM_GameOver::Build() const {
    return LevelAndGold("game_over")
        .Add("lose_type", result ? 0 : lose_type)
        .Add("complete_percentage", Board().CompletePercentage())
        .Add("auto_hint", Board().HintsUsed())
        .Add("gold_earned", Board().GoldEarn())
        .Add("current_hammer", Player().currentHammer)
        .Add("time_ingame", time_ingame)
        .Add("win_streak", result ? Player().winStreak : 0);
}

// The values for AddIf are worked out before its flag is looked at, so PiggyGoldAfterLevel runs
// even when there is no piggy bank and must cope with finding none.
AnalyticEvent SSM_GameOverOutGame::Build() const {
    return Level("game_over_outgame")
        .Add("in_event", Player().islandIsJoinedEvent)
        .Add(Segments())
        .AddIf(State().isHavePiggyBank, "total_piggy_gold", PiggyGoldAfterLevel())
        .Add(Lives())
        .AddIf(State().isHaveLeaderboard, "current_rank", current_rank)
        .AddIf(State().isHaveLeaderboard, "join_times", Player().joinTournamentTime)
        .AddIf(State().isHaveMasterPass, "total_passkey", PassKeysAfterLevel())
        .AddIf(State().isHaveLevelRace, "in_level_race", IsInRace());
}

AnalyticEvent SSM_RA_Unlock::Build() const {
    return Level("ssm_ra_unlock").Add("level", Player().sagaMapLevel);
}

AnalyticEvent SSM_RewardAdsContinue::Build() const {
    return LevelAndGold("ra_continue")
        .Add("type", ContinueCode(helperType))
        .Add("is_continue", is_continue)
        .Add("continue_count", CountInLevel(helperType, AddType::Continue))
        .Add("complete_percentage", BoardPercent());
}

// helper_count is read as the event is built, so it includes this use only if the sender has
// already counted it.
AnalyticEvent SSM_UseHelper::Build() const {
    return LevelAndGold("use_helper")
        .Add("helper", HelperCode(helperType))
        .Add("helper_count", CountInLevel(helperType, AddType::useHelper))
        .Add("complete_percentage", BoardPercent())
        .Add("win_streak", Player().winStreak)
        .Add("in_event", Player().islandIsJoinedEvent);
}

AnalyticEvent SSM_RewardAdsHelper::Build() const {
    return LevelAndGold("ra_helper")
        .Add("helper", HelperCode(helperType))
        .Add("helper_count", CountInLevel(helperType, AddType::getHelperByRA))
        .Add("complete_percentage", BoardPercent());
}

AnalyticEvent emptyshelf_unlock::Build() const {
    return Level("emptyshelf_unlock")
        .Add("complete_percentage", BoardPercent())
        .Add("use_count", Board().ShelvesUnlocked())
        .Add("is_ra", is_ra);
}

}  // namespace Qelv::TrackingEvent
