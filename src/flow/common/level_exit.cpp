#include "flow/common/level_exit.h"

#include "core/core.h"
#include "engine/input/input.h"
#include "flow/end_screens/screen_level_lose.h"
#include "ui/effects/popup_transition.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"

namespace Qelv {

void ShowHub() {
    RaiseEvent(Shared::Game().isHaveSagaMap ? EventList::GamePlay::SHOW_SAGA_MAP : EventList::GamePlay::SHOW_DECO);
}

void LeaveForHub(const Object& caller) {
    // A tap in that moment would open what the change of screens then sweeps away, such as the next level's popup.
    Input::SetBlocked(caller, true);
    const Action leave = [&caller] {
        Input::SetBlocked(caller, false);
        --Shared::UI().ScreenLevelLose().lastLevel;
        Shared::UI().PanelHeader().ForceQuitBoosterClaimEffect();
        ShowHub();
    };
    Shared::UI().popups->PopupTransition().Show([&] { tween::Delay(caller, 0.1f, leave).SurviveKillAll(); });
}

}  // namespace Qelv
