/*
 * Declares the reports on gold, items, helpers and boosters. The gold events begin with
 * LevelAndGold, which reads the player's gold at the push, so pushing before or after the change
 * decides whether current_gold includes the amount. The item events begin with Level alone, and
 * their senders pass the count themselves.
 */
#pragma once

#include "tracking/event_begin.h"

/// Gold, helpers and boosters, as they are gained and spent.
namespace Qelv::TrackingEvent {

// clang-format off
// Gold and items
struct GoldIn { std::string action; int amount = 0; bool is_ra = false; EVENT_FIELDS(LevelAndGold, "gold_in", action, amount, is_ra) };
// No is_ra here, unlike GoldIn; a braced list has just the action and the amount.
struct gold_in_origin { std::string action; int amount = 0; EVENT_FIELDS(LevelAndGold, "gold_in_origin", action, amount) };
struct gold_in_sra { std::string action; int amount = 0; EVENT_FIELDS(LevelAndGold, "gold_in_sra", action, amount) };
struct gold_in_iap { std::string action; int amount = 0; EVENT_FIELDS(LevelAndGold, "gold_in_iap", action, amount) };
struct GoldOut { std::string action; int amount = 0; EVENT_FIELDS(LevelAndGold, "gold_out", action, amount) };
struct item_in_origin {
    // Two strings and then two ints: mixing up a pair compiles and sends each value under the
    // other's key.
    std::string item; std::string action; int amount = 0; int current_amount = 0;
    EVENT_FIELDS(Level, "item_in_origin", item, action, amount, current_amount)
};
struct item_in_ra {
    std::string item; std::string action; int amount = 0; int current_amount = 0;
    EVENT_FIELDS(Level, "item_in_ra", item, action, amount, current_amount)
};
struct item_in_iap {
    std::string item; std::string action; int amount = 0; int current_amount = 0;
    EVENT_FIELDS(Level, "item_in_iap", item, action, amount, current_amount)
};
// Carries neither an action nor an amount, only what the sender gives as the count.
struct item_out { std::string item; int current_amount = 0; EVENT_FIELDS(Level, "item_out", item, current_amount) };

// Helpers and boosters. A `complete_percentage` field is a fraction.
struct GoldHelper { int helper = 0; float complete_percentage = 0; int current_gold = 0; AnalyticEvent Build() const; };
// EVENT_FIELDS sends the fraction unchanged, so 0.5 is reported as 0.5, while GoldHelper reports
// it as 50.
struct GoldBooster {
    int booster = 0; float complete_percentage = 0; int current_gold = 0;
    EVENT_FIELDS(Level, "gold_booster", booster, complete_percentage, current_gold)
};
// Build is written by hand because the keys are all lower case: addTime goes out as "addtime".
struct RABooster { int booster = 0; int x2Gold = 0; int addTime = 0; int superWand = 0; AnalyticEvent Build() const; };
struct UseBooster {
    // The flags come before the numbers, in the order gold, time, wand both times.
    bool isX2Gold = false; bool isAddTime = false; bool isSuperWand = false; int x2Gold = 0; int addTime = 0;
    int superWand = 0;
    AnalyticEvent Build() const;
};

// Nothing sends this
struct UserResources {
    int gold = 0; int hint = 0; int clean = 0; int freeze = 0; int rocket = 0;
    EVENT_FIELDS(Level, "user_resources", gold, hint, clean, freeze, rocket)
};
// clang-format on

}  // namespace Qelv::TrackingEvent
