#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

/// Offers to go on when no shelf has room.
class PopupOutOfSlots : public BasePopup {};

}  // namespace Qelv
