#pragma once

#include "ui/framework/tap_guard.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

/// Builds the UI with no screens yet: its camera and canvas, the wall, the header, the tab bar, the popup canvas, the
/// effects and the toast.
UIGroup& BuildUiRoot();

/// Adds a hidden screen or popup that fills `parent`, and builds its view. The node is named after the class unless
/// a name is given; further arguments go to BuildView.
template <class T, class... ViewArgs>
T& AddScreen(Node& parent, const std::string& name = {}, ViewArgs... viewArgs) {
    Node& node = parent.AddChild().SetActive(false).Stretch();
    T& screen = node.Add<T>();
    node.name = name.empty() ? screen.ClassName() : name;
    screen.isHideAllOtherScreen = !std::is_base_of_v<BasePopup, T>;
    BuildView(screen, viewArgs...);
    if constexpr (std::is_base_of_v<BasePopup, T>) TapGuard::Prepare(node);
    return screen;
}

}  // namespace Qelv
