// The timers of a running level: the freeze, the clock, the combo window and the idle hint.

#include <algorithm>

#include "core/core.h"
#include "engine/input/input.h"
#include "modes/goods_sort/board/board_effects.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/levels/stuff_level_data.h"
#include "modes/goods_sort/offers/popup_out_of_time.h"
#include "modes/goods_sort/screens/screen_in_game_stuff_mode.h"
#include "modes/goods_sort/shelves/i_stuff_container.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"
#include "ui/widgets/button_state.h"

namespace Qelv {
namespace {

// Advances a running level frame by frame. Update does nothing unless the level is started,
// unpaused, not ended and clear of popups; then it ticks the freeze, the clock or the time-out,
// the idle hint and the combo window, in that order. The clock stands still during a freeze, and
// the time-out waits until the board is no longer busy. A pointer press restarts the idle
// countdown and takes down a hint that is showing.
constexpr int kPulseSeconds = 30;
/// Players up to this level are shown three goods when idle, and later ones a helper.
constexpr int kLastLevelWithGoodsHint = 4;

// Tries each good in list order as the type to look for and stops at the first type with three
// views. For A B A B B A the three A's glow; of four alike only the first three do, and with no
// full set nothing glows.
void GlowFirstSet(const GoodViews& goods) {
    for (const StuffItem& first : goods) {
        GoodViews alike = goods;
        std::erase_if(alike, [&](const StuffItem& good) { return good.ItemData->idView != first.ItemData->idView; });
        if (alike.size() < 3) continue;
        alike.resize(3);
        for (StuffItem& good : alike) good.SetOutlineGlow(true, true);
        return;
    }
}

}  // namespace

void StuffModeGroup::Update() {
    // Every popup resumes the level as it closes, though another may still be open under it.
    if (!m_isStartGame || m_isPauseGame || m_isEndgame || UI().IsShowPopups()) return;
    const float dt = Time::Delta();
    // During a hint the freeze, the clock and the idle countdown all stand still. The combo window
    // runs on only if the hint is the combo's own reward.
    if (IsHinting) {
        if (m_isComboBuff) TickCombo(dt);
        return;
    }

    // Ticked before the clock, so the frame that ends a freeze already takes its time off the
    // clock.
    TickFreeze(dt);
    if (m_timePlay > 0) {
        if (!IsFreezing()) TickClock(dt);
        TickIdleHint(dt);
    } else if (!IsBoardBusy()) {
        // A set completed in time still counts, and may be the last.
        OnTimeOut();
    }
    TickCombo(dt);
    // CheckOutOfSlot sets the flag again while the board is busy, so this repeats each frame until
    // it can decide. If OnTimeOut has just paused the level, the check is put off and the two
    // offers don't open together.
    if (m_isSlotCheckDue) CheckOutOfSlot();

    if (Input::WasPointerPressed() && PlayerData().levelStuff != 0) {
        m_showHintTmp = Config().TIME_SHOW_HINT();
        if (m_isShowHint) ShowHint(false, false);
    }
}

void StuffModeGroup::TickFreeze(float dt) {
    if (!IsFreezing()) return;
    m_FreezeTime -= dt;
    // Only the frame in which the freeze runs out gets past this line, so the frost is lifted and
    // the handler called once.
    if (IsFreezing()) return;
    effects->SetFrost(false);
    UI().ScreenInGameStuffMode().SetTimeFreeze(false);
    // The handler is taken out of the member before it runs, so one that it sets for a new freeze
    // is not wiped.
    Invoke(std::exchange(m_OnFreezeDoneEvent, {}));
}

void StuffModeGroup::TickClock(float dt) {
    m_timePlay -= dt;
    ShowTimeAndWarning();
    PanelHeader& header = UI().PanelHeader();
    const int seconds = TruncateToInt(m_timePlay);
    // The last whole second is compared, not the new one: the step from 31 to 30 is silent, and
    // the step from 30 to 29 gives the first pulse.
    if (m_timePlayLastTime <= kPulseSeconds && seconds != m_timePlayLastTime) {
        header.PlayTimeOutEffect(true, m_timePlayLastTime <= kWarningSeconds);
    }
    // The added-time booster's colour lasts until its seconds are used up.
    if (m_timePlay > kWarningSeconds && m_timePlay <= static_cast<float>(currentLevel->time + 1)) {
        header.SetTextTimeColor(Color::White());
    }
    m_timePlayLastTime = seconds;
}

void StuffModeGroup::ShowTimeHeader() {
    UI().ScreenInGameStuffMode().UpdateTime(m_timePlay);
}

void StuffModeGroup::ShowTimeAndWarning() {
    ShowTimeHeader();
    UI().ScreenInGameStuffMode().PlayTimeOutEffect(m_timePlay <= kWarningSeconds);
}

// StopForOffer pauses the level, which makes Update return early from the next frame on, so the
// popup is not shown again each frame.
void StuffModeGroup::OnTimeOut() {
    StopForOffer();
    UI().popups->PopupOutOfTime().Show();
}

void StuffModeGroup::TickCombo(float dt) {
    if (m_comboNumber < 1) return;
    m_comboTimeCurrent -= dt;
    if (m_comboTimeCurrent > 0) {
        UI().ScreenInGameStuffMode().UpdateCombo(m_comboNumber, m_comboTimeCurrent / m_comboTimeMax);
        return;
    }
    m_comboNumber = 0;
    // A tenth combo may have been announced while its clear was still running. Without this the
    // header would stay disabled after the window has closed.
    WithdrawComboAnnouncement();
    UI().ScreenInGameStuffMode().UpdateCombo(0, 0);
}

// --- Idle hint

void StuffModeGroup::TickIdleHint(float dt) {
    if (m_isShowHint || PlayerData().levelStuff < 1) return;
    m_showHintTmp -= dt;
    if (m_showHintTmp > 0) return;
    ShowHint(true, false);
    m_showHintTmp = Config().TIME_SHOW_HINT();
}

void StuffModeGroup::ShowHint(bool isShow, bool isForceShow) {
    m_isShowHint = isShow;
    GoodViews goods;
    for (const IStuffContainer& shelf : AllShelves()) {
        if (shelf.IsLock()) continue;
        std::ranges::copy_if(shelf.ItemLayerCurrent(), std::back_inserter(goods),
                             [](const Ref<StuffItem>& good) { return good != nullptr; });
    }
    for (StuffItem& good : goods) {
        // The good in the player's hand keeps its outline.
        if (HoldingItem != &good) good.SetOutlineGlow(false, false);
    }

    const int best = PlayerData().bestLevelStuff;
    // A best level of 4 glows three goods and 5 highlights a helper. A forced hint glows goods at
    // any best level, and above 4 it highlights a helper as well.
    if (isShow && (isForceShow || (best >= 1 && best <= kLastLevelWithGoodsHint))) GlowFirstSet(goods);
    HighlightHelper(isShow && best > kLastLevelWithGoodsHint);
}

void StuffModeGroup::HighlightHelper(bool isShow) {
    ScreenInGameStuffMode& screen = UI().ScreenInGameStuffMode();
    const PlayerSecret& player = PlayerData();
    const std::pair<ButtonState&, int> byPreference[] = {{screen.btnRocketState(), player.numRocketStuff},
                                                         {screen.btnCleanUpState(), player.numCleanUpStuff},
                                                         {screen.btnHintState(), player.numHintStuff},
                                                         {screen.btnFreezeState(), player.numFreezeStuff}};
    for (const auto& helper : byPreference) helper.first.ActiveHighlight(false);
    if (!isShow) return;
    // The array order decides: with no rockets and two clean-ups, the clean-up button lights up. A
    // player who owns none of the four is shown the rocket.
    const auto* owned = std::ranges::find_if(byPreference, [](const auto& helper) { return helper.second > 0; });
    (owned == std::end(byPreference) ? byPreference[0] : *owned).first.ActiveHighlight(true);
}

}  // namespace Qelv
