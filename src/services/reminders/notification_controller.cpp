#include "services/reminders/notification_controller.h"

#include <nlohmann/json.hpp>

#include "core/player/player_secret.h"
#include "services/reminders/module_controller.h"
#include "services/reminders/notification_behaviour.h"
#include "services/storage/data_controller.h"

namespace Qelv {

namespace {

/// The second daily reward's reminder panel was confirmed. Its record is read as saved, from the data controller,
/// which holds it once the feature has woken.
bool HasConfirmedDailyGifts() {
    const auto record = Controllers::Get<DataController>().RecordJson("DailyRewardData");
    if (!record) return false;
    const auto json = nlohmann::json::parse(*record, nullptr, false);
    return json.is_object() && json.value("isShowNotificationPopup", false);
}

}  // namespace

void NotificationController::BehaviourStart() {
    if (PlayerData().isShowDailyRewardRemindTutorial || HasConfirmedDailyGifts()) InitOnce();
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
