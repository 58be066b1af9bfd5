/*
 * Offers a player short of hammers the next level, or a balloon level in return for watching an
 * ad. Show works out both offers and writes them on the buttons, and _balloonLevel keeps the
 * second until it is tapped. The tap handlers then start the level by raising an event from the
 * popup transition.
 */
#include "features/decoration/popup_get_more_hammer.h"

#include "ads/ads_controller.h"
#include "core/config/special_level_config.h"
#include "core/core.h"
#include "flow/end_screens/screen_level_lose.h"
#include "flow/home/screen_decoration.h"
#include "services/hub/services_controller.h"
#include "tracking/home_events.h"
#include "ui/effects/popup_transition.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

void PopupGetMoreHammer::Awake() {
    BasePopup::Awake();
    SetEvent(btnPlay, [this] { OnPlay(); });
    SetEvent(btnPlayBalloon, [this] { OnPlayBalloon(); });
}

void PopupGetMoreHammer::Show() {
    BasePopup::Show();
    UI().ScreenDecoration().ForceCloseTut(false);
    PlayerSecret& player = PlayerData();
    // Must come before LevelOffered, which may read it. With levelStuff at 7 and sagaMapLevel at
    // 5, it becomes 8.
    player.sagaMapLevel = std::max(player.sagaMapLevel, player.levelStuff + 1);
    textLevel->text = fmt::format("Level {}", LevelOffered());
    textHammer->text = std::to_string(player.currentHammer);
    objTut->SetActive(!player.isShowStuffDecoTut);

    CheckBalloonLevel();
    btnPlayBalloon->node().SetActive(_balloonLevel > 0);
    textBalloonLevel->text = fmt::format("Radozuz Adere\nLevel {}", _balloonLevel);
}

void PopupGetMoreHammer::Hide() {
    BasePopup::Hide();
    Services().PushEvent(TrackingEvent::GetMorePopupInteract{"close"});
}

void PopupGetMoreHammer::CheckBalloonLevel() {
    const int highest = Config().specialLevelConfig->GetMaxBalloonLevel(PlayerData().sagaMapLevel);
    const std::vector<int>& completed = PlayerData().listCompleteBalloonLevel;
    // Stands if every level is completed, so the highest is offered again. If highest is 0 the
    // loop does not run, and Show hides the button.
    _balloonLevel = highest;
    for (int level = 1; level <= highest; ++level) {
        // Takes the lowest level not yet completed: with 1 and 3 done out of 4, it offers 2.
        if (std::ranges::find(completed, level) == completed.end()) {
            _balloonLevel = level;
            break;
        }
    }
}

/// Without the map, its level may be ahead of the player's, and going there would skip levels.
int PopupGetMoreHammer::LevelOffered() const {
    return Game().isHaveSagaMap ? PlayerData().sagaMapLevel : PlayerData().levelStuff + 1;
}

void PopupGetMoreHammer::OnPlayBalloon() {
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
    if (_balloonLevel < 1) return;
    AdsController().ShowRewardAds(WhileAlive(*this, [this] {
        Services().PushEvent(TrackingEvent::GetMorePopupInteract{"balloon"});
        // Copied so that a later CheckBalloonLevel cannot change the level during the transition.
        const int level = _balloonLevel;
        UI().popups->PopupTransition().Show([this, level] {
            // The base method is called because this class's own Hide would report a "close".
            BasePopup::Hide();
            RaiseEvent(EventList::GamePlay::NEW_GAME_BALLOON, {this, level});
        });
    }));
}

void PopupGetMoreHammer::OnPlay() {
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
    Services().PushEvent(TrackingEvent::GetMorePopupInteract{"play"});
    // levelStuff is one below the level to play, so an offer of 8 stores 7. Without the map this
    // leaves it unchanged.
    PlayerData().levelStuff = LevelOffered() - 1;
    UI().ScreenLevelLose().lastLevel = 0;
    UI().popups->PopupTransition().Show([] { RaiseEvent(EventList::GamePlay::STUFF_NEW_GAME); });
    if (Game().isHaveLive) Hide();
}

}  // namespace Qelv
