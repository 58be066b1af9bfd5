#include "features/daily_challenge/popup_daily_challenge.h"

#include "ads/ads_controller.h"
#include "core/config/game_config.h"
#include "core/config/good_sort_config.h"
#include "core/core.h"
#include "core/player/player_secret_daily_challenge.h"
#include "features/daily_challenge/chosen_day.h"
#include "features/daily_challenge/day_challenge.h"
#include "services/hub/services_controller.h"
#include "tracking/ad_events.h"
#include "tracking/daily_events.h"
#include "ui/framework/ui_doors.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

constexpr int kCompleted = PlayerSecretDailyChallenge::kCompleted;

int PlayGold() {
    return Shared::Config().goodSortConfig->playGold;
}

ChosenDay& Chosen() {
    return ChosenDay::Current();
}

}  // namespace

PlayerSecretDailyChallenge& PopupDailyChallenge::DataDailyChallenge() {
    return Shared::DataDailyChallenge();
}

int PopupDailyChallenge::countDayComplete() {
    return DataDailyChallenge().GetCountCompletedOfMonth(NowDay().Month());
}

DateTime PopupDailyChallenge::NowDay() {
    return Time::Now();
}

bool PopupDailyChallenge::IsChooseChallenge() {
    return Chosen().choosingMonth > 0 && Chosen().choosingDay > 0;
}

DateTime PopupDailyChallenge::GetLevelDate() const {
    if (!IsChooseChallenge()) return NowDay();
    return DateTime(DataDailyChallenge().currentYear, Chosen().choosingMonth, Chosen().choosingDay);
}

void PopupDailyChallenge::Awake() {
    BasePopup::Awake();
    for (DayChallenge& cell : ListDay) {
        SetEvent(cell.m_Btn, [this, &cell] {
            if (!m_IsLockClick && cell.day > 0) ChooseDay(cell.day);
        });
    }
    SetEvent(m_BtnNext, [this] { ShowMonth(m_MonthIndex + 1); });
    SetEvent(m_BtnPrev, [this] { ShowMonth(m_MonthIndex - 1); });
    SetEvent(m_BtnPlay, [this] { OnPlay("free"); });
    SetEvent(btnPlayGold, [this] { PlayForGold(); });
    SetEvent(btnPlayAd, [this] { PlayForAd(); });
    SetEvent(btnGold, [this] { Controllers::Get<IShopDoors>().OpenShop(Ref<BasePopup>(*this)); });
}

void PopupDailyChallenge::Show() {
    BasePopup::Show();
    if (DataDailyChallenge().SetupNewMonthChallenge()) RaiseEvent(EventList::SAVE_DATA);
    UpdateChallenge(true);
    textGold->text = std::to_string(PlayerData().gold);
    textGoldPlay->text = std::to_string(PlayGold());
}

const MonthChallenge& PopupDailyChallenge::ShownMonth() const {
    return DataDailyChallenge().months.at(m_MonthIndex);
}

void PopupDailyChallenge::FindNearestDay() {
    const DateTime now = NowDay();
    m_MonthIndex = Chosen().choosingMonth = now.Month();
    Chosen().choosingDay = now.Day();
    for (int day = now.Day(); day >= 1; --day) {
        if (!DataDailyChallenge().IsCompletedDay(m_MonthIndex, day)) {
            Chosen().choosingDay = day;
            return;
        }
    }
}

