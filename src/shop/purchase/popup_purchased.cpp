/*
 * Fills the one result popup afresh for each product id, or for kFailed, and can pause the level
 * behind it.
 */
#include "shop/purchase/popup_purchased.h"

#include "core/core.h"
#include "core/level/level_in_play.h"
#include "shop/catalogue/shop_config.h"
#include "shop/storefront/item_shop.h"
#include "ui/framework/ui_group.h"
#include "ui/kit/box.h"

namespace Qelv {

void PopupPurchased::Show(const std::string& packId) {
    Show();
    const ShopConfig& catalogue = Config().shopConfig();
    itemShopNoAds->InitData(catalogue.NoAdsBundle(), InputType::Noads);
    for (const auto& [id, view] : packs) view->SetActive(id == packId);

    // A product with a view of its own skips the lookup, and so does kFailed. An id found nowhere
    // leaves just the header.
    const auto product = packs.contains(packId) ? std::nullopt : catalogue.FindProduct(packId);
    objPanelOtherPack->SetActive(product.has_value());
    if (product) itemShop->InitData(*product, product->type);

    const bool hasFailed = packId == kFailed;
    textHeader->text = hasFailed ? "Purchase failed" : "Purchase successful";
    kit::Recolour(*textHeader->node().Parent(), hasFailed ? theme::Red : theme::Green);
}

void PopupPurchased::HoldLevel() {
    // A level that is already paused isn't taken over, so Hide won't resume a pause that something
    // else began.
    if (IsHide() || Level().IsPauseGame()) return;
    m_isHoldingLevel = true;
    Level().OnPauseGame(true);
}

void PopupPurchased::Hide() {
    if (std::exchange(m_isHoldingLevel, false)) Level().OnPauseGame(false);
    BasePopup::Hide();
    UI().popups->PopupStack().Resume();
}

}  // namespace Qelv
