#pragma once

#include <deque>

#include "core/base_behaviour.h"

namespace Qelv {

/// Tells the player, once and in words, when the save was found damaged (and what came back) or cannot be written,
/// and keeps trying to write it. What cannot be written stays in memory, so nothing is lost once the disk takes it
/// again.
class SaveWatchController : public BaseController<SaveWatchController> {
public:
    static constexpr float kRetrySeconds = 2;

    /// The messages told so far in this run, oldest first.
    const std::vector<std::string>& Told() const { return m_Told; }

private:
    void Awake() override;
    void Update() override;
    void WatchWrites();
    void TellWhenSeen(std::string message);

    std::deque<std::string> m_Waiting;
    std::vector<std::string> m_Told;
    bool m_IsFailing = false;
    float m_RetryIn = 0;
};

}  // namespace Qelv
