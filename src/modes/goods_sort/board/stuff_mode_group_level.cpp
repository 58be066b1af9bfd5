// The goods-sort board as the level in play: what the end screens, the header, the popups and the game-flow
// controller ask of a level, answered from the board's own state.

#include "core/core.h"
#include "modes/game_play_group.h"
#include "modes/goods_sort/board/stuff_empty_shelf_group.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/offers/popup_buy_more_item.h"
#include "modes/goods_sort/offers/popup_buy_shelf_empty.h"
#include "modes/goods_sort/offers/popup_buy_shelf_unlock.h"
#include "modes/goods_sort/offers/popup_out_of_slots.h"
#include "modes/goods_sort/offers/popup_out_of_time.h"
#include "modes/goods_sort/screens/screen_in_game_stuff_mode.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

// Lets code outside the board handle this level through general questions and commands. Most
// methods hold no state and pass the call on to the in-game screen, the offer popups or the shared
// game state. Both the ordinary stuff mode and the blind mode are played on this board, and the
// blind mode is what marks a daily challenge.
bool StuffModeGroup::PlaysMode(GameMode mode) const {
    return mode == GameMode::Stuff || mode == GameMode::BlindMode;
}

bool StuffModeGroup::IsDailyChallengeDay() const {
    return Shared::Game().gameMode == GameMode::BlindMode;
}

void StuffModeGroup::UseStartBooster(HelperType booster) {
    switch (booster) {
        case HelperType::Boosterx2Gold:
            return UseBoosterx2Gold();
        case HelperType::BoosterAddTime:
            return UseBoosterAddTime();
        case HelperType::BoosterSuperWand:
            return UseBoosterSuperWand({}, true, true);
        // Any other helper is only logged, and the level goes on without a booster.
        default:
            Log::Error("Not a booster of the start: " + std::string(EnumName(booster)));
    }
}

void StuffModeGroup::CheckGold() {
    UI().ScreenInGameStuffMode().CheckGold();
}

void StuffModeGroup::UpdateButtons() {
    UI().ScreenInGameStuffMode().UpdateAllButtons();
}

void StuffModeGroup::UpdateOfferGold() {
    // Each of these offers shows its own copy of the player's gold, so a change has to reach all
    // five.
    Popups& popups = UI().popups;
    popups.PopupOutOfSlots().UpdateGold();
    popups.PopupOutOfTime().UpdateGold();
    popups.PopupBuyMoreItem().UpdateGold();
    popups.PopupBuyShelfUnlock().UpdatePlayerGold();
    popups.PopupBuyShelfEmpty().UpdatePlayerGold();
}

void StuffModeGroup::LockButtons(bool isLocked) {
    // Looks the screen up in the pool and does nothing if there is none, so it can be called
    // before the screen exists.
    if (auto* screen = Pool::Find<ScreenInGameStuffMode>()) screen->LockAllButtons(isLocked);
}

Node& StuffModeGroup::GoldEarnTarget() {
    return UI().ScreenInGameStuffMode().objGoldEarn;
}

int StuffModeGroup::ShelvesUnlocked() const {
    return stuffEmptyShelfGroup->UnlockTime;
}

bool StuffModeGroup::IsWin() const {
    return GamePlay().IsWin();
}

int StuffModeGroup::TrackingId() const {
    return GamePlay().idLevelTracking;
}

void StuffModeGroup::ActiveCamera(bool isActive) {
    // Switches the whole camera node. ShowPraise reads the position and size of this same camera
    // to keep its words in view.
    mainCamera->node().SetActive(isActive);
}

}  // namespace Qelv
