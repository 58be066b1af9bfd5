#pragma once

#include "play/level_flow/level_flow_test.h"
#include "shop/catalogue/product_rules.h"
#include "shop/catalogue/shop_config.h"
#include "shop/storefront/item_shop.h"
#include "shop/storefront/popup_shop.h"

namespace Qelv {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A returning player with a store to buy from.
class ShopTest : public LevelFlowTest {
protected:
    static InappProduct Product(std::string_view id) { return Config().shopConfig().FindProduct(id).value(); }
    static PopupShop& Shop() { return UI().popups->PopupShop(); }

    void OpenShop() {
        game->TapWhenReady("m_btnShop");
        game->Wait(2);
    }
    /// The products of the shop's rows that are switched on.
    static std::vector<std::string> Listed() {
        std::vector<std::string> ids;
        for (const ItemShop& row : Shop().node().FindAllBelow<ItemShop>()) ids.push_back(row.inappID);
        return ids;
    }
    /// Taps the buy button of a product's row, wherever one is in reach.
    void TapBuy(const std::string& id) {
        for (ItemShop& row : UI().node().FindAllBelow<ItemShop>()) {
            for (Button& button : row.m_btnBuys) button.node().name = "buy " + row.inappID;
        }
        game->TapWhenReady("buy " + id);
    }
    /// Buys it through the store's sheet, and closes the result.
    void Purchase(std::string_view id) {
        Buy(Product(id));
        game->TapWhenReady("btnStoreBuy");
        game->Wait(1);
        UI().HideIfShowing("PopupPurchased");
    }
    void KillAndSettle() {
        game->KillAndRestart();
        game->AcceptConsent();
        game->Wait(0.5f);
    }
};

}  // namespace Qelv
