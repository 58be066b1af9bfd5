/*
 * Shows one-line messages that hide themselves. Show leaves a running toast alone, while Tell
 * always restarts it; both end in ShowFor, which plays the fade, the drift and the slow growth,
 * and then hides the toast.
 */
#include "ui/framework/toast.h"

#include "ui/kit/kit.h"

namespace Qelv {

void BaseToast::Show() {
    m_IsShowing = true;
    node().SetActive(true);
}

void BaseToast::Hide() {
    m_IsShowing = false;
    node().SetActive(false);
}

void ToastNotify::Show() {
    if (!IsShowing()) ShowFor(1.2f);
}

void ToastNotify::Tell(const std::string& content) {
    SetContent(content).ShowFor(3);
}

void ToastNotify::ShowFor(float seconds) {
    BaseToast::Show();
    // The last run left the toast moved up and scaled to 1.1, so each run starts from the same
    // place.
    node().SetLocalPosition({}).SetLocalScale(1);
    CanvasGr().alpha = 0;

    // Without this, the sequence of an earlier message would run on and hide the new one at its
    // own end.
    tween::KillTarget(*this);
    // The growth is the longest part, so it sets when the toast hides: after 1.2 seconds from
    // Show, 3 from Tell.
    Sequence(*this)
        .Insert(0, tween::Fade(CanvasGr(), 1, 0.5f).SetEase(Ease::InOutQuad))
        .Insert(0, tween::MoveY(node(), node().Position().y + 1, 0.5f).SetEase(Ease::InOutQuad))
        .Insert(0, tween::Scale(node(), 1.1f, seconds))
        .SetTarget(*this)
        .SurviveKillAll()
        .OnComplete([this] { Hide(); });
}

ToastNotify& ToastNotify::SetContent(const std::string& content) {
    TxtContent().text = content;
    return *this;
}

void ToastNotify::ShowAdsNotReady() {
    SetContent("The ads is not ready").Show();
}

Text& ToastNotify::TxtContent() {
    return Ref<Text>(SingleGetChild<Text>(true));
}

void ToastGroup::LocateGroup() {
    Pool::Set(this);
    HideAllToast();
}

void ToastGroup::HideAllToast() {
    for (BaseToast& toast : node().FindAllBelow<BaseToast>()) toast.Hide();
}

ToastNotify& ToastGroup::Notify() {
    return Ref<ToastNotify>(SingleGetChild<ToastNotify>(true));
}

void BuildView(ToastGroup& group) {
    const auto toast = kit::Screen(group).Column().Named("ToastNotify").Hidden().Size(820, 0);
    toast.Backed(kit::Coloured("plate", theme::Purple)).Padding(Insets::All(44));
    toast.Label("", theme::Message.On(theme::Purple));
    toast.Add<ToastNotify>();
}

}  // namespace Qelv
