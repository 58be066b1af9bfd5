/*
 * Builds the widgets of the two continue offers and hands them to the popups' public fields.
 * BuildOffer makes what both have in common: the dialog, an empty offer page, the pages that warn
 * of the loss, the ways to pay and the button that uncovers the board. Each BuildView then fills
 * the returned page with its own picture and label.
 */
#include "modes/goods_sort/offers/offer_widgets.h"
#include "modes/goods_sort/offers/popup_out_of_slots.h"
#include "modes/goods_sort/offers/popup_out_of_time.h"
#include "shop/storefront/panel_offer.h"

namespace Qelv {
namespace {

/// Builds all but the offer's own page, which it returns empty.
kit::Box BuildOffer(PopupCountTime& popup, std::string title) {
    const auto dialog = kit::Dialog(popup, std::move(title));
    const auto page = StuffMode::AddPage(dialog, "panelOutOf");
    popup.panelOutOf = page;

    // The same warning pages serve PopupExitLevel, whose view copies them into fields of its own.
    const auto warnings = StuffMode::AddWarnings(dialog);
    popup.panelLive = warnings.life;
    popup.panelLiveType1 = warnings.lifeWording1;
    popup.panelLiveType2 = warnings.lifeWording2;
    popup.panelWinstreak = warnings.streak;
    popup.panelTreasureIsland = warnings.island;
    popup.panelLuckyWheel = warnings.wheel;
    popup.textGoldEarn = warnings.gold;
    popup.textGoldEarn2 = warnings.islandGold;
    popup.textLuckyWheelEarn = warnings.wheelPoints;
    // These two are easily swapped: textWinStreak takes the wins of the island run, and
    // textWinStreakNormal the length of the win streak.
    popup.textWinStreak = warnings.islandWins;
    popup.textWinStreakNormal = warnings.streakLength;

    const auto pay = StuffMode::AddPayWidgets(dialog, {"btnGold", "btnContinueGold", "btnContinue"});
    popup.btnGold = pay.wallet;
    popup.textGold = pay.walletText;
    popup.btnContinueGold = pay.goldButton;
    popup.textGoldContinue = pay.price;
    popup.btnContinue = pay.adButton;
    popup.panelOffer = pay.offers;

    // Where the banner was, so that it covers nothing of the level while it is held.
    popup.btnHoldView = dialog.screen.Button("btnHoldView", theme::Blue, "level_peek", "Hold to look")
                            .Size(theme::WideButton.x, theme::SmallButton.y)
                            .At(anchor::Bottom, {0, 100});
    // What the caller adds goes into panelOutOf, although the warnings and the pay widgets have
    // been built by then.
    return page;
}

}  // namespace

void BuildView(PopupOutOfSlots& popup) {
    const auto page = BuildOffer(popup, "Out of space");
    popup.iconHelper = page.Showcase("helper_rocket_big", 360).icon;
    popup.textHelper = page.Label("Use item to clear 9 objects");
}

void BuildView(PopupOutOfTime& popup) {
    const auto page = BuildOffer(popup, "Out of time");
    page.Showcase("booster_time_big", 360);
    // The text stays empty here because it depends on the configured seconds; PopupOutOfTime::Show
    // writes it.
    popup.textHelperContinue = page.Label("");
}

}  // namespace Qelv
