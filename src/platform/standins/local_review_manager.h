#pragma once

#include "platform/standins/review_manager.h"

namespace platform {

class Platform;

/// A review flow with no store behind it: a launch is only logged. Scripted as "review": ok, fail-request, fail-launch.
class LocalReviewManager final : public IReviewManager {
public:
    explicit LocalReviewManager(Platform& platform);
    void RequestReviewFlow(std::function<void(ReviewError, const ReviewInfo&)> onDone) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewError)> onDone) override;

private:
    bool Fails(ReviewError step) const;

    Platform& m_Platform;
    ReviewError m_ScriptedError = ReviewError::NoError;
};

}  // namespace platform
