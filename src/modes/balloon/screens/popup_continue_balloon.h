#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

/// Why a balloon continue is offered.
enum class LoseReason { Slots = 1, Time = 2 };

/// The offer to go on when the tray is full or the clock has run out: a rewarded ad buys it, and the close button or
/// ten seconds end the level.
class PopupContinueBalloon : public BasePopup {
public:
    static constexpr int TIME = 11;

    Ref<Button> btnContinue;
    Ref<Text> txtCount;
    Ref<Image> imgProgress;
    Ref<Node> panelSlots, panelTime;

    void Show(LoseReason loseReason);
    LoseReason GetLoseReason() const { return m_LoseReason; }

protected:
    void Awake() override;
    void Update() override;

private:
    using BasePopup::Show;
    void OnClose();
    void OnContinue();
    void PushDecision(bool isContinue);

    LoseReason m_LoseReason = LoseReason::Slots;
    bool m_isContinueSuccess = false;
    bool m_isShow = false;
    bool m_isPressContinue = false;
    float m_count = TIME;
};

void BuildView(PopupContinueBalloon& popup);

}  // namespace Qelv
