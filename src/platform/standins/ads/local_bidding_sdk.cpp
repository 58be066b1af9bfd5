/*
 * Gives a bid request one deferred answer, unless DestroyRequest takes its id out of the open set
 * first.
 */
#include "platform/standins/ads/local_bidding_sdk.h"

#include "platform/platform.h"
#include "platform/script_registry.h"

namespace platform {

LocalBiddingSdk::LocalBiddingSdk(Platform& platform) : m_Platform(platform) {
    platform.Scripts().AddChoice("bidding", m_Fails, {{"ok", false}, {"fail", true}});
}

IBiddingSdk::RequestId LocalBiddingSdk::RequestBid(const Request& request,
                                                   std::function<void(const Answer&)> onAnswer) {
    const RequestId id = ++m_LastRequest;
    m_Open.insert(id);
    m_Platform.Later([this, id, slot = request.slot, onAnswer = std::move(onAnswer)] {
        // Erasing both checks and closes the request, so a destroyed one stays unanswered.
        if (!m_Open.erase(id)) return;
        // Judged when the answer is due, so a Start made after the request still counts.
        const bool hasBid = m_IsStarted && !m_Fails && m_Platform.IsReachable();
        onAnswer({hasBid, hasBid ? "bid:" + slot : "NoBid"});
    });
    return id;
}

}  // namespace platform
