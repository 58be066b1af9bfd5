#pragma once

#include "core/engine.h"

namespace Qelv {

/// Makes a button raise a game event.
class CommonButton : public Component {
public:
    /// The one on this node when not set.
    Ref<Button> m_Button;
    std::string m_EventName;

    Button& button();
    /// Replaces the button's click listeners.
    void SetEvent(std::string eventName);
};

}  // namespace Qelv
