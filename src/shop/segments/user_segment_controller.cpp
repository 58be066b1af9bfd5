/*
 * Keeps the player's segment and its standing offer up to date in the player's record.
 * CheckSegment takes the last segment from the history, places the player anew by spending if
 * there is none yet or something was just bought, and lets UpdateOffer start, replace or step the
 * offer. Since an offer's id names its segment, a step of the chain can move the player too.
 * OnLevelStart merely counts; an offer that falls due is replaced at the next check.
 */
#include "shop/segments/user_segment_controller.h"

#include "core/core.h"
#include "shop/catalogue/shop_config.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

using enum SegmentType;

constexpr int kSpendWindowLevels = 20;
constexpr int kLastUnplacedLevel = 9;
constexpr int kCommitLevels = 10;
/// How many best levels an offer stands under the first rule version.
constexpr int kOfferLevels = 5;

struct SegmentRule {
    SegmentType type;
    /// In the ids of its offers.
    std::string_view word;
    /// How many level starts an offer is in sight under the second rule version.
    int levels;
};

constexpr SegmentRule kRules[] = {
    {Highpay, "highpay", 24}, {LowPay, "lowpay", 15}, {Nonpay, "nonpay", 8}, {Super, "superpay", 45}};

const SegmentRule* RuleOf(SegmentType type) {
    const auto found = std::ranges::find(kRules, type, &SegmentRule::type);
    return found == std::end(kRules) ? nullptr : found;
}

// The bounds depend on the rule version: a spend of 8 is Highpay under the second and LowPay under
// the first. A player without spending stays NA up to best level 9, and is Nonpay from 10.
SegmentType Placement(float spend) {
    if (spend == 0 && Shared::PlayerData().bestLevelStuff <= kLastUnplacedLevel) return NA;
    const bool isV2 = Shared::Game().isHaveUserSegmentV2;
    if (isV2 && spend >= 14) return Super;
    if (spend >= (isV2 ? 7 : 10)) return Highpay;
    return spend > 0 ? LowPay : Nonpay;
}

bool HasOffer() {
    const auto& offer = Shared::PlayerData().IAPDynamicOffetCurrent;
    return offer && offer->inappProduct;
}

}  // namespace

void UserSegmentController::CheckSegment(const std::string& lastIAPPack) {
    if (!Game().isHaveUserSegment) return;
    PlayerSecret& player = PlayerData();
    OrCreate(player.IAPPackHistoryV2);
    if (OrCreate(player.segmentsHistories).empty()) player.segmentsHistories->push_back(NA);

    const SegmentType old = player.segmentsHistories->back();
    const float spend = TotalInappLastLevels(kSpendWindowLevels);
    const bool hasBought = !lastIAPPack.empty();
    // Without a purchase the old segment stays, even when past spending has dropped out of the
    // window.
    currentType = old == NA || hasBought ? Placement(spend) : old;
    // A levelStartNonPay below 1 counts as not set. Set at 12, it gives true from best level 22.
    isCommitedNonpay = player.levelStartNonPay >= 1 && player.bestLevelStuff - player.levelStartNonPay >= kCommitLevels;
    if (currentType != NA) UpdateOffer(old, spend, hasBought);
    ShowDebugReadout(spend);
}

void UserSegmentController::UpdateOffer(SegmentType old, float spend, bool hasBought) {
    PlayerSecret& player = PlayerData();
    if (!HasOffer()) {
        // A record without a product means that the catalogue lacked it, and every check comes back here.
        const bool isRetry = player.IAPDynamicOffetCurrent && currentType == old;
        InitSegmentOffer();
        // Skips the quiet levels, so that a player without spending has the offer in sight at
        // once.
        if (Game().isHaveUserSegmentV2 && spend == 0) player.IAPDynamicOffetCurrent->levelPlayCount = kQuietLevels;
        // Otherwise the history would gain an entry with each retry.
        if (!isRetry) player.segmentsHistories->push_back(currentType);
    } else if (currentType != old) {
        InitSegmentOffer();
        EnterSegment();
    } else if (hasBought || LevelsToNextOffer() <= 0) {
        StepChain(hasBought);
        // StepChain may have moved currentType to the segment of the next offer.
        if (currentType != old) EnterSegment();
    }
}

void UserSegmentController::InitSegmentOffer() {
    // The record is replaced even if the catalogue lacks the offer. Without a product HasOffer is
    // false, which makes the next check try again. Highpay asks for "highpay_normal".
    IAPOfferHistory& offer = PlayerData().IAPDynamicOffetCurrent.emplace();
    if (const SegmentRule* rule = RuleOf(currentType)) {
        offer.inappProduct = Config().shopConfig().FindProduct(fmt::format("{}_normal", rule->word));
        offer.level = PlayerData().bestLevelStuff;
    }
    ClearSegmentPopupToday();
    RaiseEvent(EventList::SAVE_DATA);
}

