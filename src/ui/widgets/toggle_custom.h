#pragma once

#include "core/engine.h"

namespace Qelv {

/// Gives the toggle on its node an on and an off look. Each part is optional.
class ToggleCustom : public Component {
public:
    Ref<Image> img;
    /// Shown while off.
    Ref<Image> imgDis;
    Ref<Text> txt;
    Color colorOn, colorOff;
    Sprite sprOn, sprOff;

    void OnToggleChange(bool isOn);

protected:
    void Start() override;
};

}  // namespace Qelv
