#pragma once

#include <vector>

#include "ui/framework/screen_ui.h"

namespace Qelv {
class ButtonState;
}

namespace Qelv::MatchBalloon {

class WinSlot;

/// The screen over a balloon level: its title, the clock, the stage bar, the tray that the board fills, undo and
/// settings. It runs the level's clock and offers a continue when it runs out.
class ScreenInGameBalloon : public ScreenUI {
public:
    Ref<Node> groupBalloons;
    Ref<Text> txtLevel, txtNumberUndo, txtTimer;
    Ref<Button> btnUndo, btnSetting, btnLevelWin, btnLevelLose;
    Ref<ButtonState> btnUndoState;
    Ref<Node> iconVideoUndo;
    Ref<Node> iconUndo;
    std::vector<Ref<WinSlot>> groupBalloon;
    Ref<Slider> sliderStage;
    Ref<WinSlot> slotAdd;
    int continueBonusTime = 60;
    bool IsCounting = false;

    bool IS_PAUSE_GAME() const override { return false; }
    void Show() override;
    /// Sets the title and starts the clock for the level being played; the screen may be up before it is known.
    void StartLevel();
    void Stop() { IsCounting = false; }
    void Resume() { IsCounting = true; }
    void Continue();
    float Counter() const { return _counter; }
    void UpdateUndo();
    /// Buys the eighth slot, after a paid continue for the tray.
    void AddSlot();
    bool RemoveSlotAdd();

    // What the board sets
    int SlotCount() const { return static_cast<int>(groupBalloon.size()); }
    Vec3 SlotWorldPosition(int slot) const;
    void AppendSlotAdd();
    void SetStageProgress(float value, bool isAnimated);
    void ShowStageSlider(bool isShown);
    void SetButtonsInteractable(bool isInteractable);
    void SetUndoInteractable(bool isInteractable);

protected:
    void Update() override;

private:
    void OnUndo();
    void ShowTimer();

    float _counter = 0;
};

void BuildView(ScreenInGameBalloon& screen);

}  // namespace Qelv::MatchBalloon
