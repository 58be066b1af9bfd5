/*
 * Decides where a product may be offered to the player and hands out what it holds. The three
 * CanShow functions add the conditions of their own place to the shared SuitsPlayer test, and read
 * the player's record and the game's flags anew at each call. ClaimRewards pays what Rewards
 * returns, so a display that uses Rewards or GetRewardData shows the amounts that are paid while
 * the flags stay the same. Buy only asks the store to start a purchase and grants nothing.
 */
#include "shop/catalogue/product_rules.h"

#include "core/core.h"
#include "core/level/level_in_play.h"
#include "services/hub/services_controller.h"
#include "services/interfaces/in_app_purchase_service.h"
#include "shop/catalogue/shop_config.h"
#include "shop/segments/user_segment_controller.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"

namespace Qelv {
namespace {

constexpr int kStarterPackLevel = 23;

bool IsUnderBuyLimit(const InappProduct& product) {
    // Zero or less means no limit. With a limit of 2, the second entry of the id in the history
    // ends the offers.
    if (product.buyLimit <= 0) return true;
    return std::ranges::count(OrEmpty(Shared::PlayerData().IAPPackHistory), product.inappID) < product.buyLimit;
}

bool IsCurrentSegmentOffer(const InappProduct& product) {
    const auto& offer = Shared::PlayerData().IAPDynamicOffetCurrent;
    // `offer` is a reference to the player's field, so the test below sees an offer that was set
    // during this call; a copy would still be empty.
    if (!offer) Shared::UserSegmentController().CheckSegment();
    if (!offer || !offer->inappProduct || offer->inappProduct->inappID != product.inappID) return false;
    // The wait of kQuietLevels applies only with the V2 flag; without it a matching offer shows at
    // once.
    return !Shared::Game().isHaveUserSegmentV2 || offer->levelPlayCount >= UserSegmentController::kQuietLevels;
}

bool IsPastLevel(int level) {
    // Strictly above: IsPastLevel(5) first holds at 6.
    return Shared::PlayerData().bestLevelStuff > level;
}

bool IsFirstDailyPair(std::string_view id) {
    return id == "basichigh_1" || id == "basiclow_2";
}

/// What holds wherever a product is offered.
bool SuitsPlayer(const InappProduct& product) {
    if (product.type == InputType::Dynamic) return IsCurrentSegmentOffer(product);
    if (product.inappID != ProductId::StarterPack) return true;
    // Here the level itself counts, unlike in IsPastLevel: 23 is enough.
    return Shared::PlayerData().bestLevelStuff >= kStarterPackLevel && Shared::PlayerData().IAPTime <= 0;
}

}  // namespace

std::vector<Reward> Rewards(const InappProduct& product) {
    std::vector<Reward> rewards;
    // Each reward is a copy, so the multiplied gold never gets back into the catalogue, where a
    // second call would multiply it again.
    for (Reward reward : product.rewards) {
        if (reward.type == RewardType::Live && !Shared::Game().isHaveLive) continue;
        if (reward.type == RewardType::Gold) reward.quantity = Shared::Game().GoldValueMultiply(reward.quantity);
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

std::optional<Reward> GetRewardData(const InappProduct& product, RewardType type) {
    const auto rewards = Rewards(product);
    const auto found = std::ranges::find(rewards, type, &Reward::type);
    return found == rewards.end() ? std::nullopt : std::optional(*found);
}

void ClaimRewards(const InappProduct& product, const std::string& action, bool isRA, bool isIAP,
                  const std::string& iapId) {
    for (const Reward& reward : Rewards(product)) {
        const bool isGold = reward.type == RewardType::Gold;
        Shared::PlayerData().GetRewards(reward, action, isRA, isIAP, isGold ? iapId : product.inappID);
        if (isGold) RefreshGoldDisplays();
    }
}

void Buy(const InappProduct& product) {
    IInAppPurchaseService& store = Shared::Services().IAP();
    if (store.IsInitialized()) store.PurchaseProduct(product.inappID);
}

bool CanShowInShop(const InappProduct& product) {
    if (IsDailyBundle(product.inappID) && !IsPastLevel(0)) return false;
    if (product.inappID == ProductId::NoAdsSpecial && !IsPastLevel(2)) return false;
    if (!SuitsPlayer(product)) return false;
    // This only logs. The product still goes on to the test below.
    if (product.type == InputType::Dynamic) Log::Error("Dynamic Pack " + product.inappID);
    return product.isInShop && IsUnderBuyLimit(product);
}

bool CanShowInGame(const InappProduct& product) {
    if (IsFirstDailyPair(product.inappID) && !IsPastLevel(0)) return false;
    return SuitsPlayer(product) && product.isInGame;
}

bool CanShowInPopup(const InappProduct& product) {
    const bool removesAds = product.inappID == ProductId::NoAds || product.inappID == ProductId::NoAdsSpecial;
    // Products that remove ads wait until this counter has reached 5.
    if (removesAds && Shared::PlayerData().timeShow5Intern <= 4) return false;
    // Later than on the offer strips: a popup needs level 6, a strip only level 1.
    if (IsFirstDailyPair(product.inappID) && !IsPastLevel(5)) return false;
    return SuitsPlayer(product) && product.isPopup && IsUnderBuyLimit(product);
}

bool IsDailyBundle(std::string_view id) {
    return std::ranges::count(PlayerSecret::DAILY_BUNDLES, id) > 0;
}

void SortByPriority(std::vector<InappProduct>& products) {
    std::ranges::stable_sort(products, {}, &InappProduct::priority);
}

void RefreshGoldDisplays() {
    Shared::UI().PanelHeader().UpdateGold();
    Shared::Level().UpdateOfferGold();
}

}  // namespace Qelv
