/*
 * Connects a built side icon to the button's fields and adds the pointing hand, hidden at first.
 */
#include "features/daily_reward/daily_reward_side_button.h"

#include "ui/kit/kit.h"

namespace Qelv {

void DailyRewardSideButton::BindSideIcon(const kit::Widget<kit::SideIconParts>& icon) {
    button = icon;
    objNoti = icon.badge;
    objHandTut = icon.Hand().At(anchor::Centre, {-40, -40}).Hidden();
}

}  // namespace Qelv
