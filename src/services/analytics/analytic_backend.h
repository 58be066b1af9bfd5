#pragma once

#include <string>

#include "tracking/analytic_event.h"

namespace platform {
struct StoreProduct;
}

namespace Qelv {

struct AdjustAnalyticEventConfig;

/// One analytics back-end, as the services hub sees it.
class IAnalyticEvent {
public:
    virtual ~IAnalyticEvent() = default;

    virtual void Init() {}
    /// Hands over the event table, which may be null.
    virtual void Init(const AdjustAnalyticEventConfig* adjustAnalyticEventConfig) = 0;
    /// Sends what was kept while the back-end's SDK was not ready.
    virtual void PushCachedEvents() {}
    /// `product` is null except for a purchase.
    virtual void PushEvent(const std::string& eventName, float value, const AnalyticParams& param,
                           const platform::StoreProduct* product) = 0;
    virtual void SetUserProperty(const std::string& /*name*/, const std::string& /*property*/) {}

    /// While set, the back-end drops everything that it is given.
    bool IsDisable = false;
};

}  // namespace Qelv
