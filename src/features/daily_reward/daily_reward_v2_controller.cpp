/*
 * Keeps the state of the second daily reward: each update compares the clock with three saved
 * moments and resets whatever has run out. A claim writes its cooldown or rung into the record,
 * pays, and only then raises SAVE_DATA, so one save holds both. The resets also redraw the popup
 * if there is one. The claim methods test no cooldown themselves, so callers must ask first.
 */
#include "features/daily_reward/daily_reward_v2_controller.h"

#include <algorithm>

#include "core/core.h"
#include "core/utils/helper.h"
#include "features/daily_reward/popup_daily_reward_v2.h"
#include "services/storage/data_controller.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

bool IsSet(const DateTime& moment) {
    return moment.Ticks() != 0;
}

template <class List>
const auto& Clamped(const List& list, int step) {
    // Steps past the end repeat the last entry: with three entries, step 5 reads index 2. The list
    // must not be empty, which Validate requires, because the upper bound would then be -1.
    return list.at(static_cast<std::size_t>(std::clamp(step, 0, static_cast<int>(list.size()) - 1)));
}

}  // namespace

float DailyRewardV2Config::GetFreeCooldown(int step) const {
    return Clamped(freeCooldowns, step);
}

const Reward& DailyRewardV2Config::GetAdReward(int step) const {
    return Clamped(adRewards, step);
}

void DailyRewardV2Config::Fields(FieldTable& table) {
    RECORD_FIELDS(table, unlockLevel, hoursResetRewards, freeReward, freeCooldowns, adRewards);
    table.Limit(unlockLevel, AtLeast(0)).Limit(hoursResetRewards, Above(0));
}

void DailyRewardV2Config::Validate() const {
    Require(!freeCooldowns.empty(), "freeCooldowns", "needs at least one cooldown");
    Require(std::ranges::all_of(freeCooldowns, [](float hours) { return hours >= 0; }), "freeCooldowns",
            "can't be negative");
    Require(!adRewards.empty(), "adRewards", "needs at least one rung");
}

void DailyRewardData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, tutStep, timeResetFreeReward, timeResetRewards, timeResetNewDay, currentRewardIndex,
                  freeClaimedCount, isShowNotificationPopup);
}

void DailyRewardV2Controller::BehaviourAwake() {
    auto& data = Controllers::Get<DataController>();
    m_Data = data.LoadData<DailyRewardData>(DAILY_REWARD_DATA);
    data.SetAutoSaveObject(DAILY_REWARD_DATA, m_Data);
}

DailyRewardV2Config& DailyRewardV2Controller::Config() const {
    const auto& config = Shared::Config().dailyRewardV2Config;
    if (!config) Fail("DailyRewardV2Config is not loaded");
    return *config;
}

DailyRewardData& DailyRewardV2Controller::Data() const {
    if (!m_Data) Fail("DailyRewardV2Controller: the record is read when it wakes");
    return *m_Data;
}

void DailyRewardV2Controller::BehaviourUpdate(float) {
    if (!m_Data) return;
    CheckResetFreeReward();
    CheckResetAdReward();
    // A new record has timeResetNewDay at its minimum, so its first update starts a day and sets
    // the coming midnight.
    if (Time::Now() >= m_Data->timeResetNewDay) ResetNewDay();
}

void DailyRewardV2Controller::CheckResetFreeReward() {
    // The IsSet test matters because the unset minimum is earlier than the present and would cause
    // a reset on each update.
    if (IsSet(Data().timeResetFreeReward) && Data().timeResetFreeReward <= Time::Now()) ResetFreeReward(false);
}

void DailyRewardV2Controller::CheckResetAdReward() {
    if (IsSet(Data().timeResetRewards) && Data().timeResetRewards <= Time::Now()) ResetAdRewards();
}

void DailyRewardV2Controller::ResetFreeReward(bool isNewDay) {
    // An ended cooldown keeps the day's count, so the next one goes on up the ladder.
    if (isNewDay) Data().freeClaimedCount = 0;
    Data().timeResetFreeReward = DateTime();
    Redraw(true);
    RaiseEvent(EventList::SAVE_DATA);
}

void DailyRewardV2Controller::ResetAdRewards() {
    Data().currentRewardIndex = 0;
    Data().timeResetRewards = DateTime();
    Redraw(false);
    RaiseEvent(EventList::SAVE_DATA);
}

void DailyRewardV2Controller::ResetNewDay() {
    ResetFreeReward(true);
    ResetAdRewards();
    Data().timeResetNewDay = Time::Today().AddDays(1);
}

void DailyRewardV2Controller::ClaimFreeReward() {
    DailyRewardData& data = Data();
    // Reads the count before it goes up: the first take of the day, with count 0, gets the first
    // cooldown.
    data.timeResetFreeReward = Time::Now().AddHours(Config().GetFreeCooldown(data.freeClaimedCount));
    ++data.freeClaimedCount;
    PlayerData().GetRewards(Config().FreeReward());
    RaiseEvent(EventList::SAVE_DATA);
}

void DailyRewardV2Controller::UpdateAdRewardIndex(int index) {
    DailyRewardData& data = Data();
    // Only the first rung starts the clock, and later rungs don't move it. With 12 hours, a climb
    // begun at 08:00 starts over at 20:00, while one begun at 15:00 is reset by midnight first.
    if (index == 0) data.timeResetRewards = Time::Now().AddHours(Config().HoursResetRewards());
    ++data.currentRewardIndex;
    // Paid with the rung, lives too: the flight to the header only shows it.
    PlayerData().GetRewards(Config().GetAdReward(index));
    RaiseEvent(EventList::SAVE_DATA);
}

bool DailyRewardV2Controller::IsCooldownFreeReward() const {
    // An unset moment lies in the past, so it reads as no cooldown.
    return Data().timeResetFreeReward > Time::Now();
}

bool DailyRewardV2Controller::IsCooldownAdReward() const {
    return Time::Now() < Data().timeResetRewards;
}

std::int64_t DailyRewardV2Controller::RemainSecondsResetAds() const {
    return std::max<std::int64_t>(Helper::GetRemainSeconds(Data().timeResetRewards), 0);
}

std::string DailyRewardV2Controller::GetCooldownString() const {
    return Helper::GetDateHMS(Data().timeResetFreeReward - Time::Now());
}

// The reset stands even when no popup is found, since the record has already changed by then.
void DailyRewardV2Controller::Redraw(bool isFree) const {
    auto* ui = Pool::Find<UIGroup>();
    auto* popup = ui ? dynamic_cast<PopupDailyRewardV2*>(ui->FindScreen("PopupDailyRewardV2")) : nullptr;
    if (!popup) return;
    if (isFree) {
        popup->CheckStateFreeReward();
    } else {
        popup->CheckStateAdRewards();
    }
}

}  // namespace Qelv
