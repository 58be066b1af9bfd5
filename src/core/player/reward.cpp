#include "core/player/reward.h"

namespace Qelv {

void Reward::Fields(FieldTable& table) {
    RECORD_FIELDS(table, type, quantity, trackingId);
}

void RewardClaimedData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, reward, index);
}

}  // namespace Qelv
