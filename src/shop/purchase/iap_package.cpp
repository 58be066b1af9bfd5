/*
 * Shows the price of the package's active product and passes on the purchase results that concern
 * it.
 */
#include "shop/purchase/iap_package.h"

#include "services/hub/services_controller.h"
#include "services/interfaces/in_app_purchase_service.h"

namespace Qelv {

void IAPPackage::OnEnable() {
    // Without a price the text stays as it was.
    if (const auto price = Services().IAP().GetLocalizePrice(ActiveID(), true))
        txtPrice->text = price->LocalPriceWithSymbol;
}

void IAPPackage::Start() {
    btnPurchase->onClick.Add(*this, [this] { BtnPurchaseFunction(); });
}

void IAPPackage::OnPurchaseSuccess(const std::string& productID, bool isRestore) {
    // Results for other products are ignored, and so are those that arrive while the package is
    // hidden.
    if (!node().ActiveInHierarchy() || productID != ActiveID()) return;
    onPurchaseSuccess();
    // A restore counts as a success too, so it runs both callbacks, this one second.
    if (isRestore) onRestorePurchase();
    PurchaseSuccessCallback(isRestore);
}

void IAPPackage::OnPurchaseFail(const std::string& productID, bool isRestore) {
    if (!node().ActiveInHierarchy() || productID != ActiveID()) return;
    onPurchaseFail();
    PurchaseFailCallback(isRestore);
}

}  // namespace Qelv
