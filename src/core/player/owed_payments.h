#pragma once

#include <optional>
#include <string>

#include "core/player/decoration_types.h"
#include "core/registry/shared.h"

namespace Qelv {

/// What one won level pays, worked out as the win is recorded. The win screen pays it while the coins fly.
struct WinReward {
    int gold = 0;
    /// Names the gold's origin for the tracking events; empty reports nothing.
    std::string goldAction;
    int hammers = 0;
    int piggyCoins = 0;
    int wheelPoints = 0;
    /// Wins that the running quests, pass and race have still to count; the endless treasure counts goods-sort ones.
    int eventWins = 0;
    int treasureWins = 0;

    void Add(const WinReward& other);
    void Fields(FieldTable& table);
};

/// What the player has earned and not yet been paid. It is saved under its own key in the same write as the player's
/// record, so a debt and what earned it are always stored together; whatever a game that ended before paying left
/// here is paid at the next start.
class OwedPayments : public IData {
public:
    static constexpr const char* KEY = "OwedPayments";

    /// Finished, and its reward not yet taken.
    std::optional<DecorationScene> unpaidDecorationScene;
    /// Won, and not yet credited.
    std::optional<WinReward> winReward;
    /// The gold for album cards drawn again, paid when the cards have been seen.
    int cardDuplicateGold = 0;
    /// Album cards granted and not yet drawn: a reward that pays cards draws them when its popup is left.
    int cardsToDraw = 0;

    void Fields(FieldTable& table);
};

}  // namespace Qelv
