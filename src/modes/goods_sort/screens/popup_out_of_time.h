#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

/// Offers to go on when the clock has run out.
class PopupOutOfTime : public BasePopup {};

}  // namespace Qelv
