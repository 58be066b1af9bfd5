#pragma once

#include <functional>
#include <string>

namespace platform {

enum class ReviewError { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };

constexpr const char* NameOf(ReviewError error) {
    constexpr const char* kNames[] = {"NoError", "ErrorRequestingFlow", "ErrorLaunchingFlow"};
    return kNames[static_cast<int>(error)];
}

/// What the store hands out for showing its review dialog later.
struct ReviewInfo {
    std::string token;
};

/// The store's in-app review flow. Answers come on a later frame.
class IReviewManager {
public:
    virtual ~IReviewManager() = default;
    virtual void RequestReviewFlow(std::function<void(ReviewError, const ReviewInfo&)> onDone) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ReviewError)> onDone) = 0;
};

}  // namespace platform
