#pragma once

#include <optional>

#include "core/engine.h"

namespace Qelv {

/// A clear pane over a popup that opened by itself, which catches the taps of its first moments: a finger that was
/// already on its way to what lay under the popup must not buy or choose anything. A press that lands on the pane
/// stays with it to its release, so it never becomes a tap on what the pane uncovers meanwhile.
class TapGuard : public Component, public IPointerHandler {
public:
    /// In real time, from the first frame that shows the popup: what a person needs to see that something opened.
    static constexpr double kSeconds = 0.3;

    /// Builds the pane, put away, with the popup, so that a first opening adds nothing to the scene.
    static void Prepare(Node& popup);
    /// Puts the pane over the popup, or starts its time again.
    static void Cover(Node& popup);
    /// Takes it away at once, as when the player opened the popup.
    static void Uncover(Node& popup);
    static bool IsCovered(const Node& popup);

private:
    void Update() override;

    std::int64_t m_CoveredFrame = 0;
    /// Unknown until the frame after it was put up, whose start is the first moment the popup could be seen.
    std::optional<double> m_SeenSince;
};

}  // namespace Qelv
