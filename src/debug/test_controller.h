#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// With --developer, the space bar loads the scene again.
class TestController : public BaseController<TestController>, public IEventListener, public IEventUpdate {
public:
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    void BehaviourUpdate(float deltaTime) override;
};

}  // namespace Qelv
