/*
 * Checks the piggy bank's tuning, tells whether the bank is unlocked and pays its coins out. The
 * payout settles the player's record first and refreshes the views afterwards, since they draw
 * from that record.
 */
#include "shop/piggy_bank/piggy_bank_controller.h"

#include "core/core.h"
#include "shop/catalogue/shop_config.h"
#include "shop/piggy_bank/piggy_bank_home_button.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

void PiggyBankConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, unlockLevel, goldPiggyPerlevel, goldPiggySteps);
    table.Limit(unlockLevel, AtLeast(1)).Limit(goldPiggyPerlevel, Above(0)).Limit(goldPiggySteps, Above(0));
}

void PiggyBankConfig::Validate() const {
    // The size comes first because OpenFrom and Capacity read elements 0 and 1. Two equal steps
    // pass.
    Require(goldPiggySteps.size() == 2, "goldPiggySteps", "must hold two steps");
    Require(OpenFrom() <= Capacity(), "goldPiggySteps", "must give the smaller first");
}

bool PiggyBankController::IsUnlock() const {
    // With an unlockLevel of 9, a bestLevelStuff of 8 is enough.
    return Game().isHavePiggyBank && PlayerData().bestLevelStuff >= Config().piggyBankConfig->unlockLevel - 1;
}

void PiggyBankController::ResetProcess() {
    PlayerSecret& player = PlayerData();
    // Reads and empties the bank in one step; the amount is still needed for the gold and the
    // event below.
    const int coins = std::exchange(player.piggyBankCoin, 0);
    player.piggyBankCoinTotal = 0;
    player.piggyBankShowFirstTime = false;
    player.AddGold(coins, "piggybank", false, true, Config().shopConfig().piggyPack.inappID);

    // With false the two zeros are ignored: each button reads the bank, which is empty by now.
    for (PiggyBankHomeButton& button : UI().screens->FindAllBelow<PiggyBankHomeButton>()) button.UpdateUI(false, 0, 0);
    UI().HideIfShowing<PopupPiggyBank>();
    RaiseEvent(EventList::GamePlay::FAKE_EFFECT_ADD_GOLD, {this, coins});
}

}  // namespace Qelv
