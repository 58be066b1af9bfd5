#pragma once

#include <map>

#include "platform/standins/store/store.h"
#include "services/interfaces/data_service.h"
#include "services/interfaces/in_app_purchase_service.h"
#include "services/store/iap_config.h"

namespace Qelv {

/// The purchase service over the platform's store. It turns every outcome into one call of the purchase callback.
///
/// A player who has paid gets the goods exactly once, wherever the game is killed. So a purchase is granted, then
/// saved in one commit with its transaction id, and only then confirmed. Until then the store delivers it again at
/// every start, and the saved id tells whether it still has to be granted.
class IapStoreModule final : public engine::Object, public IInAppPurchaseService, public platform::IStoreListener {
public:
    static constexpr const char* STATIC_TEST = "staticTest";
    /// The ids of the latest transactions that were granted.
    static constexpr const char* TRANSACTIONS_KEY = "IapTransactions";

    using LogAction = std::function<void(const std::string& productId)>;

    /// `commitSave` writes the whole game, `dataService` included, and answers whether it reached the disk.
    IapStoreModule(IapConfig config, IDataService& dataService, platform::IStore& store,
                   std::function<bool()> commitSave);

    void SetCallbackAnalytic(LogAction logIapOpen, LogAction logPurchaseSuccess1, LogAction logPurchaseSuccess2,
                             LogAction logPurchaseFail);

    void ConnectInit(std::function<void()> onInitialized) override;
    bool IsInitialized() override { return m_IsConnected; }
    void AddProducts(const std::vector<platform::ProductDefinition>& additionalProducts,
                     std::function<void()> successCallback,
                     std::function<void(platform::StoreInitFailure)> failCallback) override;

    void SetPurchaseCallback(PurchaseCallback callback) override { purchaseResultAction = std::move(callback); }
    void SetReceiveProductCallback(const std::string& productId, std::function<void(bool)> callback) override;
    void PurchaseProduct(const std::string& productID) override;
    void RestorePurchase(ResultCallback onRestoreDone) override;
    bool IsProductPurchased(const std::string& productID) override { return dataService.GetBool(productID, false); }

    const platform::StoreProduct* GetProductById(const std::string& id) override;
    std::optional<LocalizePriceInfo> GetLocalizePrice(const std::string& productID, bool isNewFormat) override;
    double GetProductPrice(const std::string& id) override;

    // The game sells no subscriptions.
    bool IsProductSubscriptionActive(const std::string&) override { return false; }
    std::optional<platform::SubscriptionInfo> GetSubscriptionInfo(const std::string&) override { return {}; }
    bool IsProductCanFreeTrialSubscription(const std::string&) override { return false; }

    void OnInitialized() override;
    void OnInitializeFailed(platform::StoreInitFailure reason, const std::string& message) override;
    void ProcessPurchase(const platform::StorePurchase& purchase) override;
    void OnPurchaseFailed(const std::string& productId, platform::PurchaseFailure reason) override;

private:
    void EndPurchase();
    void Grant(const std::string& productID);
    bool RestoreReceipts();
    void IapProductResult(const std::string& productID, bool isSuccess, bool isRestore);

    const IapConfig config;
    IDataService& dataService;
    platform::IStore& m_Store;
    const std::function<bool()> m_CommitSave;

    PurchaseCallback purchaseResultAction;
    std::map<std::string, std::function<void(bool)>> receiveProductActions;
    std::function<void()> initializedCallback;
    LogAction m_LogIapOpen, m_LogSuccess1, m_LogSuccess2, m_LogFail;
    bool m_IsConnected = false;
    /// The store's id of what the player is buying just now.
    std::optional<std::string> m_Purchasing;
};

std::string_view ReasonName(platform::StoreInitFailure reason);

}  // namespace Qelv
