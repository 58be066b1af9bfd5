#pragma once

#include <optional>

#include "core/player/reward.h"
#include "features/daily_reward/daily_reward_side_button.h"
#include "ui/framework/base_popup.h"

namespace Qelv {

/// A face-down card of the daily reward's board; it is turned by its own button.
class ItemDailyReward : public _BaseBehaviour {
public:
    Ref<Button> m_btnClick;
    Ref<Node> m_panelHide, m_objCardGlow, m_effectX2;
    /// Flies in with the board's opening.
    Ref<Node> m_face;
    Ref<Image> m_imgItemView;
    Ref<Text> m_txtItemQuatity;

    bool IsCanOpen() const { return m_btnClick->interactable; }
    void Init(Action OnClickEvent);
    void LoadRewardFake();
    void LoadReward(const Reward& reward);
    void SetQuantity(int value);
    void SetQuantity(std::string value);
    void SetCanOpen(bool isCanOpen);
    void ShowHide(bool isHide);
    void ShowGlow(bool isShowGlow);
    void PlayClaimEffect(Action onDone);
    void PlayX2Effect(Action onDone);
};

/// The first daily reward: a board of nine face-down cards. One turns free each day and one more for each video, up
/// to the nine, and no table entry comes twice in a day. The first close asks once for reminders.
class PopupDailyReward : public BasePopup {
public:
    static constexpr float TIME_TUT_IDLE = 5.0f;
    static constexpr int kCardsPerDay = 9;

    Ref<Node> m_panelButtons, m_panelTut_Idle, m_panelTut_remind, m_panelGift, m_panelBG;
    Ref<Text> m_txtComback;
    Ref<Button> m_btnOpenNow, m_btnCloseRemind;

    const std::vector<Ref<ItemDailyReward>>& DailyRewards();
    void Show() override;
    void OnHideClick() override;
    void ReloadUI();
    void HandleOpenAnimation();
    void PlayGlowEffect();
    /// An entry not given today, or nothing when the day has had them all.
    std::optional<Reward> GetReward();
    void UpdateNextRewardTime();
    void ShowRemindTutorial(bool isShowGift);
    void ActiveTutIdle(bool isActive);

protected:
    void Awake() override;
    void Update() override;

private:
    void TurnCard(int index);
    void OnClaimed(bool isRA, bool isX2);
    void OnOpenNowClick();
    void OnCloseRemindClick();
    void CloseToHome();
    void StepGlow(float deltaTime);

    std::vector<Ref<ItemDailyReward>> m_dailyRewards;
    bool m_isNeedUpdateTime = false;
    float m_timeIdle = TIME_TUT_IDLE;
    int m_glowIndex = -1;
    float m_glowTime = 0;
    bool m_isGlowing = false;
};

/// The first daily reward's side button, the same on home and on the map: shown from the reward's unlock level
/// while the second reward is off, with its badge on a day not yet claimed and its hand the first time it shows.
class DailyRewardHomeButton : public DailyRewardSideButton {
public:
    void CheckState() override;
    void CheckIconNoti() override;
};

/// Hidden until CheckState. A tap does what the screen sets on its button.
DailyRewardHomeButton& AddDailyRewardHomeButton(NodeArg parent);
void BuildView(PopupDailyReward& popup);

}  // namespace Qelv
