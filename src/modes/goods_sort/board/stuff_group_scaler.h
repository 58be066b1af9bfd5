#pragma once

#include "core/engine.h"

namespace Qelv {

/// Fits the board camera: the whole width of the board shows on a narrow screen, and the shelves lie midway between
/// the header and the helper bar, clear of both.
class StuffGroupScaler : public Component {
public:
    Ref<Camera> stuffCamera;
    /// A child of the camera that is kept at the top edge of the view, 100 design pixels to its unit.
    Ref<Node> topEdge;
    Vec2 referenceSize = kDesignSize;

    /// The heights in the world between which the shelves of this level stand.
    void Frame(float bottom, float top);

private:
    void Update() override;
    void Fit();

    std::optional<float> m_baseSize;
    float m_bottom = 0, m_top = 0;
    Vec2 m_fittedScreen{};
};

}  // namespace Qelv
