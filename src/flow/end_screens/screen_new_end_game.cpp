/*
 * Plays a short interlude that moves on to the win screen by itself. Show starts the figures and a
 * timer, and the timer calls the same OnClickSkip that the button is wired to, so both ways out
 * share one path. The tween id NEXT_WIN lets either side cancel the wait.
 */
#include "flow/end_screens/screen_new_end_game.h"

#include "ads/ads_controller.h"
#include "core/core.h"
#include "flow/common/figures.h"
#include "flow/end_screens/screen_level_win.h"
#include "ui/effects/confetti_group.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"

namespace Qelv {

void ScreenNewEndGame::Awake() {
    SetActive(btnSkip, false);
    SetEvent(btnSkip, [this] { OnClickSkip(); });
}

void ScreenNewEndGame::Show() {
    constexpr float kIntroSeconds = 2.5f;
    ScreenUI::Show();
    if (Game().isHaveNavigation) AdsController().ActiveBanner(false);
    UI().PanelHeader().SetActiveSettingPanel(false);
    for (ClipPlayer& figure : anims) {
        figure.node().SetActive(true);
        PlayThenIdle(figure);
    }
    tween::Kill(NEXT_WIN);
    tween::Delay(*this, kIntroSeconds, [this] { OnClickSkip(); }).SetId(NEXT_WIN).SurviveKillAll();
}

void ScreenNewEndGame::OnClickSkip() {
    // A call ahead of the timer must cancel it, or the hand-over would run twice.
    tween::Kill(NEXT_WIN);
    Hide();
    Pool::Get<ConfettiGroup>().HideWinConfettiNew();
    UI().ShowScreen(UI().ScreenLevelWin());
    for (ClipPlayer& figure : anims) {
        figure.Stop();
        figure.node().SetActive(false);
    }
}

void PanelEndGameScene::OnEnable() {
    for (ClipPlayer& figure : anims) PlayThenIdle(figure);
}

}  // namespace Qelv
