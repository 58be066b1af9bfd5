/*
 * Plays the store without one: a purchase succeeds at once, and a restore reports success without
 * restoring anything.
 */
#include "services/null_modules/in_app_purchase_mock.h"

#include "core/utils/string_helper.h"
#include "engine/base/failure.h"

namespace Qelv {

void InAppPurchaseMock::SetReceiveProductCallback(const std::string& productId, std::function<void(bool)> callback) {
    if (StringHelper::IsBlank(productId)) return;
    recieveProductActions[productId] = std::move(callback);
}

void InAppPurchaseMock::PurchaseProduct(const std::string& productID) {
    // A product with no registered callback cannot be bought: nothing is stored and neither
    // listener hears of it.
    if (!recieveProductActions.contains(productID)) return;
    // Stored before the callbacks run, so that they find the flag set.
    m_DataService.SetBool(productID, true);
    engine::Invoke(purchaseResultAction, productID, true, false);
    engine::Invoke(recieveProductActions.at(productID), false);
}

void InAppPurchaseMock::RestorePurchase(ResultCallback onRestoreDone) {
    engine::Invoke(onRestoreDone, true);
}

}  // namespace Qelv
