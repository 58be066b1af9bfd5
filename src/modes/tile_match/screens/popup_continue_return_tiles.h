#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

/// The continue offer of a tile level lost with a full tray: an advert returns tiles and play goes on. Closing it, or
/// letting its count run out, loses the level, once.
class PopupContinueReturnTiles : public BasePopup {
public:
    static constexpr int TIME = 11;

    Ref<Text> m_txtLeaderboard, txtCount, txtContent;
    Ref<Button> btnContinue, btnclose;
    Ref<Image> imgProgress;

    void Show() override;
    /// The corner's close button gives up too: the level can't stay stopped under nothing.
    void OnHideClick() override { GiveUp(); }

protected:
    void Awake() override;

private:
    void Update() override;
    void OnContinueClick();
    /// Loses the level unless the offer has ended already.
    void GiveUp();

    float m_count = 0;
    bool m_isShow = false;
    bool m_isPressContinue = false;
    bool m_isContinueSuccess = false;
};

void BuildView(PopupContinueReturnTiles& popup);

}  // namespace Qelv
