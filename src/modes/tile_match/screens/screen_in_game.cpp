/*
 * Gates the buttons over the tile-match board, settles the price of each helper and then lets
 * TileMatchGroup do the work. A helper press from the bar goes through PayOrWatch(), which either
 * lets it pass or plays an ad; a use that goes ahead ends with UpdateAllButtons() and a save.
 * Show() runs before the level is set up, while CheckHelperTutorial() needs the level in place.
 * IsUnlockHelper links the two: while it is set, undo, shuffle, hint, settings and the extra slot
 * refuse presses, and OnHelperClaimed() clears it.
 */
#include "modes/tile_match/screens/screen_in_game.h"

#include "ads/ads_controller.h"
#include "core/core.h"
#include "modes/game_play_group.h"
#include "modes/tile_match/play/tile_match_group.h"
#include "modes/tile_match/screens/helper_tooltip_group.h"
#include "modes/tile_match/screens/popup_unlock_helper.h"
#include "services/hub/services_controller.h"
#include "tracking/level_events.h"
#include "tracking/side_mode_events.h"
#include "ui/framework/popups.h"
#include "ui/framework/screen_accessor.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"
#include "ui/header/panel_navigation.h"
#include "ui/sound/sound_config.h"
#include "ui/sound/sound_controller.h"
#include "ui/widgets/button_state.h"

