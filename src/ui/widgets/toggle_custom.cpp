/*
 * Restyles the parts at each refresh of the toggle, and once at start to match its present state.
 */
#include "ui/widgets/toggle_custom.h"

namespace Qelv {

void ToggleCustom::Start() {
    auto* toggle = node().Find<Toggle>();
    if (!toggle) return;
    toggle->onRefresh.Add(*this, [this](bool isOn) { OnToggleChange(isOn); });
    OnToggleChange(toggle->IsOn());
}

void ToggleCustom::OnToggleChange(bool isOn) {
    // With one sprite missing, the picture stays unchanged.
    if (img && sprOn && sprOff) img->sprite = isOn ? sprOn : sprOff;
    if (txt) txt->color = isOn ? colorOn : colorOff;
    if (imgDis) imgDis->node().SetActive(!isOn);
}

}  // namespace Qelv
