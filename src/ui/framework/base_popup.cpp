/*
 * Takes a popup through showing and hiding. Show resets the look and then plays the chosen
 * animation, while Hide plays its own and ends in FinishHide, which switches the node off. Both
 * start with StopAnimation, since the two directions share one tween id and act on the same panel.
 * Hide also tells the popup stack, which may bring up the next popup before Hide returns.
 */
#include "ui/framework/base_popup.h"

#include <algorithm>

#include "core/state/game.h"
#include "ui/framework/tap_guard.h"
#include "ui/framework/ui_doors.h"
#include "ui/framework/ui_group.h"
#include "ui/layout/aspect_ratio_scaler.h"

namespace Qelv {
namespace {

void ActiveBanner(bool isActive) {
    if (auto* ads = Controllers::Find<IBannerSwitch>()) ads->ActiveBanner(isActive);
}

}  // namespace

void BasePopup::Awake() {
    SetEvent(btnClose, [this] { OnHideClick(); });
}

void BasePopup::Show() {
    // A hide that is still playing would otherwise reach FinishHide and switch off the popup that
    // has just been shown.
    StopAnimation();
    IsFocus = IsShow = true;
    node().SetAsLastSibling();
    node().SetActive(true);
    // Must come before the animation, because SpringIn takes the panel's current scale as the one
    // to spring to.
    ResetLook();
    TapGuard::Uncover(node());

    if (showAnimationType == PopupAnimationType::None) {
        onShowDone();
    } else {
        HandleShowAnimation();
    }
    onShow();
    onHaveFocus(true);

    if (Game().isHaveNavigation) {
        UI().SetBehindNavigation(isBehindNavigation);
        ActiveBanner(false);
    }
    OnCloseEvent = {};
}

void BasePopup::Hide() {
    StopAnimation();
    // Cleared before the animation, so a popup that is still fading out no longer counts as
    // showing although its node is active.
    IsFocus = IsShow = false;
    if (hideAnimationType == PopupAnimationType::None) {
        FinishHide();
    } else {
        // A fading popup must not react to a second tap. ResetLook turns clicks on again at the
        // next Show.
        SetTakesClicks(false);
        HandleHideAnimation();
    }
    onHide();
    onLostFocus(true);

    UI().popups->PopupStack().OnHide(*this);
    objectsToShow.clear();
    auto* home = Pool::Find<IHomeScreen>();
    if (home && home->IsShowingWithoutIcons()) home->ShowHomeIcons({}, false);
    // After the stack has had its turn, so that a popup it has just brought up is among those
    // considered.
    if (Game().isHaveNavigation) HandBackNavigation();
    Invoke(OnCloseEvent);
}

void BasePopup::SetActive(bool isActive) {
    StopAnimation();
    if (isActive) ResetLook();
    ScreenUI::SetActive(isActive);
}

void BasePopup::ShowByItself() {
    Show();
    // Has to follow Show, which uncovers the node.
    TapGuard::Cover(node());
}

bool BasePopup::ShowQueued(const PopupStackData&) {
    Show();
    return true;
}

void BasePopup::AddObjectToShow(Node& obj) {
    if (std::ranges::count(objectsToShow, Ref<Node>(obj)) == 0) objectsToShow.push_back(obj);
}

std::string BasePopup::TweenID() const {
    return tween::Id("Anim", node());
}

CanvasGroup* BasePopup::MainGroup() const {
    return mainPanel ? mainPanel->Find<CanvasGroup>() : nullptr;
}

void BasePopup::StopAnimation() {
    tween::Kill(TweenID());
    m_SlideIn.Settle();
}

void BasePopup::ResetLook() {
    SetTakesClicks(true);
    if (blackPanel) {
        blackPanel->node().SetActive(isShowBlackPanel);
        // Only that hide fades it, so any other backdrop keeps the shade that its view gave it.
        if (hideAnimationType == PopupAnimationType::ScaleOutBack) blackPanel->color.a = DARK_PERCENT;
    }
    if (!mainPanel) return;
    mainPanel->SetLocalScale(1);
    if (auto* group = MainGroup()) group->alpha = 1;
    if (auto* scaler = mainPanel->Find<AspectRatioScaler>()) scaler->UpdateRect();
}

void BasePopup::SetTakesClicks(bool takesClicks) {
    node().GetOrAdd<CanvasGroup>().interactable = takesClicks;
}

Sequence BasePopup::NewAnimation() {
    const Sequence animation(*this);
    animation.SetId(TweenID()).SetEase(Ease::InQuad).SurviveKillAll();
    return animation;
}

void BasePopup::HandleShowAnimation(Action onComplete) {
    const Sequence animation = NewAnimation();
    animation.OnComplete([this] { onShowDone(); });

    if (showAnimationType == PopupAnimationType::ScaleOutBack) SpringIn(animation);
    if (showAnimationType == PopupAnimationType::ShowObjectsSequence) PopObjectsIn(animation);
    if (showAnimationType == PopupAnimationType::ShowListSequence) {
        // Works on a copy, so that leaving out missing and inactive items does not change
        // objectsToShow itself.
        auto items = objectsToShow;
        std::erase_if(items, [](const Ref<Node>& item) { return !item || !item->ActiveSelf(); });
        m_SlideIn.Play(animation, items, 1, TweenID(), {}, std::move(onComplete));
    }
}

void BasePopup::SpringIn(const Sequence& animation) {
    if (blackPanel) {
        blackPanel->color.a = START_FADE;
        animation.Insert(0, tween::Fade(*blackPanel, DARK_PERCENT, scaleTime / 2));
    }
    if (auto* group = MainGroup()) {
        group->alpha = START_FADE;
        animation.Insert(0, tween::Fade(*group, 1, scaleTime / 2));
    }
    if (!mainPanel) return;
    const Vec3 fullScale = mainPanel->LocalScale();
    mainPanel->SetLocalScale(START_SCALE);
    animation.Insert(0, tween::Scale(mainPanel, fullScale, scaleTime).SetEase(Ease::OutElastic));
}

void BasePopup::PopObjectsIn(const Sequence& animation) {
    for (size_t i = 0; i < sequenceObjects.size(); ++i) {
        for (Node& object : sequenceObjects[i].objects) {
            // The delay grows by group, not by object: everything in the third group starts at 0.1
            // s.
            animation.Insert(i * 0.05f, m_PopIn.Play(object.SetActive(false), sequenceObjects[i].duration, 0));
        }
    }
}

// The node is switched off by the sequence's completion, so a hide type with no tweens of its own
// still gets to FinishHide.
void BasePopup::HandleHideAnimation() {
    const Sequence animation = NewAnimation();
    animation.OnComplete([this] { FinishHide(); });
    if (hideAnimationType == PopupAnimationType::ScaleOutBack) FadeOut(animation);
}

void BasePopup::FadeOut(const Sequence& animation) {
    // Shorter than the show: 0.3 s for the default scaleTime of 0.4. The panel grows to 1.15 times
    // its size as it fades.
    const float duration = scaleTime * 0.75f;
    if (blackPanel) animation.Insert(0, tween::Fade(*blackPanel, 0, duration));
    if (auto* group = MainGroup()) {
        group->alpha = START_FADE;
        animation.Insert(0, tween::Fade(*group, 0, duration));
    }
    if (mainPanel) animation.Insert(0, tween::Scale(mainPanel, mainPanel->LocalScale() * HIDE_SCALE, duration));
}

void BasePopup::FinishHide() {
    node().SetActive(false);
    onHideDone();
}

void BasePopup::HandBackNavigation() {
    // The topmost decides, or a page whose only way out is the tab bar could end up covering it.
    auto showing = UI().ListPopupShowing();
    // The highest sibling index is drawn on top, so the order is descending and the first entry
    // other than this popup is the topmost.
    std::ranges::sort(showing, std::greater(), [](BasePopup& popup) { return popup.node().SiblingIndex(); });
    const auto other = std::ranges::find_if(showing, [this](const Ref<BasePopup>& popup) { return popup != this; });
    if (other != showing.end()) {
        Log::Warning("Other showing " + (*other)->node().name);
        UI().SetBehindNavigation((*other)->isBehindNavigation);
    }
    if (showing.empty() && UI().IsShowing<ScreenInGameStuffMode>()) ActiveBanner(true);
}

}  // namespace Qelv
