#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

/// Warns a player who wants to leave or replay a level of what that costs: a life, the win streak, the island run.
/// Each press of the exit button turns a page, and only the last one takes anything.
class PopupExitLevel : public BasePopup {
public:
    Ref<Button> btnPlay, btnExit;
    /// The level's gold, and on the island's page the island's gold that giving up forfeits.
    Ref<Text> textGoldEarn, textGoldEarn2, textLuckyWheelPointEarn;
    /// The wins of the island run, and the win streak.
    Ref<Text> textWinStreak, textWinStreakNormal;
    Ref<Node> m_panelLuckyWheel;
    Ref<Node> m_panelLive, m_panelLive1, m_panelLive2, m_panelWinstreak, m_panelIsland;
    bool isReplay = false;

    void Show(bool isReplayAsked);
    void Show() override;

protected:
    void Awake() override;

private:
    void ShowPage(const Ref<Node>& page);
    void OnExitClick();
    void Report(bool isLeaving);
    void GiveUp();
    void Leave();
    void GoToMap();

    /// The costs have been taken. The popup stays up while the way out plays, and must not take them again.
    bool m_hasGivenUp = false;
};

void BuildView(PopupExitLevel& popup);

}  // namespace Qelv