namespace Qelv {

// The board is looked up in the pool at each call, so no reference to it is kept here.
// UpdateAllButtons() and LockBtns() can run without a board, so they use Pool::Find and test for
// null instead.
TileMatchGroup& ScreenInGame::Board() const {
    return Pool::Require<TileMatchGroup>();
}

bool ScreenInGame::IsBoardPlaying() const {
    return Board().isPlaying;
}

void ScreenInGame::Awake() {
    SetEvent(btnRestart, [this] {
        if (Game().isTutorial) return;
        Services().PushEvent(TrackingEvent::ClickBtnReplay{});
        RaiseEvent(EventList::GamePlay::NEW_LEVEL_ADS);
    });
    SetEvent(btnSettings, [this] { OpenSettings(); });
    btnUndoState->SetEvent([this] { OnClickUndo(); });
    btnShuffleState->SetEvent([this] { OnClickShuffle(); });
    btnHintState->SetEvent([this] { OnClickHint(); });
    btnTileReturnState->SetEvent([this] { OnClickTileReturn(false); });
    AddDebugButtons();
}

void ScreenInGame::AddDebugButtons() {
    namespace Events = EventList::GamePlay;
    SetEvent(btnLevelWin, [] { RaiseEvent(Events::LEVEL_WIN); });
    SetEvent(btnLevelLose, [] { RaiseEvent(Events::LEVEL_LOSE); });
    SetEvent(btnLevelNext, [] {
        // A won level has moved the player on already.
        if (!GamePlay().IsWin()) PlayerData().level = std::max(1, PlayerData().level + 1);
        RaiseEvent(Events::NEW_GAME);
    });
    SetEvent(btnLevelBack, [] {
        // Clamped at 1: going back from level 1 gives max(1, 0) = 1, so NEW_GAME deals the first
        // level again.
        PlayerData().level = std::max(1, PlayerData().level - 1);
        RaiseEvent(Events::NEW_GAME);
    });
    for (const auto& button : {btnLevelWin, btnLevelLose, btnLevelNext, btnLevelBack}) SetActive(button, false);
}

void ScreenInGame::Show() {
    ScreenUI::Show();
    UI().PanelNavigation().Hide();
    UI().PanelHeader().SetSettingAction([this] { OpenSettings(); });
    // The level has a pause button of its own; the header's, left from home when the tutorial starts there, would be a
    // second one.
    UI().PanelHeader().SetActiveSettingPanel(false);
    GamePlay().node().SetActive(true);
    background = GamePlay().background;
    const bool isTutorial = Game().isTutorial;
    btnUndoState->UpdateLevelUnlock(Config().UnlockLevelUndo());
    btnShuffleState->UpdateLevelUnlock(Config().UnLockLevelShuffle());
    btnHintState->UpdateLevelUnlock(Config().UnlockLevelHint());
    btnTileReturnState->UpdateLevelUnlock(Config().UnlockLevelReturn());
    UpdateAllButtonsUnlock();
    PreCheckHelperTutorial();
    SetActive(iconNotiDailyInBtnSetting, Game().isNeedShowDailyNotif());
    if (!isTutorial) HideTutorialText();
    UpdateAllButtons();
    btnTileReturnState->node().SetActive(Game().isHaveTileReturn);
    if (Game().isDebugButton) {
        for (const auto& button : {btnLevelWin, btnLevelNext, btnLevelBack}) SetActive(button, true);
    }
    btnSettings->interactable = !isTutorial;
    btnRestart->interactable = !isTutorial;
    GamePlay().SetTheme(Game().IsInDailyMode() ? PlayerData().sagaMapLevel : PlayerData().level);
    SetLevel(PlayerData().level);
}

void ScreenInGame::Hide() {
    ScreenUI::Hide();
}

void ScreenInGame::SetLevel(int level) {
    txtLevel->text = "LEVEL " + std::to_string(level);
}

void ScreenInGame::UpdateAllButtons() {
    const PlayerSecret& player = PlayerData();
    btnUndoState->UpdateState(player.numUndo);
    btnShuffleState->UpdateState(player.numShuffle);
    btnHintState->UpdateState(player.numHint);
    btnTileReturnState->UpdateState(player.numTileReturn);
    auto* board = Pool::Find<TileMatchGroup>();
    // Without a board the stock counts are still refreshed; only the rules that ask the board are
    // skipped.
    if (!board) return;
    // An empty stock keeps the button pressable even with nothing to undo, because that press is
    // the way to the ad. With numUndo 2 and no move to take back it is disabled; with numUndo 0 it
    // stays enabled.
    if (player.sagaMapLevel > 1) btnUndoState->SetInteractable(board->IsCanUndo() || player.numUndo <= 0);
    if (Game().isUnlockedTileReturn() && !Game().isTutorial) {
        btnTileReturnState->SetInteractable(board->IsCanUseTileReturn() || player.numTileReturn <= 0);
    }
    // The buttons wait for a hint that is under way.
    if (board->IsHinting()) LockAllBtn(false);
}

void ScreenInGame::UpdateAllButtonsUnlock() {
    const bool isTutorial = Game().isTutorial;
    btnUndoState->SetLock(!Game().isUnlockedUndo() || isTutorial);
    btnShuffleState->SetLock(!Game().isUnlockedShuffle() || isTutorial);
    btnHintState->SetLock(!Game().isUnlockedHint() || isTutorial);
    btnTileReturnState->SetLock(!Game().isUnlockedTileReturn() || isTutorial);
}

void ScreenInGame::LockBtns(bool value) {
    const PlayerSecret& player = PlayerData();
    const auto* board = Pool::Find<TileMatchGroup>();
    const bool canUndo = board && board->IsCanUndo();
    // With `value` false all three go dark. With true each one is worked out afresh: at
    // sagaMapLevel 3 shuffle opens (3 > 2) but hint does not (3 > 3 fails). Return tiles is left
    // as it was.
    btnUndoState->SetInteractable(value && player.sagaMapLevel > 1 && (canUndo || player.numUndo <= 0));
    btnShuffleState->SetInteractable(value && player.sagaMapLevel > 2);
    btnHintState->SetInteractable(value && player.sagaMapLevel > 3);
}

void ScreenInGame::ShortLock() {
    LockBtns(false);
    HideTooltips();
    // Half a second later the state is computed again rather than restored, so a press that used
    // up the last undoable move leaves undo disabled while there is stock.
    tween::Delay(node(), 0.5f, [this] { LockBtns(true); }).SetId(tween::Id("ShortLock", node()));
}

void ScreenInGame::SetTileCounts(int tiles, int stackTiles) {
    tileCountText->text = std::to_string(tiles);
    tileStackCountText->text = std::to_string(stackTiles);
}

// --- The helper-unlock tutorial

bool ScreenInGame::IsHelperTutorialOn() const {
    return !Game().isSkipHelperTut && !Game().IsInDailyMode() && Game().gameMode == GameMode::TripleTile;
}

namespace {

struct UnlockStep {
    HelperType type;
    // A pointer to the getter, not a number, so the table can be constexpr while the level is read
    // from the config at each check.
    int (GameConfig::*unlockLevel)() const;
    /// Waits for the level's first tile to reach the tray, so that there is something to use it on.
    bool waitsForMove;
};

// Order is priority: CheckHelperTutorial() stops at the first step that is due, so if two helpers
// shared an unlock level the earlier row would be offered first.
constexpr UnlockStep kUnlockSteps[] = {
    {HelperType::Undo, &GameConfig::UnlockLevelUndo, true},
    {HelperType::Shuffle, &GameConfig::UnLockLevelShuffle, false},
    {HelperType::Hint, &GameConfig::UnlockLevelHint, false},
    {HelperType::ReturnTiles, &GameConfig::UnlockLevelReturn, true},
};

bool IsDue(const UnlockStep& step) {
    const PlayerSecret& player = Shared::PlayerData();
    // Due on exactly the unlock level and only until the step is recorded. For an unlock level of
    // 5, level 4 and level 6 both give false.
    return player.level == (Shared::Config().*step.unlockLevel)() &&
           std::ranges::find(player.unlockHelperStepDatas, step.type) == player.unlockHelperStepDatas.end();
}

/// A use ends the free one and puts the button back among the others.
void EndFreeUse(ButtonState& state) {
    // Runs after paid uses as well as free ones. Callers read IsFree to decide about the stock
    // before they get here.
    state.SetFree(false);
    state.SetLayer(0);
}

}  // namespace

void ScreenInGame::PreCheckHelperTutorial() {
    // The screen shows before the level is set up, so no move of this level has been made yet: undo and return
    // wait for the first move, and a count left from the last level must not hold the tiles.
    if (!Pool::Require<PopupUnlockHelper>().IsShow) IsUnlockHelper = false;
    // Nor has the mode been switched yet; this screen only ever shows for tile match.
    if (Game().isSkipHelperTut || Game().IsInDailyMode()) return;
    for (const UnlockStep& step : kUnlockSteps) {
        // Only the flag is raised, to hold the level from its start. The popup itself comes from
        // CheckHelperTutorial(), and its claim lowers the flag.
        if (!step.waitsForMove && IsDue(step)) IsUnlockHelper = true;
    }
}

// Opens at most one popup per call, and is meant to be called again as the level goes on: undo is
// passed over at 0 moves and found due at the call after the first one.
void ScreenInGame::CheckHelperTutorial() {
    if (!IsHelperTutorialOn() || Game().isTutorial) return;
    const int moves = GamePlay().MoveCount;
    for (const UnlockStep& step : kUnlockSteps) {
        if (step.waitsForMove && moves < 1) continue;
        // Return tiles has no button to show without its feature.
        if (step.type == HelperType::ReturnTiles && !Game().isHaveTileReturn) continue;
        if (!IsDue(step)) continue;
        IsUnlockHelper = true;
        // Recorded before the popup opens, so IsDue() turns false at once and a later call in the
        // same level can't offer the helper twice.
        PlayerData().unlockHelperStepDatas.push_back(step.type);
        RaiseEvent(EventList::SAVE_DATA);
        UpdateAllButtonsUnlock();
        const HelperType type = step.type;
        Pool::Require<PopupUnlockHelper>().Show(type, WhileAlive(*this, [this, type] { OnHelperClaimed(type); }));
        return;
    }
}

void ScreenInGame::OnHelperClaimed(HelperType type) {
    // Lowered first, because the click handlers return early while it is set and the player is now
    // asked to press this very button.
    IsUnlockHelper = false;
    ButtonState& state = StateOf(type);
    state.SetFree(true);
    // Lifts the button's layer for as long as the tooltip asks for it; EndFreeUse() puts it back
    // to 0.
    state.SetLayer(HelperTooltipGroup::kLiftedButtonOrder);
    helperTooltipGroup->ShowTooltip(type, &state.node());
    IsHelperTutorial = true;
}

void ScreenInGame::HideTooltips() {
    helperTooltipGroup->HideAll();
    IsHelperTutorial = false;
}

ButtonState& ScreenInGame::StateOf(HelperType type) const {
    switch (type) {
        case HelperType::Shuffle:
            return *btnShuffleState;
        case HelperType::Hint:
            return *btnHintState;
        case HelperType::ReturnTiles:
            return *btnTileReturnState;
        // Undo has no case of its own and is answered here, along with any value not listed.
        default:
            return *btnUndoState;
    }
}

// The argument says open, not locked: false disables everything. Opening takes no account of
// progress or of what can be undone, unlike LockBtns(); only return tiles still needs its unlock.
void ScreenInGame::LockAllBtn(bool isOpen) {
    for (const auto& state : {btnUndoState, btnShuffleState, btnHintState}) state->SetInteractable(isOpen);
    btnSettings->interactable = isOpen;
    btnTileReturnState->SetInteractable(isOpen && Game().isUnlockedTileReturn());
    m_IsLockAddSlot = !isOpen;
}

void ScreenInGame::ShowTutorialText(const std::string& text) {
    tutText->text = text;
    tutTextParent->SetActive(true);
}

void ScreenInGame::HideTutorialText() {
    tutTextParent->SetActive(false);
}

bool ScreenInGame::tutTextActive() const {
    return tutTextParent->ActiveInHierarchy();
}

// Takes nothing from the stock itself; the caller does that once the board has agreed to the move.
// False means the present press is over, even if the ad pays: it raises a stock of 0 to 1, and the
// player presses again to spend it.
bool ScreenInGame::PayOrWatch(ButtonState& state, int& stock, Action onAdPaid) {
    if (stock > 0 || state.IsFree) return true;
    // `stock` and `state` are captured by reference and used when the ad ends, long after this
    // call has returned. They must therefore refer to something lasting, such as a PlayerData
    // field or a button of the screen, never to a caller's local value.
    AdsController().ShowRewardAds([this, &stock, &state, onAdPaid = std::move(onAdPaid)] {
        if (onAdPaid) onAdPaid();
        ++stock;
        UpdateAllButtons();
        state.ShowAnimTransition();
        RaiseEvent(EventList::SAVE_DATA);
    });
    return false;
}

void ScreenInGame::OnClickUndo() {
    if (!IsBoardPlaying() || IsUnlockHelper) return;
    ShortLock();
    int& stock = PlayerData().numUndo;
    if (!PayOrWatch(*btnUndoState, stock, [this] { Services().PushEvent(TrackingEvent::RewardAdsUndo{}); })) return;
    // Comes after the payment check, so a press on an empty stock leads to the ad whatever the
    // board holds. With stock in hand, a press with nothing to undo ends here and costs nothing.
    if (!Board().IsCanUndo()) return;
    Services().PushEvent(TrackingEvent::ClickBtnUndo{});
    // A free use leaves the count alone: with a stock of 0 it stays 0 and can't go negative. A
    // paid use from 1 gives 0, and the ad icon appears at the end.
    if (!btnUndoState->IsFree) --stock;
    EndFreeUse(*btnUndoState);
    SoundController().PlaySound(Config().soundConfig->clickButon);
    ++PlayerData().undoUsed;
    Board().TryUndo();
    // After TryUndo(), so that the button reflects whether another move can still be taken back.
    UpdateAllButtons();
    RaiseEvent(EventList::SAVE_DATA);
    if (stock <= 0) btnUndoState->ShowAdIcon();
}

void ScreenInGame::OnClickShuffle() {
    if (!IsBoardPlaying() || IsUnlockHelper) return;
    ShortLock();
    int& stock = PlayerData().numShuffle;
    if (!PayOrWatch(*btnShuffleState, stock, [this] { Services().PushEvent(TrackingEvent::RewardAdsShuffle{}); })) {
        return;
    }
    if (!Board().CanShuffle()) return;
    Services().PushEvent(TrackingEvent::ClickBtnShuffle{});
    if (!btnShuffleState->IsFree) --stock;
    EndFreeUse(*btnShuffleState);
    // Undo needs no such line of its own, as ShortLock() already hides the tooltips there.
    HideTooltips();
    UpdateAllButtons();
    ++PlayerData().shuffleUsed;
    Board().Shuffle();
    RaiseEvent(EventList::SAVE_DATA);
    if (stock <= 0) btnShuffleState->ShowAdIcon();
}

void ScreenInGame::OnClickHint() {
    TileMatchGroup& board = Board();
    if (!board.isPlaying || board.isDelayShowHint || IsUnlockHelper) return;
    // Hidden first: a hint that finds nothing must not leave the tutorial's backdrop over the level.
    HideTooltips();
    int& stock = PlayerData().numHint;
    if (!PayOrWatch(*btnHintState, stock, [this] { Services().PushEvent(TrackingEvent::RewardAdsHint{}); })) return;
    // A hint that finds no three tiles spends nothing.
    if (!board.Hint()) return;
    // Shuts out further hints until the delay below ends. It is set only once a hint has been
    // made, so a failed one can be tried again straight away.
    board.isDelayShowHint = true;
    Services().PushEvent(TrackingEvent::ClickBtnHint{});
    if (!btnHintState->IsFree) --stock;
    EndFreeUse(*btnHintState);
    UpdateAllButtons();
    // The board is looked up again when the 0.8 seconds are over instead of capturing the local
    // reference. Unscaled, so a changed time scale does not stretch the wait.
    tween::Delay(node(), 0.8f, [this] { Board().isDelayShowHint = false; }).SetUnscaled();
    RaiseEvent(EventList::SAVE_DATA);
    if (stock <= 0) btnHintState->ShowAdIcon();
}

bool ScreenInGame::OnClickTileReturn(bool skipCheck) {
    TileMatchGroup& board = Board();
    if (skipCheck) {
        // This path also leaves out the isPlaying test, the events and the save. The result tells
        // the caller whether any tiles were returned.
        if (!board.OnTileReturn(false)) return false;
        UpdateAllButtons();
        return true;
    }
    if (!board.isPlaying) return false;
    int& stock = PlayerData().numTileReturn;
    const bool isDaily = Game().IsInDailyMode();
    if (!PayOrWatch(*btnTileReturnState, stock, [this, isDaily] {
            Services().PushEvent(TrackingEvent::ClickBtnReturnTiles{true, isDaily});
        })) {
        return false;
    }
    // Reported before the tiles move, so that it counts the earlier returns of the level; a return that can't be made
    // reports nothing.
    if (!board.IsCanUseTileReturn()) return false;
    Services().PushEvent(TrackingEvent::ClickBtnReturnTiles{false, isDaily});
    if (!board.OnTileReturn(true)) return false;
    Log::Info("Tile Return NoAds");
    if (!btnTileReturnState->IsFree) --stock;
    EndFreeUse(*btnTileReturnState);
    HideTooltips();
    UpdateAllButtons();
    RaiseEvent(EventList::SAVE_DATA);
    return true;
}

void ScreenInGame::OnClickAddSlot() {
    if (m_IsLockAddSlot || IsUnlockHelper || IsHelperTutorial || UI().IsShowPopups()) return;
    if (!btnAddSlot || !btnAddSlot->ActiveInHierarchy() || !IsBoardPlaying()) return;
    // There is no stock of slots, so PayOrWatch() is not used: each slot costs an ad, and
    // everything it brings happens in this callback.
    AdsController().ShowRewardAds(WhileAlive(*this, [this] {
        // An advert that pays after the level has stopped opens nothing.
        if (!IsBoardPlaying()) return;
        RaiseEvent(EventList::GamePlay::ON_ADD_SLOT_CLICK);
        Services().PushEvent(TrackingEvent::ClickAddSlotBtn{});
        Board().PlayAddSlotEffect();
        Board().OnExtraSlotUnlocked();
        RaiseEvent(EventList::SAVE_DATA);
    }));
}

void ScreenInGame::OpenSettings() {
    // The header's setting action, given in Show(), leads here too and does not pass through
    // btnSettings, so disabling that button alone would not be enough.
    if (!IsBoardPlaying() || Game().isTutorial || IsUnlockHelper) return;
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
    Services().PushEvent(TrackingEvent::ClickBtnSettings{});
    UI().popups->PopupSettingSmall<ScreenUI>().Show();
}

}  // namespace Qelv
