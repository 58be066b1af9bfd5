#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

class StuffContainerEmpty;

/// Sells a slot of the empty shelf.
class PopupBuyShelfEmpty : public BasePopup {
public:
    using BasePopup::Show;
    void Show(StuffContainerEmpty& shelf, int slotIndex);
};

}  // namespace Qelv
