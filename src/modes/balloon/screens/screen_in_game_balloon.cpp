/*
 * Runs the clock, the tray slots and the undo button of a balloon level. StartLevel reads the
 * level held by PopupPlayBalloon and sets the clock; Update counts it down while IsCounting is on
 * and opens the continue popup at the end. That popup then calls Resume to go on with the time
 * left, or Continue for a fresh bonus. groupBalloon is the tray the board fills: slotAdd joins its
 * end after a paid continue, and RemoveSlotAdd takes it off again.
 */
#include "modes/balloon/screens/screen_in_game_balloon.h"

#include "ads/ads_controller.h"
#include "core/config/game_theme_config.h"
#include "core/config/special_level_config.h"
#include "core/core.h"
#include "modes/balloon/board/group_balloon.h"
#include "modes/balloon/screens/popup_continue_balloon.h"
#include "modes/balloon/screens/popup_play_balloon.h"
#include "modes/balloon/screens/win_slot.h"
#include "modes/game_play_group.h"
#include "services/hub/services_controller.h"
#include "tracking/level_events.h"
#include "tracking/side_mode_events.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"
#include "ui/header/panel_navigation.h"
#include "ui/widgets/button_state.h"

namespace Qelv::MatchBalloon {
namespace {

GroupBalloon& Board() {
    return Pool::Require<GroupBalloon>();
}

int PlayingLevel() {
    return Pool::Require<PopupPlayBalloon>().BalloonLevel();
}

}  // namespace

void ScreenInGameBalloon::Show() {
    ScreenUI::Show();
    GamePlay().SetTheme(PlayerData().sagaMapLevel);
    SetEvent(btnLevelWin, [] { RaiseEvent(EventList::GamePlay::LEVEL_WIN); });
    SetEvent(btnLevelLose, [] { RaiseEvent(EventList::GamePlay::LEVEL_LOSE); });
    SetEvent(btnUndo, [this] { OnUndo(); });
    SetEvent(btnSetting, [] {
        RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
        Shared::Services().PushEvent(TrackingEvent::ClickBtnSettings{});
        Shared::UI().popups->PopupSettingSmall<BasePopup>().Show();
    });
    StartLevel();
}

void ScreenInGameBalloon::StartLevel() {
    UI().PanelNavigation().Hide();
    UI().PanelHeader().SetActiveSettingPanel(false);
    Board().background->sprite = Config().gameThemeConfig->GetCurrentBackground(PlayerData().sagaMapLevel);
    txtLevel->text = fmt::format("Special Level {}", PlayingLevel());
    // No level is built below 1, and so no clock runs for one.
    IsCounting = PlayingLevel() >= 1;
    // The extra second pairs with the end test in Update, which fires below 1: a limit of 90
    // starts at 91 and runs out after 90 seconds, with the truncated text at 00:01 until then.
    _counter = Config().specialLevelConfig->GetTimeByLevelBalloon(PlayingLevel()) + 1;
    ShowTimer();
    UpdateUndo();
}

void ScreenInGameBalloon::Continue() {
    IsCounting = true;
    _counter = static_cast<float>(continueBonusTime) + 1;
}

void ScreenInGameBalloon::Update() {
    if (!IsCounting) return;
    // A won board does not open the offer, though its clock may still run down. When the offer
    // opens, the lines below still run once and take _counter just under 0, which ShowTimer shows
    // as 00:00.
    if (_counter < 1 && !Board().IsWin()) {
        IsCounting = false;
        _counter = 0;
        Pool::Require<PopupContinueBalloon>().Show(LoseReason::Time);
    }
    _counter -= Time::Delta();
    ShowTimer();
}

void ScreenInGameBalloon::ShowTimer() {
    const int seconds = std::max(0, TruncateToInt(_counter));
    txtTimer->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void ScreenInGameBalloon::OnUndo() {
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
    // With none in stock, the tap buys one for an ad and takes nothing back; the player taps again
    // to use it.
    if (PlayerData().numUndo <= 0) {
        AdsController().ShowRewardAds([this] {
            PlayerSecret& player = PlayerData();
            player.IncreaseUndoRA(PlayingLevel());
            Services().PushEvent(TrackingEvent::BalloonModeRAHelper{
                .helper = 1, .helperCount = player.GetBalloonUndoRACount(PlayingLevel())});
            ++player.numUndo;
            RaiseEvent(EventList::SAVE_DATA);
            UpdateUndo();
            if (btnUndoState) btnUndoState->ShowAnimTransition();
        });
        return;
    }
    GroupBalloon& board = Board();
    if (!board.CanUndo()) return;
    // Kept off until the board reports the undo done, so that a second tap does not start another
    // on top.
    btnUndo->interactable = false;
    board.Undo([this] {
        btnUndo->interactable = true;
        UpdateUndo();
        if (PlayerData().numUndo <= 0 && btnUndoState) btnUndoState->ShowAdIcon();
    });
    // A balloon still on its way back out spends nothing, and the button comes back with its landing.
}

void ScreenInGameBalloon::UpdateUndo() {
    btnUndo->node().SetActive(true);
    if (btnUndoState) btnUndoState->UpdateState(PlayerData().numUndo);
}

void ScreenInGameBalloon::AddSlot() {
    Board().AddSlot();
    // The pop-in plays on the last slot, so the board has to have appended the new one by the time
    // its AddSlot returns.
    Image& image = groupBalloon.back()->node().Get<Image>();
    image.color.a = 0;
    tween::Fade(image, 1, 0.25f);
    tween::Punch(groupBalloon.back()->node(), tween::Property::Scale, Vec3(0.2f), 0.25f, 10, 1);
}

bool ScreenInGameBalloon::RemoveSlotAdd() {
    slotAdd->node().SetActive(false);
    // The result is true only when the extra slot was in the tray, which then shrinks back to
    // kSlots.
    if (groupBalloon.size() < GroupBalloon::kSlots + 1) return false;
    groupBalloon.resize(GroupBalloon::kSlots);
    return true;
}

void ScreenInGameBalloon::AppendSlotAdd() {
    groupBalloon.push_back(slotAdd);
    slotAdd->node().SetActive(true);
}

Vec3 ScreenInGameBalloon::SlotWorldPosition(int slot) const {
    const Node& view = *groupBalloon.at(slot)->mainRect;
    return view.ToWorld(Vec3(view.LocalRect().Centre(), 0));
}

void ScreenInGameBalloon::SetStageProgress(float value, bool isAnimated) {
    // A slide still running would write its own values over the new one, so it is stopped first.
    tween::KillTarget(*sliderStage);
    if (!isAnimated) return sliderStage->SetValue(value);
    tween::To(
        *sliderStage, [this] { return sliderStage->Value(); }, [this](float at) { sliderStage->SetValue(at); }, value,
        0.25f);
}

void ScreenInGameBalloon::ShowStageSlider(bool isShown) {
    sliderStage->node().SetActive(isShown);
}

void ScreenInGameBalloon::SetButtonsInteractable(bool isInteractable) {
    btnUndo->interactable = btnSetting->interactable = isInteractable;
}

void ScreenInGameBalloon::SetUndoInteractable(bool isInteractable) {
    btnUndo->interactable = isInteractable;
}

}  // namespace Qelv::MatchBalloon
