/*
 * Answers the store interface with fixed values, so code that asks about products, prices or
 * subscriptions gets false, zero or an empty result. Only the purchase check looks anything up: it
 * reads a flag from the data service. The two callback setters store what they are given, one
 * callback for purchases in general and one for each product id.
 */
#pragma once

#include "services/interfaces/data_service.h"
#include "services/interfaces/in_app_purchase_service.h"

namespace Qelv {

/// Purchases with no store: it never connects, and a purchase succeeds at once for a product that has a callback of its
/// own. Any other purchase is not reported at all.
class InAppPurchaseMock final : public IInAppPurchaseService {
public:
    explicit InAppPurchaseMock(IDataService& dataService) : m_DataService(dataService) {}

    // The product id itself is the key of the saved flag; a product without a flag counts as not
    // bought.
    bool IsProductPurchased(const std::string& productID) override { return m_DataService.GetBool(productID, false); }
    void SetPurchaseCallback(PurchaseCallback callback) override { purchaseResultAction = std::move(callback); }
    void SetReceiveProductCallback(const std::string& productId, std::function<void(bool)> callback) override;
    void PurchaseProduct(const std::string& productID) override;
    void RestorePurchase(ResultCallback onRestoreDone) override;

    // The callback is dropped, so nothing that waits for the connection goes on.
    void ConnectInit(std::function<void()>) override {}
    bool IsInitialized() override { return false; }
    bool IsProductSubscriptionActive(const std::string&) override { return false; }
    std::optional<platform::SubscriptionInfo> GetSubscriptionInfo(const std::string&) override { return {}; }
    bool IsProductCanFreeTrialSubscription(const std::string&) override { return false; }
    std::optional<LocalizePriceInfo> GetLocalizePrice(const std::string&, bool) override { return {}; }
    const platform::StoreProduct* GetProductById(const std::string&) override { return nullptr; }
    double GetProductPrice(const std::string&) override { return 0; }
    // Neither callback is called, so a caller hears of no success and no failure.
    void AddProducts(const std::vector<platform::ProductDefinition>&, std::function<void()>,
                     std::function<void(platform::StoreInitFailure)>) override {}

private:
    // Held by reference, so the data service has to outlive this object.
    IDataService& m_DataService;
    PurchaseCallback purchaseResultAction;
    std::map<std::string, std::function<void(bool)>> recieveProductActions;
};

}  // namespace Qelv
