/*
 * Draws a month of daily challenges and starts the day the player picks. Show opens on the latest
 * day still to be won; later taps and month turns write their choice to the shared ChosenDay and
 * run UpdateChallenge, which works out grid, progress and buttons again from the record and the
 * clock. The free, gold and video plays all end in OnPlay, which closes the popup, starts the game
 * and reports it. A star flight may follow Show, and m_IsLockClick holds back day taps and plays
 * while it runs.
 */
#include "features/daily_challenge/popup_daily_challenge.h"

#include "ads/ads_controller.h"
#include "core/config/game_config.h"
#include "core/config/good_sort_config.h"
#include "core/core.h"
#include "core/player/player_secret_daily_challenge.h"
#include "features/daily_challenge/chosen_day.h"
#include "features/daily_challenge/daily_challenge_controller.h"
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
    // Goes by the clock's month, so it does not follow the calendar to an earlier month.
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
            // The cell's day is read at the tap, so one handler per cell serves whatever month is
            // shown.
            if (!m_IsLockClick && cell.day > 0) ChooseDay(cell.day);
        });
    }
    SetEvent(m_BtnNext, [this] { ShowMonth(m_MonthIndex + 1); });
    SetEvent(m_BtnPrev, [this] { ShowMonth(m_MonthIndex - 1); });
    SetEvent(m_BtnPlay, [this] { OnPlay("free"); });
    SetEvent(btnPlayGold, [this] { PlayForGold(); });
    SetEvent(btnPlayAd, [this] { PlayForAd(); });
    SetEvent(btnGold, [this] { Controllers::Get<IShopDoors>().OpenShop(Ref<BasePopup>(*this)); });
    // Taken before any flight has moved the star; each flight is put back here first.
    m_EffectStartPos = m_EffectStar->node().AnchoredPosition();
}

void PopupDailyChallenge::Show() {
    BasePopup::Show();
    // Has to come before the drawing, which takes its year and completed days from this record.
    if (DataDailyChallenge().SetupNewMonthChallenge()) RaiseEvent(EventList::SAVE_DATA);
    UpdateChallenge(true);
    HideEffectStar();
    textGold->text = std::to_string(PlayerData().gold);
    textGoldPlay->text = std::to_string(PlayGold());
    // Last, because it may turn the month and empties a cell that UpdateChallenge has just drawn
    // as completed.
    PlayDueEffectStar();
}

const MonthChallenge& PopupDailyChallenge::ShownMonth() const {
    return DataDailyChallenge().months.at(m_MonthIndex);
}

void PopupDailyChallenge::FindNearestDay() {
    const DateTime now = NowDay();
    m_MonthIndex = Chosen().choosingMonth = now.Month();
    // Today stays the choice if the search finds nothing open. With the 5th and 4th completed and
    // the 3rd open, the loop moves it to the 3rd.
    Chosen().choosingDay = now.Day();
    for (int day = now.Day(); day >= 1; --day) {
        if (!DataDailyChallenge().IsCompletedDay(m_MonthIndex, day)) {
            Chosen().choosingDay = day;
            return;
        }
    }
}

void PopupDailyChallenge::UpdateChallenge(bool isShow) {
    // m_MonthIndex is -1 until the first search, and the code below needs a real month, so the
    // first draw must pass true. Taps and month turns pass false to keep the player's choice.
    if (isShow) FindNearestDay();
    const int year = DataDailyChallenge().currentYear;
    const DateTime first(year, m_MonthIndex, 1);
    // Shifts a week counted from Sunday as 0 to one that starts on Monday, like m_DateStr: Monday
    // 1 becomes 0, Sunday 0 becomes 6.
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
    // The fill runs between the two amounts, so with 0 and 1 a month at 15 of 30 stands at 0.5. A
    // full month gets 1 whatever m_EndAmount is.
    m_CrownProgress->fillAmount = part >= 1 ? 1 : m_StartAmount + part * (m_EndAmount - m_StartAmount);
    SetActive(m_BtnNext, m_MonthIndex < NowDay().Month());
    SetActive(m_BtnPrev, m_MonthIndex > 1);
    UpdateButtonState();
}

bool PopupDailyChallenge::IsUnlocked(int day, int state) const {
    const DateTime now = NowDay();
    // The last test keeps a completed day open even when it lies ahead of the clock, as after the
    // clock is set back.
    return m_MonthIndex < now.Month() || (m_MonthIndex == now.Month() && day <= now.Day()) || state == kCompleted;
}

