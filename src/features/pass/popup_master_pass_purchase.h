#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

/// Sells the paid track: the Golden Pass, or the Ultimate Pass that also opens three levels at once. The store's
/// answer reaches the pass through the shop's purchase handler.
class PopupMasterPassPurchase : public BasePopup {
public:
    Ref<Button> btnNormal, btnUltimate;
    Ref<Text> m_txt_price_normal, m_txt_price_Ultimate, m_txt_deadlineTime;

    void Show() override;

protected:
    void Awake() override;
    void Update() override;
};

void BuildView(PopupMasterPassPurchase& popup);

}  // namespace Qelv
