#pragma once

#include "core/engine.h"

namespace Qelv {

/// A scrolling view of the log buffer, newest at the bottom. It shows, and blocks the game's input, while its node is
/// active.
class LogViewer : public Component {
public:
    /// The share of the screen's height that it leaves uncovered at the top.
    float topOffset = 0;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGui();
};

}  // namespace Qelv
