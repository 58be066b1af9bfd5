#include "services/reminders/notification_controller.h"

#include "core/player/player_secret.h"
#include "services/reminders/module_controller.h"
#include "services/reminders/notification_behaviour.h"

namespace Qelv {

void NotificationController::BehaviourStart() {
    // TODO(daily-reward): also when DailyRewardV2Controller is registered and its Data has isShowNotificationPopup set
    if (PlayerData().isShowDailyRewardRemindTutorial) InitOnce();
}

void NotificationController::RequestNotification() {
    InitOnce();
    ModuleController::Instance().notificationBehaviour->Notification().RequestAuthorization();
}

void NotificationController::InitOnce() {
    if (!m_IsInitNoti) ModuleController::Instance().notificationBehaviour->Init();
    m_IsInitNoti = true;
}

}  // namespace Qelv
