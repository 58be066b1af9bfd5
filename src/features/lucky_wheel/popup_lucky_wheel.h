#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

class LuckyWheelConfig;
class LuckyWheelItem;
class RewardItem;

/// The wheel: every 30 points buy a spin, the segment is drawn by its rate, and the reward popup pays it. The points
/// are taken in the frame in which the prize is granted, so that a game closed mid-spin loses neither.
class PopupLuckyWheel : public BasePopup {
public:
    static constexpr int kSpinCost = 30;
    static constexpr float kSegmentDegrees = 45;

    Ref<Node> panelWheel, panelGotReward;
    std::vector<Ref<LuckyWheelItem>> items;
    Ref<Node> spin;
    Ref<Text> textLuckyWheelNumber, textSpinNumber;
    Ref<Node> spinNumberObj;
    Ref<Image> imgLuckyWheelProgress;
    Ref<Node> highlightObj;
    Ref<Button> btnFree, btnAds, btnClaim;
    Ref<Node> outOfSpinObj, handObj, counterObj;
    Ref<RewardItem> rewardItem;
    std::vector<Ref<Image>> wheelLights;
    double _remainTime = 0;
    bool _hasReward = false;
    int _rewardIndex = 0;
    bool IsSpinning = false;

    static LuckyWheelConfig& Config();
    /// Where segment i sits on the face, so that turning to i x 45 degrees brings it under the pointer.
    static float SegmentAngle(int index) { return 90 - index * kSegmentDegrees; }

    void Show() override;
    void UpdateButtonState();
    void LoadRewards(bool isAfterClaim);
    void CheckState();
    void TriggerOnNewDay();
    void UpdateCounter();
    /// At a new day and from the debug panel.
    void UpdateState();
    int CurrentReward() const;
    void ResetSpin();
    void ActivateButtons(bool isActive);
    /// Grants the drawn row straight away; the wheel itself pays through the reward popup.
    void ClaimRewards();
    void HandleClaim(bool /*isClickClaim*/) {}
    void HandleSpin();

protected:
    void Awake() override;

private:
    void EndSpin();
    void PayPrize();
    void ShowPoints();
    void FlashLights();

    Tween m_NewDay;
    /// Where the wheel was last sent.
    float m_Angle = 0;
};

void BuildView(PopupLuckyWheel& popup);

/// Seconds from now to the next local midnight.
double SecondsToMidnight();

}  // namespace Qelv
