#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

/// Covers the game while the store handles a purchase.
class PopupLoading : public BasePopup {};

void BuildView(PopupLoading& popup);

}  // namespace Qelv
