#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

/// Explains hidden goods, once. The level waits while it shows.
class PopupBlindLevelTut : public BasePopup {
public:
    Ref<Button> btnGotit;

    void Show() override;

protected:
    void Awake() override;

private:
    Tween m_revealButton;
};

void BuildView(PopupBlindLevelTut& popup);

}  // namespace Qelv
