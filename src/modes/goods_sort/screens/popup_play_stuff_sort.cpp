/*
 * Takes the player into the next goods-sort level without showing a popup: Show updates the player
 * data, then runs a transition, an ad and the event that starts the game, in that order.
 */
#include "modes/goods_sort/screens/popup_play_stuff_sort.h"

#include "ads/ads_controller.h"
#include "core/core.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "ui/effects/popup_transition.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

void PopupPlayStuffSort::Show(const Action& /*OnLaterClickEvent*/, bool isShowOnLevel) {
    PlayerSecret& player = PlayerData();
    player.isPopupStuffShowed = true;
    // levelStuff counts from zero: at 4 the player is about to play level 5.
    player.levelTracking = player.levelStuff + 1;
    UI().UpdateGold();
    UI().SetActiveGroupGold(false);
    // Nothing starts if the caller asks for that or the level has a gold amount set.
    if (isShowOnLevel || Config().stuffModeConfig->GetGoldByLevel(player.levelStuff + 1) > 0) return;

    const auto enter = [] {
        AdsController().ShowFullAdsWithTime(Game().timeDelayFullAds,
                                            [] { RaiseEvent(EventList::GamePlay::STUFF_NEW_GAME); });
    };
    UI().popups->PopupTransition().Show(enter);
}

void PopupPlayStuffSort::Hide() {
    BasePopup::Hide();
    UI().SetActiveGroupGold(false);
}

}  // namespace Qelv
