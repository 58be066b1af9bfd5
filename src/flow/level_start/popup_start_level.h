#pragma once

#include <array>

#include "ui/framework/base_popup.h"
#include "ui/kit/shown_by_tap.h"

namespace Qelv {

class ButtonState;
class PanelEventDisplay;
class PanelWinStreak;

/// Stands between the home screen and a goods-sort level: it names the level and offers the three boosters. The
/// selection lives in the buttons alone, and nothing is spent until the level has begun.
class PopupStartLevel : public BasePopup {
public:
    Ref<Text> m_txtLevel;
    Ref<Button> m_btnPlay, m_btnFreeGift, m_btnTutClose;
    Ref<ButtonState> m_btnState_x2Gold, m_btnState_addTime, m_btnState_hammer;
    Ref<Node> m_objNormalLevel;
    std::vector<Ref<Node>> m_obj_hardLevels;
    Ref<Node> m_panelTut, m_rectTutPoint;
    /// Rides above the pointer, in the middle of the screen.
    Ref<Node> m_rectTutCard;
    Ref<Text> m_txtTutHint;
    /// These two are empty in the variant without lives.
    Ref<Node> m_objLive;
    Ref<Text> m_txtLives;
    Ref<PanelWinStreak> m_panelWinStreak;
    /// Under the frame; it shows only with the teaser's flag.
    Ref<PanelEventDisplay> m_panelEventDisplay;

    void Show() override;
    void Hide() override;
    /// Closes the popup from outside, leaving the player at home or on the map.
    void HideManual();
    void UpdateAllButtons();
    /// Stops a booster that is still flying into a level that the player leaves.
    void ForceQuitGame();
    /// 1 is double gold, 2 added time, 3 the super wand and -1 all three.
    void ShowAnimTransition(int boosterID);
    void CheckAndApplyBooster();
    void ApplyBoosterLogic();

protected:
    void Awake() override;

private:
    struct Booster;
    static const std::array<Booster, 3>& Boosters();

    void Update() override;
    ButtonState& ButtonOf(const Booster& booster) const;
    void ShowDifficulty();
    void ShowLivesOrStreak();
    void ShowLives();
    void OnBoosterClick(const Booster& booster);
    void StartTutorial(const Booster& booster);
    void EndTutorial();
    /// A press anywhere while the tutorial shows plays the level with its booster.
    void OnTutorialDone();
    void PlayClaimEffect(const Booster& booster, Action next);
    void SetHighlight(ButtonState& button, bool isHighlighted);

    void OnPlayClick();
    void OnFreeGiftEarned();
    void StartPlay();
    void OnCloseClick();

    Ref<ButtonState> m_TutorialButton;
    kit::ShownByTap m_TutorialShown;
    /// Set once Play, the free gift or the tutorial has begun a level, and once Close has set off for home.
    bool m_isPlaying = false, m_isLeaving = false;
};

void BuildView(PopupStartLevel& popup, bool hasLives);

}  // namespace Qelv
