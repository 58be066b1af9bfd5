/*
 * Works out what a won level pays, keeps it as a debt and pays it out in parts. OfLevelJustWon
 * builds the reward from the flags and the board, RecordOwed merges it into the one optional debt,
 * and TakeOwed empties that debt into the caller's hands. PayLeftOwed runs taking, paying and
 * saving in one go, while the single Pay functions leave the save to their caller.
 */
#include "flow/end_screens/win_reward.h"

#include "core/core.h"
#include "core/level/level_in_play.h"
#include "core/utils/math_helper.h"
#include "features/daily_quests/daily_tasks_config.h"
#include "features/endless_treasure/endless_treasure_controller.h"
#include "features/pass/master_pass_controller.h"
#include "features/race/race_controller.h"
#include "modes/game_play_group.h"
#include "shop/piggy_bank/piggy_bank_controller.h"

namespace Qelv::WinRewards {

bool IsTileTutorialWin() {
    const auto* board = Pool::Find<LevelInPlay>();
    const bool isDailyChallenge = board && board->IsDailyChallengeDay();
    return Shared::GamePlay().isTutorialLevel && Shared::Game().gameMode != GameMode::Stuff && !isDailyChallenge;
}

WinReward OfLevelJustWon() {
    const Game& game = Shared::Game();
    const GamePlayGroup& gamePlay = Shared::GamePlay();
    const GameMode mode = game.gameMode;
    const bool isGoodsSort = mode == GameMode::Stuff;
    const auto* board = Pool::Find<LevelInPlay>();
    const bool isDailyChallenge = board && board->IsDailyChallengeDay();

    WinReward reward;
    // The other modes have set their gold by now.
    const int gold = isGoodsSort ? (board ? board->GoldEarn() : 0) : game.goldReward;
    // Goods sort needs only a positive amount and ignores isHaveEndGameReward. The other modes
    // need that flag and a level of at least 0.
    const bool isActive = isGoodsSort ? gold > 0 : game.isHaveEndGameReward && Shared::PlayerData().level >= 0;
    if (isActive && !IsTileTutorialWin()) reward.gold = gold;
    reward.goldAction = isGoodsSort ? "endgame" : isDailyChallenge ? "dailychallenge" : "";
    // A replayed level builds nothing.
    if (game.isHaveDecoration && isGoodsSort && !gamePlay.hasWon) reward.hammers = 1;
    if (isGoodsSort && Shared::PiggyBankController().IsUnlock()) {
        reward.piggyCoins = Shared::Config().piggyBankConfig->goldPiggyPerlevel;
    }
    if (game.IsHaveLuckyWheelStuff() && board) reward.wheelPoints = board->LuckyWheelPoints();
    // The tutorial can be replayed from the settings at will, so its win counts towards no quest, race or pass.
    if (!gamePlay.isTutorialLevel) {
        reward.eventWins = 1;
        reward.treasureWins = isGoodsSort ? 1 : 0;
    }
    return reward;
}

void RecordOwed(const WinReward& reward) {
    std::optional<WinReward>& owed = Shared::OwedPayments().winReward;
    // A first debt is stored as it is and a later one is added to it, so a win still unpaid is not
    // overwritten.
    owed ? owed->Add(reward) : void(owed = reward);
}

WinReward TakeOwed() {
    // Reading and clearing are one step, so a second call gets a default WinReward and not the
    // same debt again.
    return std::exchange(Shared::OwedPayments().winReward, std::nullopt).value_or(WinReward{});
}

void PayLeftOwed() {
    if (!Shared::OwedPayments().winReward) return;
    const WinReward reward = TakeOwed();
    Log::Info(fmt::format("Paying a won level's reward left owed: {}", ToJson(reward)));
    PayGold(reward);
    PayHammers(reward);
    PayPiggyCoins(reward);
    PayWheelPoints(reward);
    PayEventWins(reward);
    // Raised after the last part, so that this save holds the cleared debt together with
    // everything paid for it.
    RaiseEvent(EventList::SAVE_DATA);
}

void PayGold(const WinReward& reward) {
    // OfLevelJustWon fills in goldAction even when no gold is due, so the amount decides here.
    if (reward.gold != 0) Shared::PlayerData().AddGold(reward.gold, reward.goldAction);
}

void PayHammers(const WinReward& reward) {
    PlayerSecret& player = Shared::PlayerData();
    player.currentHammer = MathHelper::SaturatingAdd(player.currentHammer, reward.hammers);
}

void PayPiggyCoins(const WinReward& reward) {
    if (reward.piggyCoins == 0) return;
    PlayerSecret& player = Shared::PlayerData();
    player.piggyBankCoinTotal = MathHelper::SaturatingAdd(player.piggyBankCoinTotal, reward.piggyCoins);
    // The total takes the full amount, but the bank itself stops at its capacity. With 95 coins, a
    // capacity of 100 and 10 to add, the total grows by 10 and the bank by 5.
    player.piggyBankCoin = std::min(MathHelper::SaturatingAdd(player.piggyBankCoin, reward.piggyCoins),
                                    Shared::Config().piggyBankConfig->Capacity());
}

void PayWheelPoints(const WinReward& reward) {
    PlayerSecret& player = Shared::PlayerData();
    player.luckyWheelItemEatCount = MathHelper::SaturatingAdd(player.luckyWheelItemEatCount, reward.wheelPoints);
    player.luckyWheelNewEarn = MathHelper::SaturatingAdd(player.luckyWheelNewEarn, reward.wheelPoints);
}

void PayEventWins(const WinReward& reward) {
    const Game& game = Shared::Game();
    // One round per win, because a merged debt can cover several: eventWins of 2 raises
    // UPDATE_TASK twice and calls each enabled controller twice.
    for (int win = 0; win < reward.eventWins; ++win) {
        RaiseEvent(EventList::DailyTask::UPDATE_TASK, {nullptr, DailyTask::DailyTaskType::WinLevel});
        if (game.isHaveMasterPass) Shared::MasterPassController().OnWinLevel();
        if (game.isHaveLevelRace) Shared::RaceController().OnWinGame();
    }
    // Counted apart from eventWins, as only goods-sort wins add to it. With the feature off the
    // loop makes no round.
    for (int win = 0; win < reward.treasureWins && game.isHaveEndlessTreasure; ++win) {
        Shared::EndlessTreasureController().OnWinGame();
    }
}

}  // namespace Qelv::WinRewards
