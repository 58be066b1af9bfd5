#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

/// Explains hidden goods, once.
class PopupBlindLevelTut : public BasePopup {};

}  // namespace Qelv
