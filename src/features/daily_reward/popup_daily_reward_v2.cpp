/*
 * Runs the second daily reward's popup, its ladder rungs and its home icon on state kept in
 * DailyRewardV2Controller. Claims go to the controller first, and the CheckState methods then read
 * the result back and switch nodes on or off. A rung pays from its video's callback, has the popup
 * redraw the ladder, and plays an effect that leads to the reminder panel. The tutStep value ties
 * the classes together: 0 puts the hand on the home icon, 1 puts it on the free claim button, and
 * 2 ends the tutorial.
 */
#include "features/daily_reward/popup_daily_reward_v2.h"

#include "ads/ads_controller.h"
#include "core/core.h"
#include "core/utils/helper.h"
#include "features/daily_reward/daily_reward_v2_controller.h"
#include "services/hub/services_controller.h"
#include "services/reminders/notification_controller.h"
#include "tracking/ad_events.h"
#include "tracking/daily_events.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"
#include "ui/widgets/reward_item.h"

namespace Qelv {
namespace {

constexpr float kReminderDelay = 0.5f;

DailyRewardV2Controller& Rewards() {
    return Controllers::Get<DailyRewardV2Controller>();
}

PopupDailyRewardV2& Popup() {
    return Shared::UI().popups->PopupDailyRewardV2();
}

// A quantity of 30 reads "30m" for Live and "x30" for every other type.
std::string AmountText(const Reward& reward) {
    return reward.type == RewardType::Live ? fmt::format("{}m", reward.quantity) : fmt::format("x{}", reward.quantity);
}

}  // namespace

// A rung

void DailyRewardItemV2::Awake() {
    // Clearing first leaves a single listener, so that one tap asks for one video.
    bntClaim->onClick.Clear();
    bntClaim->onClick.Add(*this, [this] { OnClickClaim(); });
}

void DailyRewardItemV2::Init(int index) {
    // The popup's Awake passes the rung's place in dailyRewardItems, so that place is also the key
    // of its reward in the config and the number that CheckState compares.
    Index = index;
    reward = Rewards().Config().GetAdReward(index);
    iconReward->sprite = RewardIcon(reward.type, true);
    textAmount->text = AmountText(reward);
}

// Exactly one of the three marks is on. At step 2 of a ladder of four, rungs 0 and 1 show as
// claimed, 2 has the button and 3 is locked; at step 4 all are claimed and no button is left.
void DailyRewardItemV2::CheckState(int currentStep) {
    SetActive(objClaimed, Index < currentStep);
    SetActive(objLock, Index > currentStep);
    bntClaim->node().SetActive(Index == currentStep);
}

void DailyRewardItemV2::OnClickClaim() {
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
    // The video ends later, perhaps after the rung is gone; WhileAlive keeps the callback from
    // running on a dead `this`.
    AdsController().ShowRewardAds(WhileAlive(*this, [this] {
        // A second video for the same rung, from a tap that got in before the first one paid, pays nothing.
        if (Rewards().Data().currentRewardIndex != Index) return;
        Rewards().UpdateAdRewardIndex(Index);
        // The controller must be updated before this call, which reads the index back. The whole
        // ladder is redrawn because a new index changes more than this rung.
        Popup().CheckStateAdRewards();
        HandleClaimEffect([] { Popup().ShowPanelNotification(false); });
        PushEvent();
    }));
}

// Both branches end in `later`, which waits half a second on the popup before it runs onClaimDone.
// Gold hands `later` over with its effect event. Other rewards first swell for 0.195 s and settle
// for 0.3 s, so their reminder comes about a second after the claim.
void DailyRewardItemV2::HandleClaimEffect(Action onClaimDone) {
    const Action later = [onClaimDone = std::move(onClaimDone)] { tween::Delay(Popup(), kReminderDelay, onClaimDone); };
    if (reward.type == RewardType::Gold) {
        return RaiseEvent(EventList::GamePlay::FAKE_EFFECT_ADD_GOLD,
                          {this, reward.quantity, later, iconReward->node()});
    }
    // The rung's picture swells and settles as it pays.
    tween::KillTarget(*rewardGroup);
    Sequence(*this)
        .Append(tween::Scale(rewardGroup, 1.25f, 0.195f))
        .Append(tween::Scale(rewardGroup, 1, 0.3f).SetEase(Ease::OutBack))
        .OnComplete(later);
}

// The `true` marks a claim from the ladder; OnClickClaimFree sends the same event with `false`.
void DailyRewardItemV2::PushEvent() {
    Services().PushEvent(TrackingEvent::DailyRewardV2Claim{true, reward.trackingId});
    Services().PushEvent(TrackingEvent::reward_ads_general{"dailyreward"});
}

void DailyRewardItemV2::GetReward() {
    PlayerData().GetRewards(reward);
}

// The popup

void PopupDailyRewardV2::Awake() {
    BasePopup::Awake();
    for (std::size_t i = 0; i < dailyRewardItems.size(); ++i) dailyRewardItems[i]->Init(static_cast<int>(i));
    SetEvent(btnClaim, [this] { OnClickClaimFree(); });
    SetEvent(btnContinueNoti, [this] { OnClickContinueNoti(); });
}

void PopupDailyRewardV2::Show() {
    BasePopup::Show();
    // Both panels are set on each opening, because ShowPanelNotification(true) leaves panelDaily
    // off.
    panelDaily->SetActive(true);
    panelNotification->SetActive(false);
    const Reward& free = Rewards().Config().FreeReward();
    iconFreeReward->sprite = RewardIcon(free.type, true);
    textFreeAmount->text = AmountText(free);
    CheckStates();
    CheckTut();
    SetActiveHeader(true);
    if (auto* button = Scene::Find<DailyRewardV2HomeButton>()) button->HideHand();
    Services().PushEvent(TrackingEvent::DailyRewardOpen{});
}

void PopupDailyRewardV2::Hide() {
    BasePopup::Hide();
    SetActiveHeader(false);
}

// Show and Hide call this as a pair, so the Gold and Live panels of the header are overridden just
// while the popup is open.
void PopupDailyRewardV2::SetActiveHeader(bool isActive) {
    PanelHeader& header = UI().PanelHeader();
    header.SetOverridePanel(HeaderType::Gold, isActive, 1);
    header.SetOverridePanel(HeaderType::Live, isActive, 1);
    header.UpdateGoldAdd();
}

void PopupDailyRewardV2::CheckStates() {
    CheckStateFreeReward();
    CheckStateAdRewards();
}

// The claim button and the lock row take turns: one is on exactly when the other is off.
void PopupDailyRewardV2::CheckStateFreeReward() {
    const bool isCooling = Rewards().IsCooldownFreeReward();
    btnClaim->node().SetActive(!isCooling);
    objLock->SetActive(isCooling);
    textCooldown->node().SetActive(isCooling);
    textCooldown->text = Rewards().GetCooldownString();
}

void PopupDailyRewardV2::CheckStateAdRewards() {
    const int step = Rewards().Data().currentRewardIndex;
    for (DailyRewardItemV2& item : dailyRewardItems) item.CheckState(step);
    SetProgress(step);
}

// Dot i lights once step reaches i, so the open rung has one too, while stars mark claimed rungs
// alone. The bar measures the gaps between marks: with four marks, step 1 fills 0/3, step 2 fills
// 1/3 and step 4 fills 3/3.
void PopupDailyRewardV2::SetProgress(int step) {
    for (std::size_t i = 0; i < progressMarks.size(); ++i) progressMarks[i]->SetActive(step >= static_cast<int>(i));
    for (std::size_t i = 0; i < claimedMarks.size(); ++i) claimedMarks[i]->SetActive(static_cast<int>(i) < step);
    const int marks = static_cast<int>(claimedMarks.size());
    // A ladder of one rung has no span to divide: it is full once claimed.
    const float fill =
        marks <= 1 ? (step >= 1 ? 1.0f : 0.0f) : static_cast<float>(step - 1) / static_cast<float>(marks - 1);
    // Step 0 gives a negative fill, -1/3 with four marks, and the clamp turns it into an empty
    // bar.
    progress->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

void PopupDailyRewardV2::CheckTut() {
    objHandTut->SetActive(Rewards().Data().tutStep == 1);
}

void PopupDailyRewardV2::Update() {
    if (Rewards().IsCooldownFreeReward()) textCooldown->text = Rewards().GetCooldownString();
    const bool isLadderTimed = Rewards().IsCooldownAdReward();
    textResetDay->node().SetActive(isLadderTimed);
    if (isLadderTimed) textResetDay->text = "Resets in " + Helper::GetDateHMS(Rewards().RemainSecondsResetAds());
}

void PopupDailyRewardV2::OnClickClaimFree() {
    // Asked again at the tap, because the button shows the state of the last CheckStateFreeReward,
    // not of this moment.
    if (Rewards().IsCooldownFreeReward()) return;
    // Copied before the claim, so the effect and the tracking below report the reward as it stood
    // at the tap.
    const Reward free = Rewards().Config().FreeReward();
    Rewards().ClaimFreeReward();
    CheckStateFreeReward();
    if (free.type == RewardType::Gold) {
        const Action remind = [this] { tween::Delay(*this, kReminderDelay, [this] { ShowPanelNotification(false); }); };
        RaiseEvent(EventList::GamePlay::FAKE_EFFECT_ADD_GOLD, {this, free.quantity, remind, iconFreeReward->node()});
    }
    DailyRewardData& data = Rewards().Data();
    if (data.tutStep == 1) data.tutStep = 2;
    CheckTut();
    RaiseEvent(EventList::SAVE_DATA);
    Services().PushEvent(TrackingEvent::DailyRewardV2Claim{false, free.trackingId});
}

// With isHome the reminder stands alone, with the daily panel hidden; without it, the reminder
// comes up over the daily panel after a claim.
void PopupDailyRewardV2::ShowPanelNotification(bool isHome) {
    DailyRewardData& data = Rewards().Data();
    if (isHome) {
        // Show has to come before the rest, since it turns panelDaily on and panelNotification
        // off.
        if (!IsShow) Show();
        panelDaily->SetActive(false);
    }
    if (data.tutStep == 0) data.tutStep = 1;
    RaiseEvent(EventList::SAVE_DATA);
    // Once the player has pressed Continue, a home call closes the popup it has just emptied, and
    // a call after a claim leaves the popup as it is.
    if (data.isShowNotificationPopup) return isHome ? Hide() : void();
    panelNotification->SetActive(true);
    mainPanelNotification->SetLocalScale(START_SCALE);
    tween::Scale(mainPanelNotification, 1, scaleTime).SetEase(Ease::OutElastic);
    if (blackPanelNotification) {
        blackPanelNotification->color.a = START_FADE;
        tween::Fade(*blackPanelNotification, DARK_PERCENT, scaleTime / 2);
    }
}

void PopupDailyRewardV2::OnClickContinueNoti() {
    DailyRewardData& data = Rewards().Data();
    if (data.isShowNotificationPopup) return;
    // Set and saved before the request, so the panel stays away from now on, whatever the player
    // answers.
    data.isShowNotificationPopup = true;
    RaiseEvent(EventList::SAVE_DATA);
    Controllers::Get<Qelv::NotificationController>().RequestNotification();
    panelNotification->SetActive(false);
    // The daily panel is off when the reminder was opened with isHome. Nothing would be left to
    // see, so the popup closes as well.
    if (!panelDaily->ActiveSelf()) Hide();
}

// The home icon

void DailyRewardV2HomeButton::Awake() {
    button->onClick.Clear();
    button->onClick.Add(*this, [] {
        DailyRewardData& data = Rewards().Data();
        // Step 0 must become 1 before Show, whose CheckTut puts the hand on the claim button at
        // step 1 alone.
        if (data.tutStep == 0) data.tutStep = 1;
        RaiseEvent(EventList::SAVE_DATA);
        Popup().Show();
    });
}

void DailyRewardV2HomeButton::CheckState() {
    const bool isShown = Game().isHaveDailyRewardV2 && PlayerData().levelStuff >= Rewards().Config().UnlockLevel();
    node().SetActive(isShown);
    if (isShown) objHandTut->SetActive(Rewards().Data().tutStep == 0);
}

// The badge follows the free reward alone; a rung that waits for a video does not raise it.
void DailyRewardV2HomeButton::CheckIconNoti() {
    objNoti->SetActive(!Rewards().IsCooldownFreeReward());
}

}  // namespace Qelv
