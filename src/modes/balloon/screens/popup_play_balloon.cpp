/*
 * Offers a special level before it starts. Show turns the saga level into its balloon level and
 * keeps both after the popup is hidden, since the continue popup and the balloon screens read the
 * level being played from here. Play goes through a rewarded ad and a transition to the new-game
 * event; Later goes through a timed full ad and then closes.
 */
#include "modes/balloon/screens/popup_play_balloon.h"

#include "ads/ads_controller.h"
#include "core/config/special_level_config.h"
#include "core/core.h"
#include "modes/game_play_group.h"
#include "services/hub/services_controller.h"
#include "tracking/side_mode_events.h"
#include "ui/effects/popup_transition.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

void PopupPlayBalloon::Awake() {
    BasePopup::Awake();
    SetEvent(btnPlay, [this] { OnPlay(); });
}

void PopupPlayBalloon::Show(int level, Action onLater) {
    _level = level;
    _balloonLevel = Config().specialLevelConfig->GetBalloonLevel(level);
    Open(std::move(onLater));
}

void PopupPlayBalloon::Open(Action onLater) {
    BasePopup::Show();
    btnLater->interactable = btnPlay->interactable = true;
    textLevel->text = fmt::format("Level {}", _balloonLevel);
    // There are no balloon levels below 1: with none open there is nothing to play.
    btnPlay->node().SetActive(_balloonLevel > 0);
    // Bound on each opening, unlike Play, because the handler carries this opening's onLater. A
    // given onLater replaces the plain Hide, so it has to close the popup itself.
    SetEvent(btnLater, [this, onLater = std::move(onLater)] {
        const Action close = onLater ? onLater : Action([this] { Hide(); });
        AdsController().ShowFullAdsWithTime(Game().timeDelayFullAds, close);
        Services().PushEvent(TrackingEvent::BalloonModeLater{});
        btnLater->interactable = btnPlay->interactable = false;
    });
    adIcon->SetActive(true);
}

void PopupPlayBalloon::OnPlay() {
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
    if (_balloonLevel < 1) return;
    AdsController().ShowRewardAds([this] {
        UI().popups->PopupTransition().Show([this] {
            Hide();
            GamePlay().ClearBoard();
            RaiseEvent(EventList::GamePlay::NEW_GAME_BALLOON);
            // After the start, so that it carries the level being played.
            Services().PushEvent(TrackingEvent::BalloonModePlay{});
        });
    });
}

}  // namespace Qelv
