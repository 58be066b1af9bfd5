/*
 * Fits nodes to the space around them by a ratio of current to design size. The scaler compares
 * its parent's size each frame and recomputes on a change or after being enabled, while the grid
 * variant computes once per enabling.
 */
#include "ui/layout/aspect_ratio_scaler.h"

#include "engine/canvas/layout.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

float AspectRatioScaler::GetScale(Vec2 currentSize, Vec2 originSize) {
    const bool hasWidth = originSize.x > 0, hasHeight = originSize.y > 0;
    // The tighter side wins: 500x1500 against 1000x2000 gives min(0.5, 0.75) = 0.5.
    if (hasWidth && hasHeight) return std::min(currentSize.x / originSize.x, currentSize.y / originSize.y);
    if (hasWidth) return currentSize.x / originSize.x;
    return hasHeight ? currentSize.y / originSize.y : 1;
}

void AspectRatioScaler::UpdateRect() {
    if (!IsActiveAndEnabled()) return;
    m_DelayedSetDirty = false;
    if (m_AspectMode != AspectMode::FitInParent) return;

    m_LastParentSize = ParentSize();
    const float scale = GetScale(m_LastParentSize, m_ParentOriginSize);
    // A scaled grid keeps its node at 1, or its cells would be scaled twice.
    node().SetLocalScale(m_IsScaleScrollGrid ? 1 : scale);
    if (m_IsScaleScrollGrid) {
        auto& grid = node().Get<GridLayout>();
        // Taken from the original sizes, so repeated updates don't compound.
        grid.cellSize = m_CellSizeOrigin * scale;
        grid.spacing = m_CellSpaceOrigin * scale;
    }
}

void AspectRatioScaler::Copy(const AspectRatioScaler& other) {
    m_AspectMode = other.m_AspectMode;
    m_ParentOriginSize = other.m_ParentOriginSize;
}

void AspectRatioScaler::Update() {
    if (m_DelayedSetDirty || ParentSize() != m_LastParentSize) UpdateRect();
}

void ScaleGrid::OnEnable() {
    const auto* root = node().FindAbove<UIGroup>();
    if (!root) return;
    // The zero height leaves only the width to count.
    const float scale = AspectRatioScaler::GetScale(root->node().Size(), {sizeScreenDefault.x, 0});
    const float limited = isScaleelderDefault ? std::min(scale, 1.0f) : scale;
    node().SetLocalScale({limited, limited, 0});
}

}  // namespace Qelv
