#pragma once

#include "core/engine.h"

namespace Qelv {

/// Scales a panel evenly to follow the size of its parent, or scales the cells of its grid instead.
class AspectRatioScaler : public Component {
public:
    enum class AspectMode { None, FitInParent };

    explicit AspectRatioScaler(Vec2 parentOriginSize = kDesignSize) : m_ParentOriginSize(parentOriginSize) {}

    AspectMode m_AspectMode = AspectMode::FitInParent;
    /// The size of the parent at which the scale is 1.
    Vec2 m_ParentOriginSize;
    bool m_IsScaleScrollGrid = false;
    Vec2 m_CellSizeOrigin{}, m_CellSpaceOrigin{};

    /// The largest scale at which `originSize` fits in `currentSize`. A side of no length sets no limit.
    static float GetScale(Vec2 currentSize, Vec2 originSize);

    void UpdateRect();
    void SetDirty() { UpdateRect(); }
    void Copy(const AspectRatioScaler& other);
    void ResetParentOriginSize(Vec2 size) { m_ParentOriginSize = size; }
    Vec2 GetParentOriginSize() const { return m_ParentOriginSize; }

protected:
    void OnEnable() override { m_DelayedSetDirty = true; }

private:
    void Update() override;
    Vec2 ParentSize() const { return node().Parent() ? node().Parent()->Size() : Vec2{}; }

    bool m_DelayedSetDirty = false;
    Vec2 m_LastParentSize{};
};

/// Scales its node by the width of the UI against a design width, each time it is enabled.
class ScaleGrid : public Component {
public:
    Vec2 sizeScreenDefault = kDesignSize;
    /// Never above 1.
    bool isScaleelderDefault = false;

protected:
    void OnEnable() override;
};

}  // namespace Qelv
