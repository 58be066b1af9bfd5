/*
 * Ties a button's click to a named game event, looking the button up on its own node at first use.
 */
#include "ui/widgets/common_button.h"

#include "core/events/event_controller.h"

namespace Qelv {

Button& CommonButton::button() {
    if (!m_Button) m_Button = node().Get<Button>();
    return m_Button;
}

void CommonButton::SetEvent(std::string eventName) {
    m_EventName = std::move(eventName);
    button().onClick.Clear();
    // The listener holds a copy of the name, so changing m_EventName alone has no effect on it.
    button().onClick.Add(*this, [name = m_EventName] { RaiseEvent(name); });
}

}  // namespace Qelv
