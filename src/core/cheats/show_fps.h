#pragma once

#include "core/engine.h"

namespace Qelv {

/// A line with the smoothed frame time and rate, drawn over everything while its node is active.
class ShowFPS : public Component {
public:
    /// A share of the screen's height.
    float topOffset = 0;

    std::string Line() const;

private:
    void Awake() override;
    void Update() override;
    void OnGui() const;

    /// In seconds, whatever the time scale.
    float deltaTime = 0;
};

}  // namespace Qelv
