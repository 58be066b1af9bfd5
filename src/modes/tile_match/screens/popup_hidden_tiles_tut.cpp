/*
 * Records the tutorial as seen only when the button is tapped, and sets the flag before asking for
 * the save.
 */
#include "modes/tile_match/screens/popup_hidden_tiles_tut.h"

#include "core/core.h"

namespace Qelv {

void PopupHiddenTilesTut::Awake() {
    BasePopup::Awake();
    SetEvent(btnGotit, [this] {
        PlayerData().isShowBlindTutorial = true;
        RaiseEvent(EventList::SAVE_DATA);
        Hide();
    });
}

void PopupHiddenTilesTut::Show() {
    BasePopup::Show();
    SetActive(btnGotit, false);
    // A delay left from an earlier showing would bring the button up too early.
    m_showButton.Kill();
    m_showButton = tween::Delay(*this, kButtonDelay, [this] { SetActive(btnGotit, true); }).SetUnscaled();
}

}  // namespace Qelv
