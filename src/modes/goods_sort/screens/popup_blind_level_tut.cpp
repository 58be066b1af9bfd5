/*
 * Pauses the board while the explanation shows and resumes it when the button is pressed, which
 * also marks the tutorial as seen.
 */
#include "modes/goods_sort/screens/popup_blind_level_tut.h"

#include "core/core.h"
#include "modes/goods_sort/board/stuff_mode_group.h"

namespace Qelv {

void PopupBlindLevelTut::Awake() {
    BasePopup::Awake();
    SetEvent(btnGotit, [this] {
        PlayerData().isShowBlindLevelTutorial = true;
        Hide();
        StuffMode::Board().OnPauseGame(false);
    });
}

void PopupBlindLevelTut::Show() {
    BasePopup::Show();
    SetActive(btnGotit, false);
    // A timer left from an earlier showing would reveal the button too soon.
    m_revealButton.Kill();
    // The button is what ends the pause, so its timer ignores the time scale and outlives a
    // general kill of tweens.
    m_revealButton = tween::Delay(*this, 1, [this] { SetActive(btnGotit, true); }).SetUnscaled().SurviveKillAll();
    StuffMode::Board().OnPauseGame(true);
}

}  // namespace Qelv