void PopupDailyChallenge::UpdateCalendar() {
    const MonthChallenge& month = ShownMonth();
    // Stays empty unless a drawn cell matches both the chosen month and day; UpdateButtonState
    // then hides the paid panel.
    m_DayChoose = {};
    for (int i = 0; i < static_cast<int>(ListDay.size()); ++i) {
        DayChallenge& cell = ListDay[i];
        // With a first weekday of 2, cell 7 gives -1 and cell 8 gives 0, both blank, and cell 9
        // gives day 1. The worst case, 31 days from a Sunday, ends at cell 43 of 49.
        const int day = i - (kHeaderCells - 1) - m_FirstDayOfWeek;
        if (i < kHeaderCells) {
            cell.ShowHeader(m_DateStr.at(i));
        } else if (day >= 1 && day <= m_DayOfMonth) {
            // Days without an entry in the record count as state 0.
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
    // Today once won is paid for like an earlier day. With no chosen cell on the grid neither way
    // to play is shown.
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
    TurnToMonth(month);
}

void PopupDailyChallenge::TurnToMonth(int month) {
    // Month 0 becomes January and a month ahead becomes the current one, which keeps the calendar
    // within the record's year.
    m_MonthIndex = std::clamp(month, 1, NowDay().Month());
    Chosen().choosingMonth = m_MonthIndex;
    Chosen().choosingDay = 1;
    // An earlier month starts at its 1st, completed or not; the current month goes to its nearest
    // open day instead.
    if (m_MonthIndex == NowDay().Month()) FindNearestDay();
    UpdateChallenge(false);
}

void PopupDailyChallenge::PlayForGold() {
    // Tested before the payment, since OnPlay would refuse a locked popup after the gold was gone.
    if (m_IsLockClick) return;
    if (PlayerData().gold < PlayGold()) return Controllers::Get<IShopDoors>().OpenShop(Ref<BasePopup>(*this));
    PlayerData().AddGold(-PlayGold(), "dailychallenge");
    OnPlay("gold");
}

void PopupDailyChallenge::PlayForAd() {
    if (m_IsLockClick) return;
    AdsController().ShowRewardAds(WhileAlive(*this, [this] {
        // Goes before the events because it sets ChallengeId; the other way round they would carry
        // the id of the previous play.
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
    // Today played again is not an old day, although it costs the same.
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

/// The star of a day won since the calendar was last open. It flies to that day, in its own month, once; a day whose
/// completion a new year has dropped gets none.
void PopupDailyChallenge::PlayDueEffectStar() {
    constexpr float kDelaySeconds = 0.04f;
    DailyChallengeController& controller = Shared::DailyChallenge();
    if (!controller.isShowDailyEffect) return;
    // Cleared before the checks, so a star that cannot be shown is dropped and not tried again at
    // the next opening.
    controller.isShowDailyEffect = false;
    const int month = controller.effectMonth, day = controller.effectDay;
    if (month < 1 || month > NowDay().Month() || !DataDailyChallenge().IsCompletedDay(month, day)) return;
    // Also moves the choice: Show has just opened the current month, so this is an earlier one and
    // its 1st becomes the chosen day.
    if (month != m_MonthIndex) TurnToMonth(month);
    DayChallenge* cell = CellOfDay(day);
    if (!cell) return;
    // The mark is taken away during the delay too, or the star would seem to have landed already.
    cell->ShowState(0);
    m_StarFlight = tween::Delay(*this, kDelaySeconds, WhileAlive(*cell, [this, cell] { ShowEffectStar(*cell); }));
    m_StarFlight.SurviveKillAll();
}

DayChallenge* PopupDailyChallenge::CellOfDay(int day) {
    for (DayChallenge& cell : ListDay) {
        if (cell.day == day) return &cell;
    }
    return nullptr;
}

void PopupDailyChallenge::ShowEffectStar(DayChallenge& cell) {
    constexpr float kSetOff = 0.1f, kFlightSeconds = 1, kSwellSeconds = 0.5f, kSwellScale = 1.5f;
    // Undone by LandEffectStar or HideEffectStar, whichever ends the flight.
    EnableAllBtn(false);
    Node& star = m_EffectStar->node();
    star.SetAnchoredPosition(m_EffectStartPos).SetLocalScale(1).SetActive(true);
    // Buttons still work during the delay, and a redraw then would have brought the mark back.
    cell.ShowState(0);
    // Aimed in the panel's own space, which still springs in as the popup opens.
    const Vec3 to = star.Parent()->ToLocal(cell.node().Position());
    m_StarFlight.Kill();
    // All steps share one clock: the move runs from 0.1 to 1.1 seconds, the star swells until 0.6
    // and shrinks back to scale 1 by 1.1, just as it arrives.
    m_StarFlight =
        Sequence(*this)
            .Insert(kSetOff, tween::MoveLocal(star, Vec3(to.x, to.y, 0), kFlightSeconds).SetEase(Ease::InQuart))
            .Insert(kSetOff, tween::Scale(star, kSwellScale, kSwellSeconds).SetEase(Ease::Linear))
            .Insert(kSetOff + kSwellSeconds, tween::Scale(star, 1, kSwellSeconds).SetEase(Ease::Linear))
            .OnComplete(WhileAlive(cell, [this, &cell] { LandEffectStar(cell); }));
    // Whatever else is stopped, the buttons must come back.
    m_StarFlight.SurviveKillAll();
}

void PopupDailyChallenge::LandEffectStar(DayChallenge& cell) {
    cell.ShowState(PlayerSecretDailyChallenge::kCompleted);
    m_EffectStar->node().SetActive(false);
    EnableAllBtn(true);
}

void PopupDailyChallenge::HideEffectStar() {
    // A flight cut short does not reach LandEffectStar, so the star and the lock are put right
    // here.
    m_StarFlight.Kill();
    m_EffectStar->node().SetActive(false);
    EnableAllBtn(true);
}

void PopupDailyChallenge::EnableAllBtn(bool isEnable) {
    m_IsLockClick = !isEnable;
    // Day cells and the two paid buttons are not in this list; their handlers test m_IsLockClick
    // themselves.
    for (const Ref<Button>& button : {m_BtnClose, m_BtnPlay, m_BtnPrev, m_BtnNext}) button->interactable = isEnable;
}

}  // namespace Qelv
