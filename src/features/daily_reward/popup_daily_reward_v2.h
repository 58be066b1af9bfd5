#pragma once

#include "core/player/reward.h"
#include "features/daily_reward/daily_reward_side_button.h"
#include "ui/framework/base_popup.h"

namespace Qelv {

class DailyRewardV2Controller;
class PopupDailyRewardV2;

/// A rung of the second daily reward's ladder: claimed, open to a video, or locked.
class DailyRewardItemV2 : public _BaseBehaviour {
public:
    Ref<Image> iconReward;
    Ref<Text> textAmount;
    Ref<Button> bntClaim;
    Ref<Node> objClaimed, objLock, rewardGroup;
    int Index = 0;
    Qelv::Reward reward;

    void Init(int index);
    void CheckState(int currentStep);
    void OnClickClaim();
    void HandleClaimEffect(Action onClaimDone);
    void PushEvent();
    /// The rung's reward, with no effect.
    void GetReward();

protected:
    void Awake() override;
};

/// The second daily reward: a free reward that cools down longer with each take of the day, and a ladder that videos
/// climb. Its reminder panel asks once for notifications.
class PopupDailyRewardV2 : public BasePopup {
public:
    Ref<Node> panelDaily, objLock, progressBar, panelNotification, mainPanelNotification, objHandTut;
    Ref<Text> textResetDay, textCooldown, textFreeAmount;
    Ref<Button> btnClaim, btnContinueNoti;
    Ref<Image> iconFreeReward, progress, blackPanelNotification;
    std::vector<Ref<DailyRewardItemV2>> dailyRewardItems;
    std::vector<Ref<Node>> progressMarks, claimedMarks;

    void Show() override;
    void Hide() override;
    void CheckStates();
    void CheckStateFreeReward();
    void CheckStateAdRewards();
    void CheckTut();
    void SetProgress(int step);
    void SetActiveHeader(bool isActive);
    void ShowPanelNotification(bool isHome);

protected:
    void Awake() override;
    void Update() override;

private:
    void OnClickClaimFree();
    void OnClickContinueNoti();
};

/// The home icon of the second daily reward.
class DailyRewardV2HomeButton : public DailyRewardSideButton {
public:
    void CheckState() override;
    void CheckIconNoti() override;

protected:
    void Awake() override;
};

DailyRewardV2HomeButton& AddDailyRewardV2HomeButton(NodeArg parent);
void BuildView(PopupDailyRewardV2& popup);

}  // namespace Qelv
