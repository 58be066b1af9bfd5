#pragma once

#include <map>

#include "engine/scene/node.h"
#include "platform/standins/held_answers.h"
#include "platform/standins/store/store.h"
#include "platform/standins/store/store_ledger.h"

namespace platform {

/// A store with no network and no money. It sells whatever the game registers, at the game's own list prices, asks
/// with a sheet, and remembers what was paid for in its ledger.
class LocalStore final : public IStore {
public:
    explicit LocalStore(Platform& platform);

    void Initialize(engine::Ref<IStoreListener> listener) override;
    void FetchAdditionalProducts(std::vector<ProductDefinition> products, std::function<void()> onSuccess,
                                 std::function<void(StoreInitFailure)> onFailure) override;
    std::vector<StoreProduct> Products() const override;
    const StoreProduct* FindProduct(const std::string& id) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    void RestoreTransactions(std::function<void(bool)> onDone) override;

private:
    enum class Outcome { Ask, Buy, Cancel, Decline, Unavailable };

    void Register(const ProductDefinition& definition);
    std::optional<PurchaseFailure> Refusal(const StoreProduct* product) const;
    void Charge(const std::string& productId);
    void Refuse(const std::string& productId, PurchaseFailure reason);
    void Deliver(const StoreLedger::Entry& entry);

    Platform& m_Platform;
    HeldAnswers m_Answers;
    StoreLedger m_Ledger;
    Outcome m_Outcome = Outcome::Ask;
    engine::Ref<IStoreListener> m_Listener;
    engine::Ref<engine::Node> m_Sheet;
    std::map<std::string, StoreProduct> m_Products;
};

}  // namespace platform
