#include "modes/goods_sort/board/stuff_group_scaler.h"

#include <algorithm>

#include "modes/goods_sort/board/board_geometry.h"

namespace Qelv {

void StuffGroupScaler::Frame(float bottom, float top) {
    m_bottom = bottom;
    m_top = top;
    Fit();
}

void StuffGroupScaler::Update() {
    if (Screen::Size() != m_fittedScreen) Fit();
}

void StuffGroupScaler::Fit() {
    using StuffMode::kBottomMargin, StuffMode::kTopMargin;
    m_fittedScreen = Screen::Size();
    if (!m_baseSize) m_baseSize = stuffCamera->orthographicSize;

    // On a narrow screen the canvas grows taller by this factor too.
    const float widthShare = referenceSize.x / referenceSize.y / stuffCamera->Aspect();
    const float narrowness = std::max(1.0f, widthShare);
    const float screenPixels = referenceSize.y * narrowness;
    const float freeShare = 1 - (kTopMargin + kBottomMargin) / screenPixels;
    // The board fills the width it is given, on a wider screen too, as far as the room between the margins allows.
    const float halfHeight = std::max(*m_baseSize * widthShare, (m_top - m_bottom) / 2 / freeShare);
    stuffCamera->orthographicSize = halfHeight;

    topEdge->SetLocalPosition({0, halfHeight, 0}).SetLocalScale(2 * halfHeight / screenPixels * 100);

    Vec3 position = stuffCamera->node().Position();
    position.y = (m_top + m_bottom) / 2 - (kBottomMargin - kTopMargin) / screenPixels * halfHeight;
    stuffCamera->node().SetPosition(position);
}

}  // namespace Qelv
