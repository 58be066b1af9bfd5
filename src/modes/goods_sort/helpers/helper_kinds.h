#pragma once

#include "core/core.h"

namespace Qelv::StuffMode {

/// Ties the name under which a helper or booster is priced and reported to the one under which it is owned.
struct HelperKind {
    HelperType type;
    RewardType reward;
    bool isBooster;
    /// Its number among the helpers, or among the boosters, in tracking events.
    int code;

    int& Owned() const { return *Shared::PlayerData().ItemCount(reward); }
};

inline constexpr HelperKind kHelperKinds[] = {
    {HelperType::StuffHint, RewardType::HintStuff, false, 1},
    {HelperType::StuffFreeze, RewardType::FreezeStuff, false, 2},
    {HelperType::StuffCleanUp, RewardType::CleanStuff, false, 3},
    {HelperType::StuffRocket, RewardType::RocketStuff, false, 4},
    {HelperType::Boosterx2Gold, RewardType::Boosterx2Gold, true, 1},
    {HelperType::BoosterAddTime, RewardType::BoosterAddTime, true, 2},
    {HelperType::BoosterSuperWand, RewardType::BoosterSuperwand, true, 3},
};

/// Throws for a type that belongs to another mode.
inline const HelperKind& KindOf(HelperType type) {
    const auto* found = std::ranges::find(kHelperKinds, type, &HelperKind::type);
    if (found == std::end(kHelperKinds)) Fail(fmt::format("{} is no goods-sort helper", EnumName(type)));
    return *found;
}

/// The level, counted from 1, in which one of the four helpers can first be used.
inline int UnlockLevelOf(HelperType type) {
    const Game& game = Shared::Game();
    if (type == HelperType::StuffFreeze) return game.unlockHelperStuffFreeze();
    if (type == HelperType::StuffCleanUp) return game.unlockHelperStuffClean;
    if (type == HelperType::StuffRocket) return game.unlockHelperStuffRocket;
    return game.unlockHelperStuffHint;
}

}  // namespace Qelv::StuffMode
