#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/base_behaviour.h"
#include "core/player/reward.h"
#include "ui/framework/level_hold.h"

namespace Qelv {

class MasterPassDataConfig;
class MasterPassHomeButton;
struct MasterPassDataSave;
struct MasterPassDayData;

/// The thirty-day pass: every won level gives a key, keys open pass levels, and each level reached offers a free
/// reward and, once the pass is bought, a paid one. Every ten keys add gold to a bonus paid at the end with the paid
/// track. At the deadline whatever was left unclaimed is paid in one saved step, and the button rests for three wins.
class MasterPassController : public BaseController<MasterPassController>, public IEventStart, public IEventUpdate {
public:
    /// Loaded on first use, so that others may read it before this controller starts.
    MasterPassDataSave& dataSave();
    /// The album variant while the albums are on.
    static const MasterPassDataConfig& dataConfig();
    /// The table that the flags choose, or none when it failed to load.
    static const MasterPassDataConfig* FindDataConfig();
    bool IsUnlock();
    /// The home screen's button; null before the home screen is built.
    static MasterPassHomeButton* homeButton();

    void BehaviourStart() override;
    void BehaviourUpdate(float deltaTime) override;

    void InitDataOnStartApp();
    /// A won level: a key, or one win less to wait after a pass ended.
    void OnWinLevel();
    void AddMasterPass();
    void RecalculateMasterPass();
    /// Pays one track of a level in the save that marks it claimed; refused unless the pass runs and the level is
    /// reached and unclaimed, and for the paid track unless it is unlocked. OnClaimDone runs once it has been shown.
    void ClaimReward(const MasterPassDayData& levelData, bool isBonus, Action OnClaimDone);
    /// A pass product was bought. The premium one joins a pass first when none runs, so its levels count.
    void OnIAPMasterPass(bool isPremiumPass, const std::string& iapID);
    void JointEvent();
    /// Pays what the running pass left unclaimed and closes both tracks; answers what it paid. The caller saves.
    std::vector<Reward> ClaimAllGifts();
    void UpdateHomeUI();
    std::string GetDeadlineTime();

    /// What the end of the pass pays: the unclaimed rewards of the levels that have a row, by type in order of first
    /// appearance, and the bonus gold with the paid track.
    std::vector<Reward> UnclaimedRewards();

private:
    void EndPass();
    void ShowEndRewards(std::vector<Reward> rewards);
    void LowerLivesToMax();
    void JoinAndReport();

    std::shared_ptr<MasterPassDataSave> _dataSave;
    LevelHold m_endHold;
};

}  // namespace Qelv
