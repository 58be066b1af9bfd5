#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace platform {

/// The answers of a stand-in that can be scripted to keep silent. They come on a later frame; those that fall due
/// during a silence come when it ends, as from an SDK that was only slow.
class HeldAnswers {
public:
    explicit HeldAnswers(Platform& platform) : m_Platform(platform) {}

    void Post(std::function<void()> answer) {
        m_Platform.Later([this, answer = std::move(answer)] { m_IsSilent ? m_Held.push_back(answer) : answer(); });
    }
    void SetSilent(bool isSilent) {
        m_IsSilent = isSilent;
        for (auto& answer : std::exchange(m_Held, {})) Post(std::move(answer));
    }

private:
    Platform& m_Platform;
    bool m_IsSilent = false;
    std::vector<std::function<void()>> m_Held;
};

}  // namespace platform
