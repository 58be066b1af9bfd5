#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

class StuffContainer;

/// Sells the opening of a locked shelf.
class PopupBuyShelfUnlock : public BasePopup {
public:
    using BasePopup::Show;
    void Show(StuffContainer& shelf);
};

}  // namespace Qelv
