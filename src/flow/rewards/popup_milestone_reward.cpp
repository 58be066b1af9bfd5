/*
 * Runs the milestone chest from its opening to the win screen. Show plays the chest and starts
 * m_Reveal, which brings in the contents at 1.5 s, the collect button at 2.6 s and the skip button
 * at 5.6 s. Both buttons end by raising SHOW_LEVEL_WIN and hiding the popup, collecting after a
 * flight and skipping at once.
 */
#include "flow/rewards/popup_milestone_reward.h"

#include "ads/ads_controller.h"
#include "core/core.h"
#include "engine/canvas/layout.h"
#include "flow/common/figures.h"
#include "services/hub/services_controller.h"
#include "tracking/level_events.h"

namespace Qelv {
namespace {

// Just after the lid flies up at 1.42 s in the chest clip; keep the two in step.
constexpr float kOpenSeconds = 1.5f;
constexpr float kFlightSeconds = 1;
/// From the start of a flight to what follows it.
constexpr float kAfterFlightSeconds = 1.1f;
constexpr float kSkipSeconds = 3;

}  // namespace

void PopupMilestoneReward::Awake() {
    BasePopup::Awake();
    SetEvent(collectBtn, [this] { AdsController().ShowRewardAds(WhileAlive(*this, [this] { OnCollected(); })); });
    SetEvent(btnSkip, [this] { OnSkipClick(); });
}

void PopupMilestoneReward::Show() {
    BasePopup::Show();
    SetButtonsEnabled(true);
    // Must run before chestOpen is switched off, so that the row is measured while it is active.
    RememberPlaces();
    chestOpen->SetActive(false);
    SetActive(collectBtn, false);
    SetActive(btnSkip, false);
    PlayThenIdle(m_boxAnim, m_boxAnimName);

    m_Reveal.Kill();
    m_Reveal = Sequence(*this)
                   .AppendInterval(kOpenSeconds)
                   .AppendCallback([this] { ShowContents(); })
                   .AppendInterval(kAfterFlightSeconds)
                   .AppendCallback([this] { SetActive(collectBtn, true); })
                   .AppendInterval(kSkipSeconds)
                   .AppendCallback([this] { SetActive(btnSkip, true); })
                   .SurviveKillAll();
}

void PopupMilestoneReward::RememberPlaces() {
    layoutGroup->SetEnabled(true);
    // Measured on the first showing alone; the items have been moved about by the next one.
    if (!m_pos.empty()) return;
    // Forces the layout now, as the positions are read on the next line.
    Layout::RebuildNow(layoutGroup->node());
    for (Node& item : itemsAnim) m_pos.push_back(item.AnchoredPosition());
}

void PopupMilestoneReward::ShowContents() {
    // The row would otherwise hold the items in place against the tweens.
    layoutGroup->SetEnabled(false);
    chestOpen->SetActive(true);
    for (std::size_t i = 0; i < itemsAnim.size(); ++i) {
        Node& item = itemsAnim[i]->SetPosition(Vec3(0)).SetLocalScale(0);
        auto& group = item.Get<CanvasGroup>();
        group.alpha = 0;
        tween::MoveAnchored(item, m_pos[i], kFlightSeconds).SetEase(Ease::OutBack);
        tween::Scale(item, 1, kFlightSeconds).SetEase(Ease::OutBack);
        tween::Fade(group, 1, kFlightSeconds / 2);
    }
}

void PopupMilestoneReward::OnCollected() {
    Services().PushEvent(TrackingEvent::ClickBtnCollectMilestone{});
    // Granted before the flight, so the reward does not depend on the animation finishing.
    PlayerData().OpenMilestoneReward();
    SetButtonsEnabled(false);
    for (Node& item : itemsAnim) {
        tween::Move(item, posAnim->Position(), kFlightSeconds).SetEase(Ease::InBack);
        tween::Scale(item, 0, kFlightSeconds).SetEase(Ease::InBack);
        tween::Fade(item.Get<CanvasGroup>(), 0, kFlightSeconds).SetEase(Ease::InCubic);
    }
    tween::Delay(*this, kAfterFlightSeconds, [this] {
        RaiseEvent(EventList::GamePlay::SHOW_LEVEL_WIN);
        Hide();
    }).SurviveKillAll();
    Services().PushEvent(TrackingEvent::sagamap_reward{true});
    // Stops the skip button from turning up during the flight. The delayed Hide above is a
    // separate tween and still runs.
    m_Reveal.Kill();
}

void PopupMilestoneReward::OnSkipClick() {
    Services().PushEvent(TrackingEvent::ClickBtnSkipMilestone{});
    RaiseEvent(EventList::GamePlay::SHOW_LEVEL_WIN);
    Services().PushEvent(TrackingEvent::sagamap_reward{false});
    Hide();
    m_Reveal.Kill();
}

void PopupMilestoneReward::SetButtonsEnabled(bool isEnabled) {
    collectBtn->SetEnabled(isEnabled);
    btnSkip->SetEnabled(isEnabled);
}

}  // namespace Qelv
