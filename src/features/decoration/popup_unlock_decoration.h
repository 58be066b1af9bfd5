#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

/// Announces that building has opened, and leads to the map, where its button is.
class PopupUnlockDecoration : public BasePopup {
public:
    Ref<Button> buttonNext;

    void Show() override;

protected:
    void Awake() override;
};

void BuildView(PopupUnlockDecoration& popup);

}  // namespace Qelv