void PopupDailyChallenge::UpdateChallenge(bool isShow) {
    if (isShow) FindNearestDay();
    const int year = DataDailyChallenge().currentYear;
    const DateTime first(year, m_MonthIndex, 1);
    m_FirstDayOfWeek = (first.DayOfWeek() + 6) % 7;
    m_DayOfMonth = DateTime::DaysInMonth(year, m_MonthIndex);
    UpdateCalendar();

    constexpr std::array kMonths{"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
    // The month stands out in the calendar's teal beside the year.
    m_MonthTxt->text = fmt::format("<color=#36AF9B>{}</color> {}", kMonths.at(m_MonthIndex - 1), year);
    const int completed = DataDailyChallenge().GetCountCompletedOfMonth(m_MonthIndex);
    m_StarProgressTxt->text = fmt::format("{}/{}", completed, m_DayOfMonth);
    const float part = static_cast<float>(completed) / static_cast<float>(m_DayOfMonth);
    m_CrownProgress->fillAmount = part >= 1 ? 1 : m_StartAmount + part * (m_EndAmount - m_StartAmount);
    SetActive(m_BtnNext, m_MonthIndex < NowDay().Month());
    SetActive(m_BtnPrev, m_MonthIndex > 1);
    UpdateButtonState();
}

bool PopupDailyChallenge::IsUnlocked(int day, int state) const {
    const DateTime now = NowDay();
    return m_MonthIndex < now.Month() || (m_MonthIndex == now.Month() && day <= now.Day()) || state == kCompleted;
}

void PopupDailyChallenge::UpdateCalendar() {
    const MonthChallenge& month = ShownMonth();
    m_DayChoose = {};
    for (int i = 0; i < static_cast<int>(ListDay.size()); ++i) {
        DayChallenge& cell = ListDay[i];
        const int day = i - (kHeaderCells - 1) - m_FirstDayOfWeek;
        if (i < kHeaderCells) {
            cell.ShowHeader(m_DateStr.at(i));
        } else if (day >= 1 && day <= m_DayOfMonth) {
            const auto found = month.days.find(day);
            const int state = found == month.days.end() ? 0 : found->second;
            const bool isChosen = Chosen().choosingMonth == m_MonthIndex && Chosen().choosingDay == day;
            cell.ShowDay(day, state, isChosen, IsUnlocked(day, state));
            if (isChosen) m_DayChoose = cell;
        } else {
            cell.ShowBlank();
        }
    }
}

void PopupDailyChallenge::UpdateButtonState() {
    const DateTime now = NowDay();
    const bool isTodayOpen = Chosen().choosingMonth == now.Month() && Chosen().choosingDay == now.Day() &&
                             !DataDailyChallenge().IsCompletedDay(now.Month(), now.Day());
    SetActive(m_BtnPlay, isTodayOpen);
    panelPaid->SetActive(!isTodayOpen && m_DayChoose);
}

void PopupDailyChallenge::ChooseDay(int day) {
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
    Chosen().choosingDay = day;
    Chosen().choosingMonth = m_MonthIndex;
    UpdateChallenge(false);
}

void PopupDailyChallenge::ShowMonth(int month) {
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
    m_MonthIndex = std::clamp(month, 1, NowDay().Month());
    Chosen().choosingMonth = m_MonthIndex;
    Chosen().choosingDay = 1;
    if (m_MonthIndex == NowDay().Month()) FindNearestDay();
    UpdateChallenge(false);
}

void PopupDailyChallenge::PlayForGold() {
    if (m_IsLockClick) return;
    if (PlayerData().gold < PlayGold()) return Controllers::Get<IShopDoors>().OpenShop(Ref<BasePopup>(*this));
    PlayerData().AddGold(-PlayGold(), "dailychallenge");
    OnPlay("gold");
}

void PopupDailyChallenge::PlayForAd() {
    if (m_IsLockClick) return;
    AdsController().ShowRewardAds(WhileAlive(*this, [this] {
        OnPlay("ra");
        Services().PushEvent(TrackingEvent::DailyChallengeRA{ChallengeId, "play"});
        Services().PushEvent(TrackingEvent::reward_ads_general{"dailychallenge"});
    }));
}

void PopupDailyChallenge::OnPlay(const std::string& price) {
    if (m_IsLockClick || Chosen().choosingDay < 1) return;
    Chosen().choosingMonth = m_MonthIndex;
    Hide();
    const int day = Chosen().choosingDay;
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
    RaiseEvent(EventList::GamePlay::NEW_BLIND_MODE_GAME, {this, day});

    const DateTime now = NowDay();
    const bool isOldDay = (m_MonthIndex == now.Month() && day < now.Day()) || m_MonthIndex < now.Month();
    const std::string id = Chosen().ChallengeId();
    Services().PushEvent(
        TrackingEvent::DailyChallengePlay{.challengeId = id,
                                          .completedDays = DataDailyChallenge().GetCountCompletedOfMonth(m_MonthIndex),
                                          .isOldDay = isOldDay,
                                          .price = price});
    ChallengeId = id;
    RaiseEvent(EventList::SAVE_DATA);
}

}  // namespace Qelv
