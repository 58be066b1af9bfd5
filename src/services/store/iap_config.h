#pragma once

#include "engine/records/record.h"

namespace Qelv {

enum class IapType { Consume, NonConsume, Subscription };
ENUM_NAMES(IapType, Consume, NonConsume, Subscription)

/// A product's ids in the platforms' own stores.
struct IapProduct {
    std::string Id;
    IapType Type = IapType::Consume;
    std::string AndroidId, IosId;

    void Fields(engine::FieldTable& table) { RECORD_FIELDS(table, Id, Type, AndroidId, IosId); }
};

/// The purchase settings. The keys and the products are for a real store's integration; the game reads only the flag.
struct IapConfig {
    std::string androidKey;
    /// Buys the store's test product, whatever is asked for.
    bool isAndroidStaticTest = false;
    std::string androidStaticTestKey;
    std::vector<IapProduct> products;

    void Fields(engine::FieldTable& table) {
        RECORD_FIELDS(table, androidKey, isAndroidStaticTest, androidStaticTestKey, products);
    }
};

}  // namespace Qelv
