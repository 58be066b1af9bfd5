#pragma once

#include <string>

#include "engine/time/date_time.h"
#include "services/interfaces/result_callback.h"

namespace Qelv {

enum class TimeCheckType {
    /// Never ask: the device's clock serves.
    AllOffline,
    /// A failed request reports failure.
    AllOnline,
    /// A failed request still reports success.
    Mix,
};

/// The time according to the game's server.
class ITimeServer {
public:
    virtual ~ITimeServer() = default;

    virtual void SetCheckType(TimeCheckType checkType) = 0;
    /// Asks every `delayTime` real seconds for the rest of the run; the callback hears of each round.
    virtual void RequestTimeAuto(float delayTime, ResultCallback callback) = 0;
    /// Dropped without an answer while another request runs.
    virtual void RequestTimeNow(ResultCallback callback) = 0;
    virtual bool IsHaveTimeNow() const = 0;
    /// The instant of the last answer, which does not advance; the device's local clock when none is held.
    virtual engine::DateTime GetTimeNowToLocal() const = 0;
    virtual engine::DateTime GetTimeNow() const = 0;
    virtual void SetServerURL(const std::string& url) = 0;
};

}  // namespace Qelv
