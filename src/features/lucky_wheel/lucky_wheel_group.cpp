/*
 * Runs the level map's entry to the wheel and the daily return of its turns. When the date of the
 * last reset differs from today's, the turns are refilled, an open wheel is refreshed and the
 * record is saved; CheckState then redraws the entry from that record. The reset functions are
 * static because they work on the player's record and the popup, not on an entry.
 */
#include "features/lucky_wheel/lucky_wheel_group.h"

#include "core/core.h"
#include "features/lucky_wheel/lucky_wheel_config.h"
#include "features/lucky_wheel/popup_lucky_wheel.h"
#include "ui/framework/ui_group.h"
#include "ui/kit/kit.h"
#include "ui/kit/motion.h"

namespace Qelv {

// Defined beside the wheel's popup, which times its own change of day by it.
double SecondsToMidnight();

namespace {

// The step is kept as a number in the player's record, and the popup compares it with a plain 3,
// so these values must not shift.
enum UnlockLuckyWheelStep { Lock = 0, UnlockIconSaga = 1, FirstOpenPopup = 2, FirstSpin = 3 };

PopupLuckyWheel* Wheel() {
    return Pool::Find<PopupLuckyWheel>();
}

}  // namespace

void LuckyWheelGroup::CheckLuckyWheel() {
    if (!Shared::Config().luckyWheelConfig) return;
    // Calendar dates are compared, not elapsed time: after a reset at 23:59 the next one is due at
    // 00:00.
    if (Shared::PlayerData().lastTimeResetLuckyWheel.Date() != Time::Now().Date()) TriggerOnNewDay();
}

void LuckyWheelGroup::TriggerOnNewDay() {
    // Leaves the stamp as it was, so the reset stays due and Update tries again every frame until
    // the spin is over.
    if (PopupLuckyWheel* wheel = Wheel(); wheel && wheel->IsSpinning) return;
    ResetNewDay();
    if (PopupLuckyWheel* wheel = Wheel(); wheel && wheel->IsShow) wheel->UpdateState();
    RaiseEvent(EventList::SAVE_DATA);
}

// Needs the wheel's configuration, which CheckLuckyWheel tests for beforehand.
void LuckyWheelGroup::ResetNewDay() {
    PlayerSecret& player = Shared::PlayerData();
    player.luckyWheelInDay = Shared::Config().luckyWheelConfig->TotalTurn();
    player.lastTimeResetLuckyWheel = Time::Now();
}

void LuckyWheelGroup::Awake() {
    _remainTime = SecondsToMidnight();
    button->onClick.Add(*this, [this] {
        RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
        HideHand();
        UI().popups->PopupLuckyWheel().Show();
    });
    CheckLuckyWheel();
}

void LuckyWheelGroup::OnEnable() {
    CheckState();
    _remainTime = SecondsToMidnight();
}

void LuckyWheelGroup::Update() {
    // Read from the clock rather than counted down, so that a night away or a sleeping machine is seen too.
    _remainTime = SecondsToMidnight();
    textTime->text = RemainTime();
    if (Shared::PlayerData().lastTimeResetLuckyWheel.Date() == Time::Now().Date()) return;
    CheckLuckyWheel();
    CheckState();
}

void LuckyWheelGroup::CheckState() {
    const LuckyWheelConfig* config = Shared::Config().luckyWheelConfig.get();
    if (!config) return;
    PlayerSecret& player = PlayerData();
    if (player.sagaMapLevel < config->unlockLevel) {
        m_textUnlock->text = fmt::format("Level {}", config->unlockLevel);
        lockPanel->SetActive(true);
        freePanel->SetActive(false);
        timePanel->SetActive(false);
        handObj->SetActive(false);
        button->interactable = false;
        return;
    }
    // Reaching the level moves the step on once, and that brings out the hand. The popup raises
    // the step to 3 when it pays the first prize, after which the hand stays away.
    if (player.stepUnlockLuckyWheel == Lock) player.stepUnlockLuckyWheel = UnlockIconSaga;
    handObj->SetActive(player.stepUnlockLuckyWheel == UnlockIconSaga);
    lockPanel->SetActive(false);
    // With the default one free and four rewarded turns a day starts at 5, so the free sign shows
    // while the count is above 4 and the time takes its place from 4 down.
    freePanel->SetActive(player.luckyWheelInDay > config->rewardTurn);
    timePanel->SetActive(player.luckyWheelInDay <= config->rewardTurn);
    button->interactable = true;
    iconAnimationObj->SetActive(player.luckyWheelInDay > 0);
    iconObj->SetActive(player.luckyWheelInDay <= 0);
}

// Hides it for the moment: the step is unchanged, so the next CheckState brings the hand back
// until a prize has been paid.
void LuckyWheelGroup::HideHand() {
    handObj->SetActive(false);
}

std::string LuckyWheelGroup::RemainTime() const {
    // Fractions are cut off and a negative rest counts as 0; 3725.9 seconds read "01:02:05".
    const int seconds = std::max(0, static_cast<int>(_remainTime));
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

LuckyWheelGroup& AddLuckyWheelGroup(NodeArg parent) {
    const auto entry = kit::Box(parent).SideIcon("luckyWheelGroup", theme::Purple, "wheel_small", "");
    const auto still = entry.icon;
    // The wheel that turns while the day's turns last stands over the still one.
    const auto turning = kit::Box(*entry.icon->Parent()).Picture("wheel_small", 122).At(anchor::Centre, {0, 8});
    turning.Add<kit::Spin>(60.0f);
    const auto free = entry.Tag("FREE", theme::Green).Size(184, 60).Dock(anchor::Bottom);
    const auto lock = entry.Group("lockPanel").Fill();
    lock.Picture("disc_grey").Dock(anchor::Top).Picture("lock", 96).At(anchor::Centre, {0, 8});
    const auto level = lock.Tag("Level 7", theme::Grey).Size(184, 60).Dock(anchor::Bottom);
    // The column stands against the screen's right edge, so the hand reaches in from the left. Tilted to point
    // across rather than up, it bobs between the captions above and below the wheel and covers neither.
    const auto hand = entry.Hand().At(anchor::Centre, {-15, 95}).Hidden();
    hand->SetLocalScale(Vec3{-1, 1, 1});
    hand->SetLocalEuler({0, 0, -35});

    auto& group = entry.Add<LuckyWheelGroup>();
    group.button = entry;
    group.iconObj = still;
    group.iconAnimationObj = turning;
    group.freePanel = free;
    group.timePanel = entry.caption;
    group.textTime = entry.label;
    group.lockPanel = lock;
    group.handObj = hand;
    group.m_textUnlock = level;
    return group;
}

}  // namespace Qelv
