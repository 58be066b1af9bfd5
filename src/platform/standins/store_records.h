#pragma once

#include <string>

#include "engine/time/date_time.h"

namespace platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

enum class StoreInitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    /// For a store that keeps no price list of its own, such as the stand-in. In dollars.
    std::string title;
    float listPrice = 0;
};

/// A product as the platform's store describes it.
struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;
    bool hasReceipt = false;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    /// With the currency's symbol.
    std::string localizedPriceString;
    std::string localizedTitle;
};

struct SubscriptionInfo {
    std::string productId;
    bool isSubscribed = false;
    bool isFreeTrial = false;
    engine::DateTime expireDate;
};

}  // namespace platform
