#pragma once

// The shop's types that are saved inside the player's record.

#include "core/player/reward.h"

namespace Qelv {

/// How much the player spends. NA is "not placed yet".
enum class SegmentType { NA, Highpay, LowPay, Nonpay, Super };
ENUM_NAMES(SegmentType, NA, Highpay, LowPay, Nonpay, Super)

/// The kind of a product in the catalogue.
enum class InputType { Offer, Gold, Noads, Event, Dynamic, Other };
ENUM_NAMES(InputType, Offer, Gold, Noads, Event, Dynamic, Other)

/// One product of the catalogue.
struct InappProduct {
    std::string inappID;
    InputType type = InputType::Offer;
    /// For the store: 0 consumable, 1 non-consumable, 2 subscription.
    int productType = 0;
    std::string title;
    std::string bonusText;
    std::string homeText;
    /// In dollars. A product that costs nothing is granted after a rewarded ad.
    float price = 0;
    bool isPopup = false;
    bool isInShop = false;
    bool isInGame = false;
    /// Higher is offered first.
    int priority = 0;
    /// When above 0, how often it can be bought.
    int buyLimit = 0;
    /// The dynamic offers that follow when this one is bought, and when it is left standing.
    std::string ifBuyOffer;
    std::string ifNotBuyOffer;
    std::vector<Reward> rewards;

    const std::string& adjustID() const { return inappID; }
    void Fields(FieldTable& table);
};

/// One completed purchase.
struct IAPHistory {
    std::optional<InappProduct> inappProduct;
    /// The best goods-sort level at the time.
    int level = 0;
    /// Local time, in ticks.
    std::int64_t time = 0;

    void Fields(FieldTable& table);
};

/// The segment offer that stands now.
struct IAPOfferHistory {
    std::optional<InappProduct> inappProduct;
    int level = 0;
    int levelPlayCount = 0;

    void Fields(FieldTable& table);
};

}  // namespace Qelv
