/*
 * Handles a tap on the build button: checks it, records and pays for a step, and sends off the
 * hammer. OnBuild decides and Build carries it out, calling BuildUp on the object at once and
 * leaving BuildUpAnimation to the hammer's callback. Initialize has to come first, because the
 * cost and the progress are read through _parent.
 */
#include "features/decoration/decoration_point.h"

#include "core/core.h"
#include "features/decoration/decoration_object.h"
#include "features/decoration/decoration_reward_progress.h"
#include "features/decoration/popup_get_more_hammer.h"
#include "flow/home/screen_decoration.h"
#include "services/hub/services_controller.h"
#include "tracking/home_events.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

void DecorationPoint::Initialize(DecorationObject& parent) {
    // _parent is empty only on the first call, so a repeated Initialize adds no second tap
    // handler. The test must stay above the assignment.
    if (!_parent) btnBuild->onClick.Add(*this, [this] { OnBuild(); });
    _parent = parent;
    textHammer->text = std::to_string(parent.StepCost());
    UpdateState();
}

void DecorationPoint::UpdateState() {
    // With 2 steps built, dots 0 and 1 are on and the rest are off.
    for (int i = 0; i < std::ssize(stepPoint); ++i) stepPoint[i]->node().SetActive(i < _parent->CurrentStep());
}

void DecorationPoint::Show() {
    if (_parent->IsComplete()) return;
    // Stops a Hide still under way, whose end would switch the button off again.
    tween::KillTarget(node());
    btnBuild->interactable = true;
    node().SetLocalScale(0).SetActive(true);
    tween::Scale(node(), 1, 0.35f).SetEase(Ease::OutBack).SurviveKillAll();
}

void DecorationPoint::Hide(bool isAnimation) {
    tween::KillTarget(node());
    if (!isAnimation) return SetActive(false);
    // Refuses taps while the button shrinks; Show allows them again.
    btnBuild->interactable = false;
    tween::Scale(node(), 0, 0.15f).SetEase(Ease::InBack).SurviveKillAll().OnComplete([this] { SetActive(false); });
}

void DecorationPoint::OnBuild() {
    if (_parent->IsBuilding || _parent->IsComplete()) return;
    PlayerSecret& player = PlayerData();
    player.isShowStuffDecoTut = true;

    // Read before Build takes the cost, so the event reports the hammers held at the tap. Its
    // _itemLevel is read afterwards and already counts a step just built.
    const int hammers = player.currentHammer;
    const bool canPay = hammers >= _parent->StepCost();
    if (canPay) {
        Build();
    } else if (player.isAutoShowGetMore || hammers <= 0) {
        UI().popups->PopupGetMoreHammer().Show();
    }
    Services().PushEvent(TrackingEvent::ClickButtonBuildItem{._isBuild = canPay,
                                                             ._itemId = static_cast<int>(_parent->decorType) % 10,
                                                             ._itemLevel = _parent->CurrentStep(),
                                                             ._totalHammer = hammers});
}

void DecorationPoint::Build() {
    PlayerSecret& player = PlayerData();
    // The step comes first, so that a wrong set-up costs no hammers.
    _parent->BuildUp();
    player.currentHammer -= _parent->StepCost();
    UpdateState();

    ScreenDecoration& home = UI().ScreenDecoration();
    if (home.decorationRewardProgress) home.decorationRewardProgress->UpdateProgress();
    home.UpdateHammerText();
    home.HandleHammerAnimation(_parent->BuildPoint->Position(), [object = _parent] { object->BuildUpAnimation(); });
    if (player.unlockDecorStep != UnlockDecorStep::Done) {
        home.HideHand();
        player.unlockDecorStep = UnlockDecorStep::Done;
    }
}

}  // namespace Qelv
