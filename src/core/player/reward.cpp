#include "core/player/reward.h"

namespace Qelv {

void Reward::Fields(FieldTable& table) {
    RECORD_FIELDS(table, type, quantity, trackingId);
    // A reward of nothing, or of less than nothing, is a mistake in the table that would leave the player owing.
    table.Limit(quantity, Above(0));
}

void RewardClaimedData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, reward, index);
}

}  // namespace Qelv
