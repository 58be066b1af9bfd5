#pragma once

#include <optional>

#include "engine/scene/ref.h"
#include "platform/standins/review_manager.h"

namespace Qelv {

/// Asks the player for a review through the store. The store's permit is fetched ahead, at start; without one, asking
/// shows nothing.
class ReviewFlow : public engine::Object {
public:
    void RequestInfo();
    /// Always true: the store never says whether its dialog appeared.
    bool RateUs();

private:
    std::optional<platform::ReviewInfo> m_PlayReviewInfo;
};

}  // namespace Qelv
