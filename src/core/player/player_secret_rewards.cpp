// Gold, items and lives in the player's record, and the reports of their coming and going.

#include "core/events/event_controller.h"
#include "core/player/economy_report.h"
#include "core/player/owed_payments.h"
#include "core/player/player_secret.h"
#include "core/state/game.h"
#include "core/utils/math_helper.h"

namespace Qelv {
namespace {

// One row ties a reward type to the counter it fills. The counter is a pointer to member, so the
// constant table serves whichever record it is applied to.
struct CountedItem {
    RewardType type;
    int PlayerSecret::*count;
    /// Its name in the tracking events.
    const char* word;
};

constexpr CountedItem kCountedItems[] = {
    {RewardType::HintStuff, &PlayerSecret::numHintStuff, "hint"},
    {RewardType::FreezeStuff, &PlayerSecret::numFreezeStuff, "freeze"},
    {RewardType::RocketStuff, &PlayerSecret::numRocketStuff, "rocket"},
    {RewardType::CleanStuff, &PlayerSecret::numCleanUpStuff, "clean"},
    {RewardType::Boosterx2Gold, &PlayerSecret::numBoosterX2GoldStuff, "x2gold"},
    {RewardType::BoosterAddTime, &PlayerSecret::numBoosterAddTimeStuff, "addtime"},
    {RewardType::BoosterSuperwand, &PlayerSecret::numBoosterSuperWand, "superwand"},
};

// Null means the type isn't a plain counter, and AddItem then goes on to its special cases.
const CountedItem* FindCounted(RewardType type) {
    const auto found = std::ranges::find(kCountedItems, type, &CountedItem::type);
    return found == std::end(kCountedItems) ? nullptr : found;
}

}  // namespace

void PlayerSecret::AddGold(int goldAdd, const std::string& action, bool isRA, bool isIAP, const std::string& iapID) {
    // The sum stops at the int limits and then at 0, so a cost of 50 taken from 30 leaves 0 and
    // not -20.
    gold = std::max(MathHelper::SaturatingAdd(gold, goldAdd), 0);
    RaiseEvent(EventList::GamePlay::UPDATE_GOLD);
    if (!action.empty() && goldAdd != 0)
        Controllers::Get<IEconomyReport>().ReportGold(goldAdd, {action, isRA, isIAP, iapID});
}

void PlayerSecret::AddItem(int amount, RewardType type, const std::string& action, bool isRA, bool isIAP,
                           const std::string& iapID) {
    if (const CountedItem* item = FindCounted(type)) {
        int& count = this->*item->count;
        count = MathHelper::SaturatingAdd(count, amount);
        if (!action.empty() && amount != 0)
            Controllers::Get<IEconomyReport>().ReportItem(item->word, amount, count, {action, isRA, isIAP, iapID});
    } else if (type == RewardType::NoAds) {
        // Find can give null when no switch is registered. isNoAds is set either way, so the grant
        // stays in the record.
        if (auto* purchases = Controllers::Find<INoAdsSwitch>()) purchases->ActiveNoAds(true);
        isNoAds = true;
    } else if (type == RewardType::Live) {
        // The amount is in minutes: 30 becomes 1800 seconds. Multiplying by 60.0 keeps the product
        // in double, where a large amount can't overflow an int.
        AddLiveUnlimitTime(TruncateToInt(amount * 60.0));
        RaiseEvent(EventList::GamePlay::UPDATE_LIVES);
    } else if (type == RewardType::LiveUpgrade) {
        isUpgradeLive = true;
        RaiseEvent(EventList::GamePlay::UPDATE_LIVES);
    } else if (type == RewardType::Card) {
        // Owed in the grant's save; the albums draw them, at the latest at the next start.
        int& owed = Shared::OwedPayments().cardsToDraw;
        owed = MathHelper::SaturatingAdd(owed, amount);
    }
}

void PlayerSecret::GetRewards(const Reward& reward, const std::string& action, bool isRA, bool isIAP,
                              const std::string& iapID) {
    // Gold goes its own way because AddItem has no branch for it and would drop it.
    if (reward.type == RewardType::Gold) return AddGold(reward.quantity, action, isRA, isIAP, iapID);
    AddItem(reward.quantity, reward.type, action, isRA, isIAP, iapID);
}

// The pointer leads into this record, and writing through it makes no report. Gold and the other
// types outside kCountedItems give null.
int* PlayerSecret::ItemCount(RewardType type) {
    const CountedItem* item = FindCounted(type);
    return item ? &(this->*item->count) : nullptr;
}

// The counters are raised directly, without AddItem, so no economy report is made.
void PlayerSecret::OpenMilestoneReward() {
    const auto addOne = [](auto&... counts) { ((counts = MathHelper::SaturatingAdd(counts, 1)), ...); };
    if (Shared::Game().gameMode == GameMode::Stuff) {
        addOne(numHintStuff, numFreezeStuff);
    } else {
        addOne(numUndo, numHint, numShuffle, numTileReturn);
    }
    lstLevelCollectMileStone.push_back(levelTracking);
    RaiseEvent(EventList::SAVE_DATA);
}

bool PlayerSecret::isLiveUnlimit() const {
    // 0 stands for no frozen time. An end that equals the current tick already counts as over.
    return liveUnlimitTime > (m_FrozenNowTicks != 0 ? m_FrozenNowTicks : Time::Now().Ticks());
}

void PlayerSecret::AddLive(int liveAdd) {
    lives = MathHelper::SaturatingAdd(lives, liveAdd);
}

void PlayerSecret::AddLiveUnlimitTime(int addSecondValue) {
    // Time still running is extended, and time that ran out starts again from now. At 12:00,
    // adding 1800 seconds to an end of 12:10 gives 12:40, but to an end of 11:50 gives 12:30.
    const DateTime from = std::max(DateTime::Clamped(liveUnlimitTime), Time::Now());
    liveUnlimitTime = DateTime::Clamped(from.Ticks() + addSecondValue * kTicksPerSecond).Ticks();
    RaiseEvent(EventList::SAVE_DATA);
    RaiseEvent(EventList::GamePlay::UPDATE_LIVES);
}

}  // namespace Qelv
