/*
 * Declares one small struct for each shop event: the caller fills in the members and Build turns
 * them into an AnalyticEvent. Events with EVENT_FIELDS name their builder, event name and members
 * in place, while the others have a Build written out in the source file. Numbers and flags
 * default to 0 and false, so a member the caller leaves out still has a definite value.
 */
#pragma once

#include "tracking/event_begin.h"

/// The shop, its offers and the results of purchases.
namespace Qelv::TrackingEvent {

// clang-format off
struct NoAdsOpen { std::string _position; bool _isUser = false; AnalyticEvent Build() const; };
struct NoAdsPurchase { bool isSuccess = false; int bundle = 0; std::string position; AnalyticEvent Build() const; };
struct IapPurchase { std::string purchase_id; bool isrestore = false; EVENT_FIELDS(Level, "iap_purchase", purchase_id, isrestore) };
struct ShopOpen { std::string position; EVENT_FIELDS(Level, "shop_open", position) };
// This is an aggregate, so a plain braced list fills it in declaration order. A member added in
// the middle would shift the later values of such a list.
struct IapInteract {
    std::string purchase_id; std::string position; bool is_success = false; int gold = 0; int hint = 0; int clean = 0;
    int freeze = 0; int rocket = 0; int x2gold = 0; int addtime = 0; int superwand = 0;
    AnalyticEvent Build() const;
};
struct OfferPopupShow { std::string purchase_id; bool is_user = false; EVENT_FIELDS(Level, "offer_popup_show", purchase_id, is_user) };
// The second member is gold, where IapInteract has position, so a braced list written for one
// doesn't suit the other.
struct PurchaseSuccess {
    std::string purchase_id; int gold = 0; int hint = 0; int clean = 0; int freeze = 0; int rocket = 0; int x2gold = 0;
    int addTime = 0; int superwand = 0;
    AnalyticEvent Build() const;
};
struct piggy_bank_open { AnalyticEvent Build() const; };
struct piggy_bank_purchase { bool isSuccess = false; AnalyticEvent Build() const; };

// Nothing sends these
struct OfferPopupClickBuy { std::string purchase_id; bool is_success = false; EVENT_FIELDS(Level, "offer_popup_click_buy", purchase_id, is_success) };
struct ShowRewardAddGoldInShop { EVENT_FIELDS(LevelAndGold, "reward_ads_gold") };
struct ClickBtnRoll { std::string category; EVENT_FIELDS(LevelAndGold, "click_btn_roll", category) };
struct ClickBtnBackInShop { EVENT_FIELDS(LevelAndGold, "click_btn_back") };
struct ClickBtnShop { EVENT_FIELDS(LevelAndGold, "click_btn_shop") };
struct ClickBtnClaim { std::string nameItem; std::string category; AnalyticEvent Build() const; };
struct ShopUseItem { std::string nameItem; std::string category; AnalyticEvent Build() const; };
// clang-format on

}  // namespace Qelv::TrackingEvent
