/*
 * Starts the purchase of either pass product and keeps the prices and the countdown current. Show
 * resets both prices to the loading text; Update asks the store service on each frame and writes a
 * price once there is one. Product ids are read from the shop catalogue at the moment of use, not
 * stored in the popup.
 */
#include "features/pass/popup_master_pass_purchase.h"

#include "core/core.h"
#include "features/pass/master_pass_controller.h"
#include "services/hub/services_controller.h"
#include "services/interfaces/in_app_purchase_service.h"
#include "shop/catalogue/shop_config.h"

namespace Qelv {
namespace {

constexpr const char* kLoading = "Loading...";

const ShopConfig& Catalogue() {
    return Shared::Config().shopConfig();
}

void Buy(const std::string& id) {
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
    Shared::Services().IAP().PurchaseProduct(id);
}

}  // namespace

void PopupMasterPassPurchase::Awake() {
    BasePopup::Awake();
    SetEvent(btnNormal, [] { Buy(Catalogue().passGiftPack.inappID); });
    SetEvent(btnUltimate, [] { Buy(Catalogue().passGiftPremiumPack.inappID); });
}

void PopupMasterPassPurchase::Show() {
    BasePopup::Show();
    m_txt_price_normal->text = m_txt_price_Ultimate->text = kLoading;
}

/// The store may answer late, or never: the prices stay "Loading..." until it does.
void PopupMasterPassPurchase::Update() {
    const auto price = [](const std::string& id, Text& label) {
        const auto local = Services().IAP().GetLocalizePrice(id, true);
        // A missing or blank price, such as a string of spaces, leaves the loading text in place;
        // an unchanged one isn't written again.
        if (local && local->LocalPriceWithSymbol.find_first_not_of(" \t") != std::string::npos &&
            label.text != local->LocalPriceWithSymbol) {
            label.text = local->LocalPriceWithSymbol;
        }
    };
    price(Catalogue().passGiftPack.inappID, *m_txt_price_normal);
    price(Catalogue().passGiftPremiumPack.inappID, *m_txt_price_Ultimate);
    // Without a controller the countdown keeps its last text.
    if (auto* controller = Controllers::Find<Qelv::MasterPassController>()) {
        const std::string remain = controller->GetDeadlineTime();
        if (m_txt_deadlineTime->text != remain) m_txt_deadlineTime->text = remain;
    }
}

}  // namespace Qelv
