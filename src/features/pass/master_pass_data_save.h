#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/engine.h"

namespace Qelv {

/// The pass's own record, saved beside the player's.
struct MasterPassDataSave {
    /// The running pass ends here: 30 days after joining, on the local clock.
    DateTime deadlineDate;
    bool isJoin = false;
    /// Keys towards the next level.
    int numMasterPass = 0;
    int numMasterPassJointTotal = 0;
    /// Keys of the running pass.
    int numMasterPassTotal = 0;
    /// Keys towards the next step of the bonus, 0 to 9 after each count.
    int numMasterPassBonus = 0;
    int levelMasterPass = 0;
    int goldBonusMasterPass = 0;
    /// The paid track; it stays from the purchase until the end of the pass it was used in.
    bool isMasterPassBonusUnlocked = false;
    /// A key that the home button hasn't flown in yet.
    bool isHaveAddMasterPass = false;
    /// Pass purchases, for the analytics.
    int numIAPTotal = 0;
    /// A pass bought since the last join.
    bool isPurchase = false;
    std::string lastIAPPack;
    /// Wins still to go after a pass ended before its button shows again.
    int numPendingOpenEvent = 0;
    std::optional<std::vector<int>> claimedFreeLevels, claimedBonusLevels;

    bool isClaimedLevel(int levelIndex, bool isBonus) const;
    void ClaimLevel(int levelIndex, bool isBonus);
    void ClaimClearDatas();
    /// Rewards reached and not claimed: free ones, and paid ones with the paid track. Levels past the table count too.
    int LevelNotClaim() const;

    void Fields(FieldTable& table) {
        RECORD_FIELDS(table, deadlineDate, isJoin, numMasterPass, numMasterPassJointTotal, numMasterPassTotal,
                      numMasterPassBonus, levelMasterPass, goldBonusMasterPass, isMasterPassBonusUnlocked,
                      isHaveAddMasterPass, numIAPTotal, isPurchase, lastIAPPack, numPendingOpenEvent, claimedFreeLevels,
                      claimedBonusLevels);
    }
};

}  // namespace Qelv
