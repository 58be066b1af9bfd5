#pragma once

#include "core/core.h"

namespace Qelv {

/// A controller that notes every event it hears.
class EventRecorder : public BaseController<EventRecorder>, public IEventListener {
public:
    std::vector<std::string> heard;

    void OnEventRaise(std::string_view gameEvent, const EventParam&) override { heard.emplace_back(gameEvent); }
};

}  // namespace Qelv
