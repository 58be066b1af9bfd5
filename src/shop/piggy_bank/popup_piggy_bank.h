#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

/// Shows what the piggy bank holds. Its one button starts the next level until the bank can be opened, and from then
/// on buys it.
class PopupPiggyBank : public BasePopup {
public:
    Ref<Text> m_txt_guide, m_txt_level, m_txt_price, m_txt_piggyCoinCurrent;
    Ref<Node> m_objLevel, m_objPrice, m_objGlowFullPiggy;
    Ref<Button> m_btnNext;
    Ref<Image> m_imgProcess;
    std::array<Ref<Image>, 2> m_imgSteps;
    std::array<Ref<Text>, 2> m_txt_steps;
    Sprite m_sprStepUndone, m_sprStepDone;

    void Show() override;

protected:
    void Awake() override;

private:
    void ShowCoins(int coins);
    void OnNextClick();
};

void BuildView(PopupPiggyBank& popup);

}  // namespace Qelv
