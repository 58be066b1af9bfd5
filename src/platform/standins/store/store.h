#pragma once

#include <functional>
#include <vector>

#include "engine/scene/ref.h"
#include "platform/standins/store_records.h"

namespace platform {

enum class PurchaseFailure {
    UserCancelled,
    PaymentDeclined,
    ProductUnavailable,
    AlreadyOwned,
    ExistingPurchasePending
};

/// Something that was paid for.
struct StorePurchase {
    StoreProduct product;
    /// The same whenever this purchase is delivered, and never that of another.
    std::string transactionId;
};

/// Hears from the store, always on a later frame than the request.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreInitFailure reason, const std::string& message) = 0;
    /// The store delivers a purchase again at every start until it is confirmed.
    virtual void ProcessPurchase(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailure reason) = 0;
};

/// The platform's store. It knows no product until it has fetched it, and delivers no purchase of one before that.
class IStore {
public:
    virtual ~IStore() = default;

    virtual void Initialize(engine::Ref<IStoreListener> listener) = 0;
    virtual void FetchAdditionalProducts(std::vector<ProductDefinition> products, std::function<void()> onSuccess,
                                         std::function<void(StoreInitFailure)> onFailure) = 0;
    virtual std::vector<StoreProduct> Products() const = 0;
    /// Null for an unknown id.
    virtual const StoreProduct* FindProduct(const std::string& id) const = 0;

    /// Gets exactly one answer: a purchase to process, or a failure.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    /// Delivers all that the player owns, then calls back.
    virtual void RestoreTransactions(std::function<void(bool isSuccess)> onDone) = 0;
};

}  // namespace platform
