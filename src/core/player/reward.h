#pragma once

#include <string>

#include "core/engine.h"

namespace Qelv {

enum class RewardType {
    Gold,
    Undo,
    Shuffle,
    Hint,
    Return,
    HintStuff,
    FreezeStuff,
    RocketStuff,
    CleanStuff,
    NoAds,
    Boosterx2Gold,
    BoosterAddTime,
    BoosterSuperwand,
    Live,
    BoosterRandom,
    HelperRandom,
    LiveUpgrade,
    Card
};
ENUM_NAMES(RewardType, Gold, Undo, Shuffle, Hint, Return, HintStuff, FreezeStuff, RocketStuff, CleanStuff, NoAds,
           Boosterx2Gold, BoosterAddTime, BoosterSuperwand, Live, BoosterRandom, HelperRandom, LiveUpgrade, Card)

/// Something that the player is given. Every feature describes its gifts as a list of these.
struct Reward {
    RewardType type = RewardType::Gold;
    /// A count, an amount of gold, or the minutes of unlimited lives.
    int quantity = 0;
    /// Names the entry in tracking events, and tells the daily reward what was claimed.
    std::string trackingId;

    bool operator==(const Reward&) const = default;
    void Fields(FieldTable& table);
};

/// A daily-reward card that was opened today.
struct RewardClaimedData {
    Reward reward;
    /// The card's place in its row.
    int index = 0;

    void Fields(FieldTable& table);
};

}  // namespace Qelv
