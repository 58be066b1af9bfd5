#pragma once

#include "tracking/analytic_event.h"

/// Gold, helpers and boosters, as they are gained and spent.
namespace Qelv::TrackingEvent {

// clang-format off
// Gold and items
struct GoldIn { std::string action; int amount = 0; bool is_ra = false; AnalyticEvent Build() const; };
struct gold_in_origin { std::string action; int amount = 0; AnalyticEvent Build() const; };
struct gold_in_sra { std::string action; int amount = 0; AnalyticEvent Build() const; };
struct gold_in_iap { std::string action; int amount = 0; AnalyticEvent Build() const; };
struct GoldOut { std::string action; int amount = 0; AnalyticEvent Build() const; };
struct item_in_origin {
    std::string item; std::string action; int amount = 0; int current_amount = 0;
    AnalyticEvent Build() const;
};
struct item_in_ra {
    std::string item; std::string action; int amount = 0; int current_amount = 0;
    AnalyticEvent Build() const;
};
struct item_in_iap {
    std::string item; std::string action; int amount = 0; int current_amount = 0;
    AnalyticEvent Build() const;
};
struct item_out { std::string item; int current_amount = 0; AnalyticEvent Build() const; };

// Helpers and boosters. A `complete_percentage` field is a fraction.
struct GoldHelper { int helper = 0; float complete_percentage = 0; int current_gold = 0; AnalyticEvent Build() const; };
struct GoldBooster {
    int booster = 0; float complete_percentage = 0; int current_gold = 0;
    AnalyticEvent Build() const;
};
struct RABooster { int booster = 0; int x2Gold = 0; int addTime = 0; int superWand = 0; AnalyticEvent Build() const; };
struct UseBooster {
    bool isX2Gold = false; bool isAddTime = false; bool isSuperWand = false; int x2Gold = 0; int addTime = 0;
    int superWand = 0;
    AnalyticEvent Build() const;
};

// Nothing sends this
struct UserResources {
    int gold = 0; int hint = 0; int clean = 0; int freeze = 0; int rocket = 0;
    AnalyticEvent Build() const;
};
// clang-format on

}  // namespace Qelv::TrackingEvent
