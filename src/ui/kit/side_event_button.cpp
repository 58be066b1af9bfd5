/*
 * Runs the side button of a timed event and builds its look. A tap raises the click event, asks
 * Opener for the action and hands it to the home screen to hide the icons, or runs it at once when
 * there is no home screen.
 */
#include "ui/kit/side_event_button.h"

#include "core/core.h"
#include "ui/framework/ui_doors.h"
#include "ui/kit/kit.h"
#include "ui/kit/motion.h"

namespace Qelv {

void SideEventButton::Awake() {
    button->onClick.Add(*this, [this] {
        RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
        const std::function<void()> open = Opener();
        if (auto* home = Pool::Find<IHomeScreen>()) return home->HideHomeIcons(open, false);
        open();
    });
}

void SideEventButton::Start() {
    // Kept before a flight moves the node, so that each PlayAddEffect passes on the same place.
    m_posAddPass = m_objAddMasterPass->LocalPosition();
}

void SideEventButton::Update() {
    const std::optional<std::string> remain = TimeLeft();
    // Written only when the text differs; between runs the last text stays.
    if (remain && m_txtTime->text != *remain) m_txtTime->text = *remain;
}

void SideEventButton::PlayAddEffect() {
    kit::FlyIntoButton(*this, *m_objAddMasterPass, m_posAddPass);
}

namespace kit {

SideEventButtonParts SideEventButtonView(NodeArg parent, std::string name, const theme::Colour& colour,
                                         std::string_view picture, const std::string& caption) {
    const auto view = Box(parent).SideIcon(std::move(name), colour, picture, caption);
    const auto time = view.caption.Label("", theme::Value.Sized(32)).Named("m_objTime").Fill({14, 6, 14, 2}).Hidden();
    // The icon's own label gives way to two that fill the same pill.
    view.label->SetActive(false);
    const auto noti = view.caption.Label(caption, theme::Value.Sized(34)).Named("m_objNoti").Fill({14, 6, 14, 2});
    return {view, time, noti};
}

}  // namespace kit
}  // namespace Qelv
