/*
 * Answers the two steps of a review flow through Platform::Later, with success or with the
 * scripted error. A successful request hands out the token that the launch requires, so they run
 * in that order.
 */
#include "platform/standins/local_review_manager.h"

#include "engine/base/log.h"
#include "platform/platform.h"
#include "platform/script_registry.h"

namespace platform {

using enum ReviewError;

LocalReviewManager::LocalReviewManager(Platform& platform) : m_Platform(platform) {
    platform.Scripts().AddChoice(
        "review", m_ScriptedError,
        {{"ok", NoError}, {"fail-request", ErrorRequestingFlow}, {"fail-launch", ErrorLaunchingFlow}});
}

void LocalReviewManager::RequestReviewFlow(std::function<void(ReviewError, const ReviewInfo&)> onDone) {
    m_Platform.Later([this, onDone = std::move(onDone)] {
        if (Fails(ErrorRequestingFlow)) return onDone(ErrorRequestingFlow, {});
        onDone(NoError, {"local"});
    });
}

void LocalReviewManager::LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewError)> onDone) {
    m_Platform.Later([this, info, onDone = std::move(onDone)] {
        // The empty ReviewInfo of a failed request ends here, whatever the script says.
        if (info.token.empty() || Fails(ErrorLaunchingFlow)) return onDone(ErrorLaunchingFlow);
        engine::Log::Warning("Review flow launched");
        onDone(NoError);
    });
}

bool LocalReviewManager::Fails(ReviewError step) const {
    // Read when the answer is due, so a script command given after the call still counts. Being
    // unreachable fails either step.
    return m_ScriptedError == step || !m_Platform.IsReachable();
}

}  // namespace platform
