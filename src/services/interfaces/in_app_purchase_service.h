#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/standins/store_records.h"
#include "services/interfaces/result_callback.h"

namespace Qelv {

/// The store's price of a product as texts. Price labels show `LocalPriceWithSymbol`.
struct LocalizePriceInfo {
    std::string LocalPrice;
    std::string IsoCode;
    std::string LocalPriceWithSymbol;

    /// With group separators, and two decimals only from ten hundredths on: 4.50, 19, 1,000.
    static std::string GetStringFormat(float number);
};

using PurchaseCallback = std::function<void(const std::string& productId, bool isSuccess, bool isRestore)>;

/// Purchases through the platform's store.
class IInAppPurchaseService {
public:
    virtual ~IInAppPurchaseService() = default;

    /// The callback comes once the store is connected, and never when it cannot be.
    virtual void ConnectInit(std::function<void()> initializedCallback) = 0;
    virtual bool IsProductPurchased(const std::string& productID) = 0;
    virtual bool IsProductSubscriptionActive(const std::string& productID) = 0;
    virtual std::optional<platform::SubscriptionInfo> GetSubscriptionInfo(const std::string& productID) = 0;
    virtual bool IsProductCanFreeTrialSubscription(const std::string& productID) = 0;
    /// The game's one listener for every purchase, failure and restored purchase.
    virtual void SetPurchaseCallback(PurchaseCallback callback) = 0;
    /// Hears of one product's successes.
    virtual void SetReceiveProductCallback(const std::string& productId,
                                           std::function<void(bool isRestore)> callback) = 0;
    virtual void PurchaseProduct(const std::string& productID) = 0;
    virtual void RestorePurchase(ResultCallback onRestoreDone) = 0;
    /// Nothing while the store is not connected or does not know the product.
    virtual std::optional<LocalizePriceInfo> GetLocalizePrice(const std::string& productID, bool isNewFormat) = 0;
    virtual bool IsInitialized() = 0;
    /// Null while the store is not connected or does not know the product.
    virtual const platform::StoreProduct* GetProductById(const std::string& id) = 0;
    /// 0 while the store is not connected; throws for a product that it does not know.
    virtual double GetProductPrice(const std::string& id) = 0;
    virtual void AddProducts(const std::vector<platform::ProductDefinition>& additionalProducts,
                             std::function<void()> successCallback,
                             std::function<void(platform::StoreInitFailure)> failCallback) = 0;
};

}  // namespace Qelv
