/*
 * Builds the pieces that the paying dialogs and the exit warning are put together from, and hands
 * back the parts that change. Amounts start as "0" or blank, and the owner writes the real ones
 * through the returned handles. The warning pages start hidden, so the owner decides which one is
 * seen.
 */
#include "modes/goods_sort/offers/offer_widgets.h"

#include "shop/storefront/panel_offer.h"

namespace Qelv::StuffMode {

PayWidgets AddPayWidgets(const kit::Dialog& dialog, const PayNames& names) {
    const auto buttons = dialog.Row();
    const auto gold = buttons.PriceButton(names.goldButton, theme::Green, "", "0");
    const auto ad = buttons.AdButton(names.adButton, "Free");
    // The strip hangs from the main panel and the wallet below from the screen, so neither takes a
    // place in the button row.
    const kit::Box offers(AddOfferStrip(dialog.mainPanel));
    const auto wallet = dialog.screen.Counter(names.wallet, "coin", "0", true).At(anchor::TopLeft, {189, -140});
    // The fields are filled by position and all are boxes: two swapped here would still compile,
    // and a popup would write its price into the wallet.
    return {wallet, wallet.label, gold, gold.price, ad, offers};
}

kit::Box AddPage(const kit::Box& dialog, std::string name) {
    return dialog.Column(2 * theme::SmallGap).Named(std::move(name)).Size(0, 620).Align(anchor::Centre);
}

WarningWidgets AddWarnings(const kit::Box& dialog) {
    WarningWidgets parts;

    parts.life = AddPage(dialog, "panelLive").Hidden();
    parts.life.Showcase("heart_broken_big", 280, "-1");
    parts.lifeWording1 = parts.life.Label("You will lose a life and all that you have collected!");
    parts.lifeWording2 = parts.life.Label("Giving up costs a life and all that you have collected!");
    const auto collected = parts.life.Row(2 * theme::Gap);
    parts.gold = collected.IconLabel("coin", "0", theme::Heading).label;
    // Kept whole as well as by its label, so that the icon can be hidden together with the number.
    const auto wheel = collected.IconLabel("wheel_1", "0", theme::Heading);
    parts.wheel = wheel;
    parts.wheelPoints = wheel.label;

    parts.streak = AddPage(dialog, "panelWinstreak").Hidden();
    parts.streakLength = parts.streak.Showcase("flame_big", 320).label;
    parts.streak.Label("You will lose your win streak!");

    parts.island = AddPage(dialog, "panelIsland").Hidden();
    parts.islandWins = parts.island.Showcase("level_island", 280).label;
    parts.island.Label("You will be out of the race for the island's treasure!");
    parts.islandGold = parts.island.IconLabel("coin", "0", theme::Heading).label;
    return parts;
}

}  // namespace Qelv::StuffMode
