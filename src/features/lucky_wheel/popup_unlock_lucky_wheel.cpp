/*
 * Announces the lucky wheel and leads the player to it. IsDue decides whether to show the popup;
 * Later runs the caller's action, while Try it leaves that action out and goes through a
 * transition to the map or the wheel.
 */
#include "features/lucky_wheel/popup_unlock_lucky_wheel.h"

#include "core/config/game_config.h"
#include "core/core.h"
#include "features/lucky_wheel/lucky_wheel_config.h"
#include "features/lucky_wheel/popup_lucky_wheel.h"
#include "ui/effects/popup_transition.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

bool PopupUnlockLuckyWheel::IsDue() {
    // The level must match exactly, so wins beyond the unlock level no longer count. The table is
    // tested for null before it is read.
    const auto& wheel = Shared::Config().luckyWheelConfig;
    return Shared::Game().isHaveLuckyWheel && wheel && Shared::PlayerData().level == wheel->unlockLevel &&
           Shared::PlayerData().stepUnlockLuckyWheel == 0;
}

void PopupUnlockLuckyWheel::Awake() {
    BasePopup::Awake();
    SetEvent(buttonTry, [this] { OnTry(); });
}

void PopupUnlockLuckyWheel::Show(Action onLater) {
    BasePopup::Show();
    // Bound at each Show, because the action belongs to that call.
    SetEvent(buttonLater, [this, onLater = std::move(onLater)] {
        Hide();
        Invoke(onLater);
    });
}

void PopupUnlockLuckyWheel::Hide() {
    BasePopup::Hide();
    UI().SetActiveGroupGold(false);
}

void PopupUnlockLuckyWheel::OnTry() {
    Hide();
    // The wheel's entry is on the saga map; without the map the wheel opens over the home screen.
    const bool hasMap = Game().isHaveSagaMap;
    // The callback runs from the transition and captures only the flag, so it doesn't depend on
    // this popup.
    UI().popups->PopupTransition().Show([hasMap] {
        RaiseEvent(hasMap ? EventList::GamePlay::SHOW_SAGA_MAP : EventList::GamePlay::SHOW_DECO);
        if (!hasMap) Shared::UI().popups->PopupLuckyWheel().Show();
    });
}

}  // namespace Qelv
