/*
 * Leads to the map through a transition, and marks building as unlocked when shown;
 * DecorationPoint::Build later moves that mark on to Done.
 */
#include "features/decoration/popup_unlock_decoration.h"

#include "core/core.h"
#include "ui/effects/popup_transition.h"
#include "ui/framework/ui_group.h"

namespace Qelv {

void PopupUnlockDecoration::Awake() {
    BasePopup::Awake();
    SetEvent(buttonNext,
             [] { UI().popups->PopupTransition().Show([] { RaiseEvent(EventList::GamePlay::SHOW_SAGA_MAP); }); });
}

void PopupUnlockDecoration::Show() {
    BasePopup::Show();
    PlayerData().unlockDecorStep = UnlockDecorStep::Unlock;
}

}  // namespace Qelv
