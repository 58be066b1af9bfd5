#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

/// Asks for a store rating over the win screen, whose buttons stay away until it is answered.
class PopupRating : public BasePopup {
public:
    Ref<Button> btnNoThanks, btnRate;

    /// Whether this win is one at which a player who hasn't rated is asked.
    static bool IsDue();

    /// Appears only after a moment, so that the win is seen first.
    void Show() override;
    void Hide() override;

protected:
    void Awake() override;

private:
    void OnRateClick();
    void SetPanelsActive(bool isActive);

    Tween m_Wait;
};

void BuildView(PopupRating& popup);

}  // namespace Qelv
