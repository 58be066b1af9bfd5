#pragma once

#include <set>

#include "platform/standins/ads/bidding_sdk.h"

namespace platform {

class Platform;

/// A bidder that bids on everything once it is started. Scripted as "bidding": ok, fail.
class LocalBiddingSdk final : public IBiddingSdk {
public:
    explicit LocalBiddingSdk(Platform& platform);

    void Start(const Options&) override { m_IsStarted = true; }
    RequestId RequestBid(const Request& request, std::function<void(const Answer&)> onAnswer) override;
    void DestroyRequest(RequestId request) override { m_Open.erase(request); }

private:
    Platform& m_Platform;
    bool m_IsStarted = false;
    bool m_Fails = false;
    RequestId m_LastRequest = 0;
    std::set<RequestId> m_Open;
};

}  // namespace platform