void UserSegmentController::StepChain(bool hasBought) {
    const ShopConfig& catalogue = Config().shopConfig();
    PlayerSecret& player = PlayerData();
    const auto current = catalogue.FindProduct(player.IAPDynamicOffetCurrent->inappProduct->inappID);
    if (hasBought && current && current->type != InputType::Dynamic) return;
    if (!hasBought) Log::Error("Offer Limit : Update");

    const auto next =
        current ? catalogue.FindProduct(hasBought ? current->ifBuyOffer : current->ifNotBuyOffer) : std::nullopt;
    // The chain starts over at the segment's first offer when it ends, or when the standing offer
    // has left the catalogue.
    if (!next) return InitSegmentOffer();

    // After a purchase the count starts at 0, with the quiet levels still to come. The offer that
    // follows an ignored one starts at 5, past them.
    player.IAPDynamicOffetCurrent = IAPOfferHistory{next, player.bestLevelStuff, hasBought ? 0 : kQuietLevels};
    if (!hasBought) ClearSegmentPopupToday();
    currentType = IAPPackToSegmentType(*next);
    RaiseEvent(EventList::SAVE_DATA);
}

void UserSegmentController::EnterSegment() {
    if (currentType == Nonpay) PlayerData().levelStartNonPay = PlayerData().bestLevelStuff;
    PlayerData().segmentsHistories->push_back(currentType);
}

const UserSegmentData* UserSegmentController::CurrentUserSegmentType() {
    CheckSegment();
    const auto& rows = Config().userSegmentConfig->Datas;
    const auto found = std::ranges::find(rows, currentType, &UserSegmentData::SegmentType);
    return found == rows.end() ? nullptr : &*found;
}

void UserSegmentController::OnLevelStart() {
    auto& offer = PlayerData().IAPDynamicOffetCurrent;
    if (!offer) return;
    ++offer->levelPlayCount;
    RaiseEvent(EventList::SAVE_DATA);
}

void UserSegmentController::ClearSegmentPopupToday() {
    auto& shown = PlayerData().IAPPopupShowToday;
    if (!shown) return;
    for (const InappProduct& offer : Config().shopConfig().dynamicPack) std::erase(*shown, offer.inappID);
}

SegmentType UserSegmentController::IAPPackToSegmentType(const InappProduct& pro) {
    // None of the words is part of another, so the order of the table doesn't matter.
    // "lowpay_normal" gives LowPay.
    for (const SegmentRule& rule : kRules) {
        if (pro.inappID.find(rule.word) != std::string::npos) return rule.type;
    }
    return NA;
}

float UserSegmentController::TotalInappLastLevels(int numLevel) {
    float total = 0;
    for (const IAPHistory& entry : OrEmpty(PlayerData().IAPPackHistoryV2)) {
        // The bound itself counts: at best level 50 with a window of 20, a purchase made at level
        // 30 is in. One without a product adds nothing.
        if (entry.inappProduct && entry.level >= PlayerData().bestLevelStuff - numLevel)
            total += entry.inappProduct->price;
    }
    return total;
}

int UserSegmentController::GetLevelRuleBySegemt() const {
    const SegmentRule* rule = RuleOf(currentType);
    return rule ? rule->levels : 999;
}

// Needs a standing offer, which both callers test first. Under the second version, LowPay after a
// count of 18 has 15 + 5 - 18 = 2 left. Under the first, an offer from level 30 has 30 + 5 - 33 =
// 2 left at best level 33.
int UserSegmentController::LevelsToNextOffer() const {
    const IAPOfferHistory& offer = PlayerData().IAPDynamicOffetCurrent.value();
    if (Game().isHaveUserSegmentV2) return GetLevelRuleBySegemt() + kQuietLevels - offer.levelPlayCount;
    return offer.level + kOfferLevels - PlayerData().bestLevelStuff;
}

void UserSegmentController::ShowDebugReadout(float spend) const {
    const Ref<Text> readout = UI().txtDebugUserSegment;
    if (!readout) return;
    const PlayerSecret& player = PlayerData();
    readout->text =
        fmt::format("SegmentType:{}\n20levelTotalIAP:{}\nisCommitedNonpay:{}\nlevelStartNonPay {}\n",
                    EnumName(currentType), spend, isCommitedNonpay ? "True" : "False", player.levelStartNonPay);
    if (!HasOffer()) {
        readout->text += "No Offet";
        return;
    }
    const IAPOfferHistory& offer = *player.IAPDynamicOffetCurrent;
    const int levelsToGo = LevelsToNextOffer() - (Game().isHaveUserSegmentV2 ? 0 : 1);
    readout->text += fmt::format("Current Offer Segment :{},start from level {}\nSegment Update After :{}",
                                 offer.inappProduct->inappID, offer.level, levelsToGo);
}

}  // namespace Qelv
