#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/base_behaviour.h"
#include "ui/kit/box.h"

namespace Qelv {

/// A timed event's button at the side of the home screen: the time left while the event runs and a caption between
/// runs, a badge, a bar, and the "+1" that flies into it after a won level. Each event says what a tap opens and how
/// long is left, and keeps the rest of the button current in UpdateUI.
class SideEventButton : public _BaseBehaviour {
public:
    Ref<Button> button;
    Ref<Text> m_txtTime, m_txtNotiNum;
    /// The "+1" that flies into the button after a won level.
    Ref<Node> m_objAddMasterPass;
    Ref<Node> m_objTime, m_objNoti, m_objNew;
    Ref<Image> m_imgProgress;
    Vec3 m_posAddPass{};

    virtual void UpdateUI() = 0;
    void PlayAddEffect();

protected:
    /// What the tap opens once the home icons are away; decided as the tap lands.
    virtual std::function<void()> Opener() const = 0;
    /// The time left while the event runs; none between runs.
    virtual std::optional<std::string> TimeLeft() const = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
};

namespace kit {

/// The look of such a button: a side icon whose pill shows `caption`, or the time (`time`, hidden) while the event
/// runs.
struct SideEventButtonParts {
    Widget<SideIconParts> view;
    Box time, noti;
};
SideEventButtonParts SideEventButtonView(NodeArg parent, std::string name, const theme::Colour& colour,
                                         std::string_view picture, const std::string& caption);

/// Adds the button to its view, hidden, with its bar and its "+1".
template <class EventButton>
EventButton& AddSideEventButton(const SideEventButtonParts& parts, Ref<Image> progress, Ref<Node> plus) {
    auto& button = parts.view.Hidden().template Add<EventButton>();
    button.button = parts.view;
    button.m_txtTime = parts.time;
    button.m_objTime = parts.time;
    button.m_objNoti = parts.noti;
    button.m_objNew = parts.view.badge;
    button.m_txtNotiNum = parts.view.badge;
    button.m_imgProgress = progress;
    button.m_objAddMasterPass = plus;
    return button;
}

}  // namespace kit
}  // namespace Qelv
