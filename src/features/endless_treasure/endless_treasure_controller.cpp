/*
 * Runs the chain's life on top of the saved record: it decides when the home button shows, pays
 * steps, and ends the chain when its time is up. A free plain step comes straight to PayAndAdvance
 * and a bought one reaches it through ClaimFromPurchase, while a free chest is paid by the reward
 * popup and calls only Advance. After the end, OnWinGame counts the wait down until IsUnlock holds
 * again. The home button and the countdown text hold no chain state of their own and ask the
 * controller for it.
 */
#include "features/endless_treasure/endless_treasure_controller.h"

#include "core/core.h"
#include "features/endless_treasure/popup_endless_treasure.h"
#include "services/modules/base_game_module_utilities.h"
#include "ui/framework/ui_doors.h"
#include "ui/framework/ui_group.h"
#include "ui/kit/kit.h"

namespace Qelv {

// --- The controller

BaseGameModuleHomeButton<EndlessTreaseDataSave, EndlessTreasureConfig>* EndlessTreasureController::homeButton() {
    // The search includes inactive nodes because UpdateHomeUI hides the button by deactivating it;
    // without that, a hidden button could never be found and shown again.
    return Scene::Find<EndlessTreasureHomeButton>(Search::IncludeInactive);
}

void EndlessTreasureController::BehaviourAwake() {
    // Read now, so that a broken table stops the start rather than a purchase.
    DataConfig();
    DataSave();
}

bool EndlessTreasureController::IsUnlock() {
    // The best level may be one short of the table's: with unlockLevel 10, a best level of 9 is
    // enough. A wait of -1 or 0 passes, 1 to 3 does not.
    return Game().isHaveEndlessTreasure && PlayerData().bestLevelStuff >= DataConfig().unlockLevel - 1 &&
           DataSave().levelDelayOpen <= 0;
}

const EndlessTreasureData* EndlessTreasureController::CurrentRow() {
    return DataConfig().Row(DataSave().currentEndlessTreasureIndex);
}

void EndlessTreasureController::UpdateHomeUI() {
    auto* button = homeButton();
    if (!button) return;
    const bool isShown = IsUnlock();
    button->SetActive(isShown);
    if (isShown) button->UpdateUI();
}

std::string EndlessTreasureController::GetDeadlineTime() {
    if (!DataSave().isOpen) return {};
    // The end can pass before BehaviourUpdate has closed the chain, so a negative remainder is
    // held at zero.
    return BaseGameModuleUtilities::GetDeadlineTime(std::max(EndTime() - Time::Now(), TimeSpan{}));
}

void EndlessTreasureController::BehaviourUpdate(float) {
    EndlessTreaseDataSave& save = DataSave();
    if (!save.isOpen || Time::Now() < EndTime()) return;
    // The record closes first: UpdateHomeUI below reads the new wait of 3 through IsUnlock and so
    // hides the button.
    save.EndEvent();
    // A popup left open at the end must not go on handing out steps of a chain that is over.
    UI().HideIfShowing<PopUpEndlessTreasure>();
    UpdateHomeUI();
}

void EndlessTreasureController::OnWinGame() {
    EndlessTreaseDataSave& save = DataSave();
    // The wait only falls while no chain runs, and stops at 0: after an end, three wins take it 3,
    // 2, 1, 0.
    if (save.isOpen || save.levelDelayOpen <= 0) return;
    --save.levelDelayOpen;
    RaiseEvent(EventList::SAVE_DATA);
}

void EndlessTreasureController::OnInappDone(const InappProduct& product) {
    // Raises no save event itself; the popup reports this id each time it opens.
    DataSave().inappLastTime = product.inappID;
}

void EndlessTreasureController::Advance() {
    ++DataSave().currentEndlessTreasureIndex;
    Log::Error(fmt::format("Claim Item {}", DataSave().currentEndlessTreasureIndex));
}

void EndlessTreasureController::PayAndAdvance(const EndlessTreasureData& row, bool isIAP) {
    // Rewards go in first, then the index moves, and a single save event follows, so no save asked
    // for here holds one without the other.
    for (const Reward& reward : row.rewards) {
        PlayerData().GetRewards(reward, kPosition, false, isIAP, isIAP ? row.inappID : std::string());
    }
    Advance();
    RaiseEvent(EventList::SAVE_DATA);
}

bool EndlessTreasureController::ClaimFromPurchase(const std::string& id) {
    const EndlessTreasureData* row = CurrentRow();
    // Refuses a pack that is not the current step, including when the chain has no step left, and
    // leaves the record untouched.
    if (!row || !row->isIAP || row->inappID != id) {
        Log::Error("The endless treasure's current step is not " + id);
        return false;
    }
    // A copy, so that the popup can still be told which step was paid once the index has moved on.
    const EndlessTreasureData paid = *row;
    // Paid here, whether or not the popup shows it: a pack delivered late, with the popup closed, is owed all the same.
    PayAndAdvance(paid, true);
    auto& popup = UI().popups->PopUpEndlessTreasure();
    if (popup.IsShow) popup.ClaimFromIAP(paid);
    return true;
}

// --- The home button

BaseGameModuleController<EndlessTreaseDataSave, EndlessTreasureConfig>* EndlessTreasureHomeButton::Controller() {
    return Controllers::Find<Qelv::EndlessTreasureController>();
}

bool EndlessTreasureHomeButton::IsUnlock() {
    auto* controller = Controllers::Find<Qelv::EndlessTreasureController>();
    // Narrower than the controller's IsUnlock: a chain that is offered but not yet opened answers
    // false here.
    return controller && controller->IsRunning();
}

void EndlessTreasureHomeButton::Awake() {
    button->onClick.Add(*this, [] {
        RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
        const auto open = [] { UI().popups->PopUpEndlessTreasure().Show(); };
        // With a home screen present, the opening is handed to it along with the request to hide
        // its icons; otherwise the popup opens at once.
        if (auto* home = Pool::Find<IHomeScreen>()) return home->HideHomeIcons(open, false);
        open();
    });
}

EndlessTreasureHomeButton& AddEndlessTreasureHomeButton(NodeArg parent) {
    const auto view = kit::Box(parent).SideIcon("btnEndlessTreasure", theme::Purple, "endless_icon", "Treasure");
    const auto time = view.caption.Label("", theme::Value.Sized(32)).Named("m_txtTime").Fill({14, 6, 14, 2}).Hidden();
    view.label->SetActive(false);
    // Fills the same area as the time label, so the two must not show together; the time starts
    // hidden.
    const auto fresh = view.caption.Label("Treasure", theme::Value.Sized(34)).Named("objNew").Fill({14, 6, 14, 2});
    const auto plus = view.Tag("+1", theme::Green).Named("m_objEffectAdd").At(anchor::Centre, {0, -130}).Hidden();

    // Starts hidden; UpdateHomeUI shows it once the chain is offered or running.
    auto& button = view.Hidden().Add<EndlessTreasureHomeButton>();
    button.button = view;
    button.isUpdateTime = true;
    button.m_txtTime = time;
    button.m_objsOnUnlock = {time};
    button.m_objsOnLock = {fresh, view.badge};
    button.m_objEffectAdd = plus;
    return button;
}

// --- The countdown

float EndlessTreasureTimesCountdown::RepeatSeconds(TimeSpan left) {
    // The text changes with the hour: the minutes and seconds left over are how long it stands.
    return static_cast<float>(std::max(left.Minutes() * 60 + left.Seconds(), 1));
}

void EndlessTreasureTimesCountdown::Awake() {
    if (!txtCountdown) txtCountdown = node().Find<Text>();
    m_TweenID = tween::Id("TextEndlessTreasureTimesCountdown", *this);
}

void EndlessTreasureTimesCountdown::OnEnable() {
    // The recount comes first, since the delay is worked out from the time left that it stores.
    Recount();
    ScheduleNext();
}

void EndlessTreasureTimesCountdown::OnDisable() {
    tween::Kill(m_TweenID);
}

void EndlessTreasureTimesCountdown::ScheduleNext() {
    tween::Kill(m_TweenID);
    // Recount disables the component when the time is over, and this check then ends the chain of
    // timers.
    if (!node().ActiveInHierarchy() || !IsEnabled()) return;
    tween::Delay(*this, RepeatSeconds(m_TimeLeft), [this] {
        Recount();
        ScheduleNext();
    }).SetId(m_TweenID);
}

void EndlessTreasureTimesCountdown::Recount() {
    // Below the level the text and the time left stay as they are, and the timer goes on checking.
    if (PlayerData().level < kTileLevelShown) return;
    auto& controller = Controllers::Get<Qelv::EndlessTreasureController>();
    const std::int64_t stored = controller.DataSave().endlessTreasureEndTime;
    // Nothing writes the stored end, so the chain's own end stands in for it.
    const DateTime end = stored > 0 ? DateTime::Clamped(stored) : controller.EndTime();
    m_TimeLeft = end - Time::Now();
    if (m_TimeLeft < TimeSpan{}) {
        tween::Kill(m_TweenID);
        txtCountdown->text = "0d 0h";
        SetEnabled(false);
        return;
    }
    txtCountdown->text = fmt::format("{} {}d {}h", prefix, m_TimeLeft.Days(), m_TimeLeft.Hours());
}

}  // namespace Qelv
