/*
 * Runs the home icon of the quests: a tap opens the quest popup, each update redraws the time
 * left, and the controller pushes the badges in through UpdateStatus.
 */
#include "features/daily_quests/daily_task_button.h"

#include "core/core.h"
#include "engine/scene/made.h"
#include "features/daily_quests/daily_task_controller.h"
#include "features/daily_quests/popup_daily_task_main_view.h"
#include "services/modules/base_game_module_utilities.h"
#include "ui/framework/ui_group.h"
#include "ui/kit/kit.h"

namespace Qelv::DailyTask {

void DailyTaskButton::Awake() {
    m_button->onClick.Add(*this, [] {
        RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
        UI().popups->PopupDailyTaskMainView().Show();
    });
}

void DailyTaskButton::Update() {
    auto* controller = Controllers::Find<DailyTask::DailyTaskController>();
    if (!controller) return;
    // TimeToReset does more than answer: once the day has changed, this call draws the new quests.
    m_textTime->text = BaseGameModuleUtilities::GetDeadlineTime(controller->TimeToReset() - Time::Now());
}

void DailyTaskButton::UpdateStatus(bool isNoti, bool isHaveTaskClaim, const std::string& numberClaim) {
    m_notif->SetActive(isNoti);
    // The two badges exclude each other, and the new-day mark wins over the number.
    m_number->SetActive(isHaveTaskClaim && !isNoti);
    m_txtNumber->text = numberClaim;
    Log::Info(
        fmt::format("is Notif {},isHaveTaskClaim {}", isNoti ? "True" : "False", isHaveTaskClaim ? "True" : "False"));
}

DailyTaskButton& AddDailyTaskButton(NodeArg parent) {
    const auto icon = kit::Box(parent).SideIcon("btnDailyQuest", theme::Green, "quests", "00h 00m");
    const auto fresh = icon.Badge("!").At(anchor::TopRight, {-22, -24}).Hidden();
    // Starts hidden and stays so until the controller's UpdateUIHome finds the quests unlocked.
    auto& button = icon.Hidden().Add<DailyTaskButton>();
    button.m_button = icon;
    button.m_notif = fresh;
    button.m_number = icon.badge;
    button.m_txtNumber = icon.badge;
    button.m_textTime = icon.label;
    // UpdateUIHome goes through the buttons noted here; one left out would not be shown or
    // updated.
    return Made<DailyTaskButton>::Note(button);
}

}  // namespace Qelv::DailyTask
