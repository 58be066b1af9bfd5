/*
 * Sells the products that the game registers and posts its answers through m_Answers instead of
 * giving them inside the call. A purchase passes Refusal, then the sheet or the scripted choice,
 * then Charge, which records it in the ledger before it is delivered. Products are known only once
 * the answer to FetchAdditionalProducts has run, and that answer also delivers again what was
 * never confirmed. The ledger is what lasts between runs; the products and the scripted outcome
 * live in memory.
 */
#include "platform/standins/store/local_store.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/time/time.h"
#include "platform/device/data_folder.h"
#include "platform/script_registry.h"
#include "platform/standins/store/purchase_sheet.h"

namespace platform {

LocalStore::LocalStore(Platform& platform)
    : m_Platform(platform),
      m_Answers(platform),
      m_Ledger(platform.Folder().File("store.json"),
               platform.Options().headless ? Durability::Cached : Durability::OnDisk) {
    using enum Outcome;
    constexpr std::pair<const char*, Outcome> kOutcomes[] = {
        {"ok", Ask}, {"buy", Buy}, {"cancel", Cancel}, {"fail", Decline}, {"unavailable", Unavailable}};
    for (const auto& scripted : kOutcomes) {
        // Choosing an outcome also ends a silence, while "silent" leaves the chosen outcome as it
        // was.
        platform.Scripts().Add("store", scripted.first, [this, outcome = scripted.second] {
            m_Outcome = outcome;
            m_Answers.SetSilent(false);
        });
    }
    platform.Scripts().Add("store", "silent", [this] { m_Answers.SetSilent(true); });
}

void LocalStore::Initialize(engine::Ref<IStoreListener> listener) {
    m_Listener = listener;
    // The outcome is read when the answer runs, so a script command given after this call still
    // decides it.
    m_Answers.Post([this] {
        if (!m_Listener) return;
        if (m_Outcome != Outcome::Unavailable) return m_Listener->OnInitialized();
        m_Listener->OnInitializeFailed(StoreInitFailure::PurchasingUnavailable, "The store is switched off");
    });
}

void LocalStore::FetchAdditionalProducts(std::vector<ProductDefinition> products, std::function<void()> onSuccess,
                                         std::function<void(StoreInitFailure)> onFailure) {
    // Captures by value, since the arguments are gone by the time the answer runs.
    m_Answers.Post([=, this] {
        if (products.empty()) return onFailure(StoreInitFailure::NoProductsAvailable);
        for (const ProductDefinition& definition : products) Register(definition);
        for (const StoreLedger::Entry& entry : m_Ledger.Entries()) {
            // Confirmed receipts wait for RestoreTransactions. Deliver drops an entry whose
            // product is not registered, but it stays unconfirmed in the ledger for a later fetch.
            if (!entry.isConfirmed) Deliver(entry);
        }
        onSuccess();
    });
}

void LocalStore::Register(const ProductDefinition& definition) {
    // Rounds to whole cents, which also removes the noise of a float: 4.99f widens to about
    // 4.9899998 and becomes 4.99 again.
    const double price = std::round(definition.listPrice * 100.0) / 100;
    // Registering an id again overwrites the value in place, so a pointer from FindProduct stays
    // valid and shows the new data.
    m_Products[definition.id] = {.id = definition.id,
                                 .storeSpecificId = definition.id,
                                 .type = definition.type,
                                 .availableToPurchase = true,
                                 .hasReceipt = m_Ledger.HasReceipt(definition.id),
                                 .localizedPrice = price,
                                 .isoCurrencyCode = "USD",
                                 .localizedPriceString = fmt::format("${:.2f}", price),
                                 .localizedTitle = definition.title.empty() ? definition.id : definition.title};
}

std::vector<StoreProduct> LocalStore::Products() const {
    std::vector<StoreProduct> products;
    for (const auto& [id, product] : m_Products) products.push_back(product);
    return products;
}

const StoreProduct* LocalStore::FindProduct(const std::string& id) const {
    const auto found = m_Products.find(id);
    return found == m_Products.end() ? nullptr : &found->second;
}

std::optional<PurchaseFailure> LocalStore::Refusal(const StoreProduct* product) const {
    using enum PurchaseFailure;
    // A sheet that is already being destroyed does not block the next purchase.
    if (m_Sheet && !m_Sheet->IsDoomed()) return ExistingPurchasePending;
    // Must come before the receipt check, which dereferences the product.
    if (!product || m_Outcome == Outcome::Unavailable || !m_Platform.IsReachable()) return ProductUnavailable;
    // Ranks above the scripted results, so an owned product reports AlreadyOwned even under
    // "cancel" or "fail".
    if (product->hasReceipt) return AlreadyOwned;
    if (m_Outcome == Outcome::Cancel) return UserCancelled;
    if (m_Outcome == Outcome::Decline) return PaymentDeclined;
    return std::nullopt;
}

void LocalStore::InitiatePurchase(const std::string& productId) {
    const StoreProduct* product = FindProduct(productId);
    if (const auto refusal = Refusal(product)) return Refuse(productId, *refusal);
    if (m_Outcome == Outcome::Buy) return Charge(productId);
    // Refusal gives a reason for a null product, so the dereference holds here. The callback keeps
    // the id and looks the product up again when the answer comes.
    m_Sheet = ShowPurchaseSheet(*product, [this, productId](bool isBought) {
        isBought ? Charge(productId) : Refuse(productId, PurchaseFailure::UserCancelled);
    });
}

void LocalStore::Charge(const std::string& productId) {
    StoreProduct& product = m_Products.at(productId);
    try {
        // Record throws when the file can't be written, and then nothing is delivered and the
        // purchase gets its one answer from Refuse.
        Deliver(m_Ledger.Record(productId, product.type == ProductType::Consumable, engine::Time::Now().Ticks()));
        // Stays false for a consumable, which can therefore be bought again.
        product.hasReceipt = m_Ledger.HasReceipt(productId);
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("The store could not record the purchase: {}", error.what()));
        Refuse(productId, PurchaseFailure::PaymentDeclined);
    }
}

void LocalStore::Refuse(const std::string& productId, PurchaseFailure reason) {
    m_Answers.Post([this, productId, reason] {
        if (m_Listener) m_Listener->OnPurchaseFailed(productId, reason);
    });
}

void LocalStore::Deliver(const StoreLedger::Entry& entry) {
    m_Answers.Post([this, entry] {
        // Looked up when the answer runs, so the copy handed out includes the receipt flag that
        // Charge sets after calling Deliver.
        const StoreProduct* product = FindProduct(entry.productId);
        if (product && m_Listener) m_Listener->ProcessPurchase({*product, entry.transactionId});
    });
}

void LocalStore::ConfirmPendingPurchase(const std::string& transactionId) {
    m_Ledger.Confirm(transactionId);
}

void LocalStore::RestoreTransactions(std::function<void(bool)> onDone) {
    // Covers confirmed and unconfirmed entries alike, so the listener can meet a transaction id it
    // has already seen.
    for (const StoreLedger::Entry& entry : m_Ledger.Entries()) Deliver(entry);
    // Posted after the deliveries so that it follows them; an empty ledger also reports success.
    m_Answers.Post([onDone] { onDone(true); });
}

}  // namespace platform
