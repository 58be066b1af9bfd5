/*
 * Keeps the store's review permit once RequestInfo's reply brings it, and RateUs launches the
 * dialog with whatever is held at that moment.
 */
#include "services/support/review_flow.h"

#include "core/engine.h"
#include "platform/platform.h"

namespace Qelv {

using platform::ReviewError;

void ReviewFlow::RequestInfo() {
    const auto onDone = [this](ReviewError error, const platform::ReviewInfo& info) {
        if (error != ReviewError::NoError)
            return Log::Error(fmt::format("request review info error:{}", NameOf(error)));
        m_PlayReviewInfo = info;
    };
    platform::Platform::Current().Review().RequestReviewFlow(WhileAlive(*this, onDone));
}

bool ReviewFlow::RateUs() {
    Log::Warning("rate us");
    // Also the case while the request is still on its way, or after it failed.
    if (!m_PlayReviewInfo) return true;
    platform::Platform::Current().Review().LaunchReviewFlow(*m_PlayReviewInfo, [](ReviewError error) {
        if (error != ReviewError::NoError) Log::Error(fmt::format("launch review error:{}", NameOf(error)));
    });
    return true;
}

}  // namespace Qelv
