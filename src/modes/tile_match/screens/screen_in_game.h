#pragma once

#include "core/state/game_enums.h"
#include "ui/framework/screen_ui.h"

namespace Qelv {

class ButtonState;
class TileMatchGroup;

/// The screen over the tile-match board: the level, restart and settings, the four helpers with their stock and
/// ads, and the first level's words. It decides which button may be pressed and pays for each use; the board does
/// the work.
class ScreenInGame : public ScreenUI {
public:
    Ref<Text> txtLevel, tutText;
    Ref<Button> btnRestart, btnSettings;
    Ref<ButtonState> btnUndoState, btnHintState, btnShuffleState, btnTileReturnState;
    /// Where the tray lies on the screen.
    Ref<Node> rectResultGroup;
    Ref<Image> background;
    Ref<Node> tutTextParent;
    /// Lies over the extra slot to buy, which takes the tap itself; the board shows and places it.
    Ref<Node> btnAddSlot;
    bool IsUnlockHelper = false;
    bool IsHelperTutorial = false;

    bool IS_PAUSE_GAME() const override { return false; }
    void Show() override;
    void Hide() override;
    void SetLevel(int level);
    void UpdateAllButtons();
    void LockAllBtn(bool isOpen);
    void ShowTutorialText(const std::string& text);
    void HideTutorialText();
    bool tutTextActive() const;

    void OnClickUndo();
    void OnClickShuffle();
    void OnClickHint();
    /// From the button, or from the continue offer with `skipCheck`, which takes nothing from the stock.
    bool OnClickTileReturn(bool skipCheck);
    /// The tray's locked extra slot was tapped: after a rewarded advert it opens.
    void OnClickAddSlot();

protected:
    void Awake() override;

private:
    TileMatchGroup& Board() const;
    bool IsBoardPlaying() const;
    /// Pays for a use from the stock, or plays an ad that adds one. True when the helper may go ahead.
    bool PayOrWatch(ButtonState& state, int& stock, Action onAdPaid);
    void OpenSettings();

    bool m_IsLockAddSlot = false;
};

void BuildView(ScreenInGame& screen);

}  // namespace Qelv
