/*
 * Lays a turning spinner and a still stall picture in one 300-unit group above the waiting text,
 * with no button to close it.
 */
#include "flow/common/popup_loading.h"
#include "ui/kit/kit.h"
#include "ui/kit/motion.h"

namespace Qelv {

void BuildView(PopupLoading& popup) {
    const auto overlay = kit::Overlay(popup);
    const auto wheel = overlay.Group("wheel", Vec2(300));
    wheel.Picture("spinner", 300).Add<kit::Spin>(240.0f);
    wheel.Picture("stall", 140);
    overlay.Label("Please wait...", theme::Message);
}

}  // namespace Qelv
