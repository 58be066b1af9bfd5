#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

/// Asks before leaving a tile level. In the daily challenge, yes ends the challenge's level and goes on as after any
/// level; elsewhere it only closes.
class PopupConfirmQuit : public BasePopup {
public:
    Ref<Text> content;
    Ref<Button> btnYes;

protected:
    void Awake() override;

private:
    void OnYes();
};

void BuildView(PopupConfirmQuit& popup);

}  // namespace Qelv
