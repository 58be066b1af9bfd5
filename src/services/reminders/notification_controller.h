#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// Switches the reminders on, but only for a player who has been told about them or has asked for them.
class NotificationController : public BaseController<NotificationController>, public IEventStart {
public:
    void BehaviourStart() override;
    /// For the "remind me" buttons.
    void RequestNotification();

private:
    void InitOnce();

    bool m_IsInitNoti = false;
};

}  // namespace Qelv
