/*
 * Merges the rewards of won levels and registers the fields of the unpaid debts for storage.
 * Amounts stop at the integer limit instead of overflowing.
 */
#include "core/player/owed_payments.h"

#include "core/utils/math_helper.h"

namespace Qelv {

void WinReward::Add(const WinReward& other) {
    gold = MathHelper::SaturatingAdd(gold, other.gold);
    // One merged reward can name only one origin, so the first non-empty one stays and the other
    // reward's name is dropped.
    if (goldAction.empty()) goldAction = other.goldAction;
    hammers = MathHelper::SaturatingAdd(hammers, other.hammers);
    piggyCoins = MathHelper::SaturatingAdd(piggyCoins, other.piggyCoins);
    wheelPoints = MathHelper::SaturatingAdd(wheelPoints, other.wheelPoints);
    eventWins = MathHelper::SaturatingAdd(eventWins, other.eventWins);
    treasureWins = MathHelper::SaturatingAdd(treasureWins, other.treasureWins);
}

void WinReward::Fields(FieldTable& table) {
    RECORD_FIELDS(table, gold, goldAction, hammers, piggyCoins, wheelPoints, eventWins, treasureWins);
}

void OwedPayments::Fields(FieldTable& table) {
    RECORD_FIELDS(table, unpaidDecorationScene, winReward, cardDuplicateGold, cardsToDraw);
}

}  // namespace Qelv
