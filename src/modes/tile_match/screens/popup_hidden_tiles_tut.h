#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

/// Tells a player meeting hidden tiles for the first time that a covered tile shows its face once it is uncovered.
/// Its button comes after a few seconds, so that it isn't tapped away unread.
class PopupHiddenTilesTut : public BasePopup {
public:
    static constexpr float kButtonDelay = 4;

    Ref<Button> btnGotit;

    void Show() override;

protected:
    void Awake() override;

private:
    Tween m_showButton;
};

void BuildView(PopupHiddenTilesTut& popup);

}  // namespace Qelv
