#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

/// Tells the player, on the win of its unlock level, that the lucky wheel is open.
class PopupUnlockLuckyWheel : public BasePopup {
public:
    Ref<Button> buttonLater, buttonTry;

    /// Whether this win is the one that opens the wheel.
    static bool IsDue();

    using BasePopup::Show;
    /// Later goes on as `onLater` says.
    void Show(Action onLater);
    void Hide() override;

protected:
    void Awake() override;

private:
    void OnTry();
};

void BuildView(PopupUnlockLuckyWheel& popup);

}  // namespace Qelv
