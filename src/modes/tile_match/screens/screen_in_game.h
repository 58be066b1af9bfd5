#pragma once

#include "core/state/game_enums.h"
#include "ui/framework/screen_ui.h"

namespace Qelv {

class ButtonState;
class HelperTooltipGroup;
class TileMatchGroup;

/// The screen over the tile-match board: the level, restart and settings, the four helpers with their stock and
/// ads, and the first level's words. It decides which button may be pressed and pays for each use; the board does
/// the work.
class ScreenInGame : public ScreenUI {
public:
    Ref<Text> txtLevel, tutText;
    Ref<Button> btnRestart, btnSettings;
    Ref<ButtonState> btnUndoState, btnHintState, btnShuffleState, btnTileReturnState;
    /// The level under each padlock.
    Ref<Text> txtUnlockUndo, txtUnlockShuffle, txtUnlockHint, txtUnlockReturnTile;
    /// Where the tray lies on the screen.
    Ref<Node> rectResultGroup;
    Ref<Image> background;
    Ref<Node> tutTextParent;
    /// Today's daily challenge is still open.
    Ref<Node> iconNotiDailyInBtnSetting;
    /// For testers, with the debug flag.
    Ref<Button> btnLevelWin, btnLevelLose, btnLevelNext, btnLevelBack;
    /// What the level laid out, for the testers' panel. Never shown.
    Ref<Text> tileCountText, tileStackCountText;
    Ref<HelperTooltipGroup> helperTooltipGroup;
    /// A helper's unlock popup is due or showing: tiles and helpers wait for its claim.
    bool IsUnlockHelper = false;
    /// A helper's tooltip shows, until that helper is pressed.
    bool IsHelperTutorial = false;

    bool IS_PAUSE_GAME() const override { return false; }
    void Show() override;
    void Hide() override;
    void SetLevel(int level);
    void UpdateAllButtons();
    /// The padlocks only.
    void UpdateAllButtonsUnlock();
    void LockAllBtn(bool isOpen);
    /// Undo, shuffle and hint, as far as the player's progress allows.
    void LockBtns(bool value);
    /// Opens the unlock popup of a helper due on this level: after the level has landed, and at its first move.
    void CheckHelperTutorial();
    void SetTileCounts(int tiles, int stackTiles);
    void ShowTutorialText(const std::string& text);
    void HideTutorialText();
    bool tutTextActive() const;

    void OnClickUndo();
    void OnClickShuffle();
    void OnClickHint();
    /// From the button, or from the continue offer with `skipCheck`, which takes nothing from the stock.
    bool OnClickTileReturn(bool skipCheck);

protected:
    void Awake() override;

private:
    TileMatchGroup& Board() const;
    bool IsBoardPlaying() const;
    /// Pays for a use from the stock, or plays an ad that adds one. True when the helper may go ahead.
    bool PayOrWatch(ButtonState& state, int& stock, Action onAdPaid);
    void OpenSettings();
    void AddDebugButtons();
    /// The first check at showing: shuffle and hint wait for their popup from the start.
    void PreCheckHelperTutorial();
    bool IsHelperTutorialOn() const;
    void OnHelperClaimed(HelperType type);
    void HideTooltips();
    /// Undo and shuffle hold the helper buttons for a moment.
    void ShortLock();
    ButtonState& StateOf(HelperType type) const;
};

void BuildView(ScreenInGame& screen);

}  // namespace Qelv
