/*
 * Holds a segment's widgets together with a copy of its row; the popup fills it through SetItem
 * and lights it when the wheel stops there.
 */
#pragma once

#include "core/base_behaviour.h"
#include "features/lucky_wheel/lucky_wheel_config.h"

namespace Qelv {

/// One segment of the wheel: its prize and its light.
class LuckyWheelItem : public _BaseBehaviour {
public:
    Ref<Node> light;
    Ref<Image> icon;
    Ref<Node> iconContainer;
    Ref<Text> textQuantity;
    Color highlightColor;
    LuckyWheelData wheelData;

    void SetItem(const LuckyWheelData& data, int quantity);
    void Highlight(bool isActive);
    bool IsIconActive() const { return icon->node().ActiveSelf(); }
    void SetHighlightText();
    void SetNormalText();

protected:
    // Has to run before the first SetItem, which moves the icon back to the place kept here.
    void Awake() override { _originalPos = iconContainer->LocalPosition(); }

private:
    Vec3 _originalPos{};
};

}  // namespace Qelv
