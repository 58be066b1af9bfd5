#include "features/decoration/popup_get_more_hammer.h"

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
    // TODO(balloon): btnPlayBalloon plays _balloonLevel for a rewarded ad, and reports the action "balloon"
}

void PopupGetMoreHammer::Show() {
    BasePopup::Show();
    UI().ScreenDecoration().ForceCloseTut(false);
    PlayerSecret& player = PlayerData();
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
    // TODO(balloon): the first level up to GetMaxBalloonLevel(sagaMapLevel) that isn't completed, else that highest one
    _balloonLevel = 0;
}

/// Without the map, its level may be ahead of the player's, and going there would skip levels.
int PopupGetMoreHammer::LevelOffered() const {
    return Game().isHaveSagaMap ? PlayerData().sagaMapLevel : PlayerData().levelStuff + 1;
}

void PopupGetMoreHammer::OnPlay() {
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
    Services().PushEvent(TrackingEvent::GetMorePopupInteract{"play"});
    PlayerData().levelStuff = LevelOffered() - 1;
    UI().ScreenLevelLose().lastLevel = 0;
    UI().popups->PopupTransition().Show([] { RaiseEvent(EventList::GamePlay::STUFF_NEW_GAME); });
    if (Game().isHaveLive) Hide();
}

}  // namespace Qelv
