// Ways to get a game into a known state without playing all the way there.

#include "core/core.h"
#include "driver.h"
#include "shop/catalogue/shop_config.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

void Driver::AcceptConsent() {
    // The consent service answers within a few frames; until then there is neither a panel nor a game.
    WaitUntil([&] { return CanReach("btnAccept") || !Showing().empty(); }, 6);
    if (CanReach("btnAccept")) TapWhenReady("btnAccept");
    WaitUntil([&] { return !Showing().empty(); }, 1);
}

void Driver::SkipToLevel(int level) {
    AcceptConsent();
    PlayerSecret& player = Shared::PlayerData();
    player.levelStuff = player.bestLevelStuff = player.levelFirstTime = player.levelFirstTimeComplete = level - 1;
    player.levelTracking = player.sagaMapLevel = level;
    player.hasRated = true;
    player.isShowStuffDecoTut = player.isAutoShowGetMore = true;
    player.isShowTutBoosterx2Gold = player.isShowTutBoosterAddTime = player.isShowTutBoosterSuperWand = true;
    player.isShowDailyRewardTutorial = player.isShowDailyRewardRemindTutorial = true;
    Restart();
    Wait(2);
    // Offers greet a returning player one after another.
    // A tap on their close buttons would count towards the debug panel's corner gesture.
    while (CanReach("btnClose") && Shared::UI().IsShowPopups()) {
        Shared::UI().ListPopupShowing().back()->OnHideClick();
        Wait(1);
    }
    // Each later return home would bring the next one.
    for (const InappProduct& offer : Shared::Config().shopConfig().OffersAndDynamics()) {
        OrCreate(Shared::PlayerData().IAPPopupShowToday).push_back(offer.inappID);
    }
}

}  // namespace Qelv
