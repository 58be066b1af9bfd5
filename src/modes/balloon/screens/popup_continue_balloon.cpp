/*
 * Pauses a balloon level that is about to be lost and lets the player buy it back with a rewarded
 * ad. Show stops the clock and the board and starts a countdown; then the ad's reward, the close
 * button or the end of the countdown settles the offer. Whichever comes first clears m_isShow, so
 * the others find it false and the level is ended or resumed just once.
 */
#include "modes/balloon/screens/popup_continue_balloon.h"

#include "ads/ads_controller.h"
#include "core/core.h"
#include "modes/balloon/board/group_balloon.h"
#include "modes/balloon/screens/popup_play_balloon.h"
#include "modes/balloon/screens/screen_in_game_balloon.h"
#include "services/hub/services_controller.h"
#include "tracking/side_mode_events.h"

namespace Qelv {
namespace {

using MatchBalloon::GroupBalloon;
using MatchBalloon::ScreenInGameBalloon;

/// Lets the eighth slot's pop-in start once the popup has gone.
constexpr float kSlotDelay = 0.25f;

}  // namespace

void PopupContinueBalloon::Awake() {
    BasePopup::Awake();
    SetEvent(btnClose, [this] { OnClose(); });
    SetEvent(btnContinue, [this] { OnContinue(); });
}

void PopupContinueBalloon::Show(LoseReason loseReason) {
    Pool::Require<ScreenInGameBalloon>().Stop();
    Pool::Require<GroupBalloon>().PauseGame();
    m_LoseReason = loseReason;
    panelSlots->SetActive(loseReason == LoseReason::Slots);
    panelTime->SetActive(loseReason == LoseReason::Time);
    BasePopup::Show();
    m_isContinueSuccess = m_isPressContinue = false;
    m_isShow = true;
    m_count = TIME;
}

void PopupContinueBalloon::Update() {
    if (!m_isShow || (m_isPressContinue && m_isContinueSuccess)) return;
    // The count runs from 11 down to 0.95 and is shown cut to a whole number, while the bar takes
    // (count - 1) / 10: at 6 the text reads 6 and the bar is about half full. The clamp keeps the
    // bar empty for the last part below 1.
    if (m_count >= 0.95f) {
        txtCount->text = std::to_string(TruncateToInt(m_count));
        m_count -= Time::Delta();
        imgProgress->fillAmount = std::clamp((m_count - 1) / 10, 0.0f, 1.0f);
        return;
    }
    m_isShow = false;
    Hide();
    Pool::Require<GroupBalloon>().EndGame(false);
    PushDecision(false);
}

void PopupContinueBalloon::OnClose() {
    if (!m_isShow) return;
    m_isShow = false;
    Hide();
    Pool::Require<GroupBalloon>().EndGame(false);
    PushDecision(false);
}

void PopupContinueBalloon::OnContinue() {
    m_isPressContinue = true;
    AdsController().ShowRewardAds([this] {
        // A reward can arrive after the countdown or the close button has ended the level; it must
        // not start the board again.
        if (!m_isShow) return;
        m_isContinueSuccess = true;
        m_isShow = false;
        Hide();
        GroupBalloon& board = Pool::Require<GroupBalloon>();
        ScreenInGameBalloon& screen = Pool::Require<ScreenInGameBalloon>();
        if (m_LoseReason == LoseReason::Slots) board.HoldTapsForSlot();
        board.ContinueGame();
        if (m_LoseReason == LoseReason::Time) {
            screen.Continue();
        } else {
            screen.Resume();
            tween::Delay(screen, kSlotDelay, [&screen] { screen.AddSlot(); }).SetUnscaled();
        }
        const int level = Pool::Require<PopupPlayBalloon>().BalloonLevel();
        // Counted before PushDecision reads the count back, so that the event includes this
        // continue.
        PlayerData().IncreaseContinueRA(level);
        RaiseEvent(EventList::SAVE_DATA);
        PushDecision(true);
    });
}

void PopupContinueBalloon::PushDecision(bool isContinue) {
    const int level = Pool::Require<PopupPlayBalloon>().BalloonLevel();
    Services().PushEvent(
        TrackingEvent::BalloonModeRewardAdsContinue{.type = static_cast<int>(m_LoseReason),
                                                    .isContinue = isContinue,
                                                    .continueCount = PlayerData().GetBalloonCountContinueRA(level)});
}

}  // namespace Qelv
