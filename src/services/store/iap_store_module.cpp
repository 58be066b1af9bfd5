#include "services/store/iap_store_module.h"

#include "core/core.h"
#include "platform/platform.h"

namespace Qelv {
namespace {

/// An id is needed only until its purchase is confirmed, which is at once or at the next start.
constexpr std::size_t kKeptTransactions = 100;

void Report(const IapStoreModule::LogAction& log, const std::string& productId) {
    if (log) log(productId);
}

}  // namespace

std::string_view ReasonName(platform::StoreInitFailure reason) {
    constexpr std::array kNames{"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
    return kNames.at(static_cast<std::size_t>(reason));
}

IapStoreModule::IapStoreModule(IapConfig config, IDataService& dataService, platform::IStore& store,
                               std::function<bool()> commitSave)
    : config(std::move(config)), dataService(dataService), m_Store(store), m_CommitSave(std::move(commitSave)) {}

void IapStoreModule::SetCallbackAnalytic(LogAction logIapOpen, LogAction logPurchaseSuccess1,
                                         LogAction logPurchaseSuccess2, LogAction logPurchaseFail) {
    m_LogIapOpen = std::move(logIapOpen);
    m_LogSuccess1 = std::move(logPurchaseSuccess1);
    m_LogSuccess2 = std::move(logPurchaseSuccess2);
    m_LogFail = std::move(logPurchaseFail);
}

void IapStoreModule::SetReceiveProductCallback(const std::string& productId, std::function<void(bool)> callback) {
    if (productId.find_first_not_of(" \t\r\n") != productId.npos)
        receiveProductActions[productId] = std::move(callback);
}

// --- Connecting

void IapStoreModule::ConnectInit(std::function<void()> onInitialized) {
    initializedCallback = std::move(onInitialized);
    m_Store.Initialize(this);
}

void IapStoreModule::OnInitialized() {
    m_IsConnected = true;
    Invoke(initializedCallback);
}

void IapStoreModule::OnInitializeFailed(platform::StoreInitFailure reason, const std::string& message) {
    Log::Error(fmt::format("The store failed to start: {}\n{}", ReasonName(reason), message));
}

void IapStoreModule::AddProducts(const std::vector<platform::ProductDefinition>& additionalProducts,
                                 std::function<void()> successCallback,
                                 std::function<void(platform::StoreInitFailure)> failCallback) {
    m_Store.FetchAdditionalProducts(additionalProducts, std::move(successCallback), std::move(failCallback));
}

// --- Buying

void IapStoreModule::PurchaseProduct(const std::string& productID) {
    RaiseEvent(EventList::GamePlay::PURCHASE_PRODUCT);
    Report(m_LogIapOpen, productID);

    const platform::StoreProduct* product = GetProductById(config.isAndroidStaticTest ? STATIC_TEST : productID);
    if (product && product->availableToPurchase) {
        Log::Info(fmt::format("Purchasing product asychronously: '{}'", product->id));
        m_Purchasing = product->id;
        return m_Store.InitiatePurchase(product->id);
    }
    Log::Error(
        (IsInitialized()
             ? "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase "
             : "BuyProductID FAIL. Not initialized.") +
        productID);
    EndPurchase();
    IapProductResult(productID, false, false);
}

void IapStoreModule::EndPurchase() {
    m_Purchasing.reset();
    RaiseEvent(EventList::GamePlay::PURCHASE_PRODUCT_RESULT);
}

void IapStoreModule::OnPurchaseFailed(const std::string& productId, platform::PurchaseFailure) {
    Report(m_LogFail, productId);
    EndPurchase();
    IapProductResult(productId, false, false);
}

void IapStoreModule::ProcessPurchase(const platform::StorePurchase& purchase) {
    auto granted = dataService.GetObject(TRANSACTIONS_KEY, std::vector<std::string>());
    const bool isNew = std::ranges::count(granted, purchase.transactionId) == 0;
    if (isNew || purchase.product.type != platform::ProductType::Consumable) Grant(purchase.product.id);
    // With nobody to hand the goods to, the store has to keep them.
    if (!purchaseResultAction) return;

    if (isNew) granted.push_back(purchase.transactionId);
    if (granted.size() > kKeptTransactions) granted.erase(granted.begin());
    dataService.SetObject(TRANSACTIONS_KEY, granted);
    if (m_CommitSave()) m_Store.ConfirmPendingPurchase(purchase.transactionId);
}

void IapStoreModule::Grant(const std::string& productID) {
    Report(m_LogSuccess1, productID);
    const bool isRestore = m_Purchasing != productID;
    Log::Warning((isRestore ? "restore pending purchase : " : "success product purchase : ") + productID);
    if (!isRestore) {
        Report(m_LogSuccess2, productID);
        EndPurchase();
    }
    IapProductResult(productID, true, isRestore);
}

void IapStoreModule::IapProductResult(const std::string& productID, bool isSuccess, bool isRestore) {
    Log::Warning(fmt::format("IapProductResult {} {} {}", productID, isSuccess, isRestore));
    if (purchaseResultAction) purchaseResultAction(productID, isSuccess, isRestore);
    if (!isSuccess) return;
    // The flag bars a restore, so it must not reach the disk before the goods do.
    dataService.SetBool(productID, true);

    const auto receiver = receiveProductActions.find(productID);
    if (receiver == receiveProductActions.end() || !receiver->second) return;
    Log::Warning("ReceiveProduct: " + productID);
    receiver->second(isRestore);
}

// --- Restoring

void IapStoreModule::RestorePurchase(ResultCallback onRestoreDone) {
    const auto finish = [onRestoreDone](bool result) {
        if (onRestoreDone) onRestoreDone(result);
    };
    if (!IsInitialized()) {
        Log::Error("RestorePurchases FAIL. Not initialized.");
        return finish(false);
    }
    if (!platform::Platform::Current().IsIos()) return finish(RestoreReceipts());

    Log::Info("RestorePurchases started ...");
    m_Store.RestoreTransactions([finish](bool result) {
        Log::Info(fmt::format(
            "RestorePurchases continuing: {}. If no further messages, no purchases available to restore.", result));
        finish(result);
    });
}

bool IapStoreModule::RestoreReceipts() {
    bool isHaveProductRestore = false;
    for (const platform::StoreProduct& product : m_Store.Products()) {
        const bool isOwed = product.hasReceipt && !IsProductPurchased(product.id);
        IapProductResult(product.id, isOwed, true);
        isHaveProductRestore |= isOwed;
    }
    if (isHaveProductRestore) m_CommitSave();
    return isHaveProductRestore;
}

// --- Prices

const platform::StoreProduct* IapStoreModule::GetProductById(const std::string& id) {
    return IsInitialized() ? m_Store.FindProduct(id) : nullptr;
}

std::optional<LocalizePriceInfo> IapStoreModule::GetLocalizePrice(const std::string& productID, bool isNewFormat) {
    const platform::StoreProduct* product = GetProductById(productID);
    if (!product) return std::nullopt;
    const double price = product->localizedPrice;
    return LocalizePriceInfo{
        isNewFormat ? LocalizePriceInfo::GetStringFormat(static_cast<float>(price)) : fmt::format("{:.2f}", price),
        product->isoCurrencyCode, product->localizedPriceString};
}

double IapStoreModule::GetProductPrice(const std::string& id) {
    if (!IsInitialized()) return 0;
    const platform::StoreProduct* product = GetProductById(id);
    if (!product) Fail("The store has no product " + id);
    return product->localizedPrice;
}

}  // namespace Qelv
