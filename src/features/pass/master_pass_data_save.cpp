/*
 * Keeps the claimed levels of each track in its own list, which may be absent; an absent list
 * means that nothing is claimed.
 */
#include "features/pass/master_pass_data_save.h"

#include <algorithm>

#include "core/core.h"

namespace Qelv {

bool MasterPassDataSave::isClaimedLevel(int levelIndex, bool isBonus) const {
    const auto& list = isBonus ? claimedBonusLevels : claimedFreeLevels;
    return list && std::ranges::find(*list, levelIndex) != list->end();
}

void MasterPassDataSave::ClaimLevel(int levelIndex, bool isBonus) {
    auto& list = isBonus ? claimedBonusLevels : claimedFreeLevels;
    // The list must exist before the push below.
    if (!list) list.emplace();
    if (!isClaimedLevel(levelIndex, isBonus)) list->push_back(levelIndex);
}

void MasterPassDataSave::ClaimClearDatas() {
    claimedFreeLevels.emplace();
    claimedBonusLevels.emplace();
}

int MasterPassDataSave::LevelNotClaim() const {
    Log::Error(fmt::format("Unlocked level {}", levelMasterPass));
    int count = 0;
    for (int level = 0; level <= levelMasterPass; ++level) {
        if (!isClaimedLevel(level, false)) ++count;
        // Counts rewards, not levels: at level 2 with free level 0 claimed, it gives 2, or 5 with
        // the paid track unlocked.
        if (isMasterPassBonusUnlocked && !isClaimedLevel(level, true)) ++count;
    }
    return count;
}

}  // namespace Qelv
