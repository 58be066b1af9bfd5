/*
 * Builds the two shelf popups from one common dialog: a picture of a shelf on a stage, a line of
 * text and the pay buttons. BuildShelfOffer fills the references that PopupBuyItemIngame works
 * with and returns the shelf, on which each BuildView then puts what its own offer is about.
 */
#include "modes/goods_sort/offers/offer_widgets.h"
#include "modes/goods_sort/offers/popup_buy_shelf_empty.h"
#include "modes/goods_sort/offers/popup_buy_shelf_unlock.h"
#include "shop/storefront/panel_offer.h"

namespace Qelv {
namespace {

/// How much larger than on the board a shelf is shown.
constexpr float kZoom = 1.5f;

/// Returns the shelf, for what stands on it.
kit::Box BuildShelfOffer(PopupBuyItemIngame& popup, std::string title, std::string_view picture, std::string text) {
    const auto dialog = kit::Dialog(popup, std::move(title));
    const auto stage = dialog.Group("stage", {720, 440});
    stage.Glow(720);
    const auto shelf = stage.Picture(picture);
    // What is added to the shelf later grows with it, so sizes there are given as on the board:
    // the plus sign's 80 comes out as 120.
    shelf->SetLocalScale(kZoom);
    dialog.Label(std::move(text));

    const auto pay = StuffMode::AddPayWidgets(dialog, {"m_btnGoldPanel", "m_btnAddItemGold", "m_btnAddItemAds"});
    // Awake hooks up the buttons and Show writes to the texts, so each of these has to be set
    // here.
    popup.m_btnGoldPanel = pay.wallet;
    popup.m_textPlayerGold = pay.walletText;
    popup.m_btnAddItemGold = pay.goldButton;
    popup.m_txtGoldContinue = pay.price;
    popup.m_btnAddItemAds = pay.adButton;
    popup.m_panelOffer = pay.offers;
    return shelf;
}

}  // namespace

void BuildView(PopupBuyShelfEmpty& popup) {
    const auto shelf =
        BuildShelfOffer(popup, "Extra slot", "shelf_spare", "Get one more place to put a good in this level.");
    // One purchase opens one slot: the places beside it stay bare.
    const auto slots = shelf.Row(4);
    // The bare places take the size of a real slot, which keeps the one for sale in the middle of
    // the shelf.
    const Vec2 slotSize = Sprite("shelf_slot").Size();
    slots.Group("bareSlot", slotSize);
    slots.Picture("shelf_slot").Picture("sign_plus", 80).Pulsing();
    slots.Group("bareSlot", slotSize);
}

void BuildView(PopupBuyShelfUnlock& popup) {
    const auto shelf =
        BuildShelfOffer(popup, "Unlock shelf", "shelf_middle", "Open this shelf now and reach the goods inside.");
    shelf.Picture("shelf_glass");
    // Blank until Show writes the shelf's lock number. The padlock is added after the glass so
    // that it lies on top.
    popup.m_txtLockNumber =
        shelf.Picture("shelf_padlock").Label("", theme::Number.On(theme::Yellow)).At(anchor::Centre, {0, -24});
}

}  // namespace Qelv
