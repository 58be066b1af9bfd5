#pragma once

#include <array>
#include <vector>

#include "ui/framework/base_popup.h"
#include "ui/framework/level_hold.h"
#include "ui/kit/shown_by_tap.h"

namespace Qelv {

/// The one screen of a treasure-island run: the intro, the matching of a hundred players, the island with the
/// player's place after each level, the share of the prize and the fall into the sea. Where it stands is read from
/// the run in the player's record at every opening, so closing it loses nothing: a result that waits is shown until
/// it has taken effect and been saved.
class PopupIsland : public BasePopup {
public:
    // Intro
    Ref<Node> m_panelIntro;
    /// The banner's title, which gives way to the gold counter while the treasure's gold flies in.
    Ref<Node> m_title;
    Ref<Button> m_btnIntroStart, m_btnCloseIntro;
    Ref<Text> m_textIntroPrize;
    // Matching and map
    Ref<Node> m_panelMatchingAndIsland, m_panelMatching, m_panelIsland;
    Ref<Text> m_textFinding;
    // The bars
    Ref<Node> m_panelTime, m_panelLevel, m_panelPlayer;
    Ref<Text> m_textTime, m_txtLevel, m_txtPrize;
    std::vector<Ref<Text>> m_txtLevelCount, m_txtPlayerCount;
    // The map's pieces. The step points and the avatars share one parent.
    Ref<Node> m_PointStart;
    std::vector<Ref<Node>> m_PointSteps;
    Ref<Node> m_avatarPlayer;
    std::vector<Ref<Node>> m_avatarOtherPlayer;
    std::vector<Ref<Node>> m_objDowners;
    Ref<Node> m_downerPos_0, m_downerPos_1;
    // Play
    Ref<Button> m_btnPlay;
    Ref<Node> m_objPlayLevel, m_objNextToHome;
    // Win
    Ref<Node> m_panelWin;
    Ref<Text> m_txtGoldEarn, m_txtGoldEarnx2, m_txtPlayerIntro;
    Ref<Button> m_btnWinNext, m_btnWinx2;
    // Lose
    Ref<Node> m_panelLose;
    Ref<Button> m_btnLose;
    // Tutorial
    std::vector<Ref<Button>> m_btnTuts;
    Ref<Node> m_panelTut;
    std::vector<Ref<Node>> m_objTuts;

    /// Opened by the home screen's button: the play button then starts the next level even after a win.
    bool isClickFromHome = false;
    /// The share that the open win panel paid.
    int m_goldEarn = 0;

    void Show() override;
    void Hide() override;
    void ShowStep(int step);
    void UpdateWinCount(bool isWin, bool isShowAnim);
    void ShowTut(bool isShow);
    void StartIntro();
    void TestUpdateWin();
    void TestReset();

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    Routine IEDoMatching();
    Routine IEDoUpdateWinCount(bool isWin, bool isShowAnim);
    void PlaceAvatars(const Node& point, float spread);
    void RefreshCounts();
    void PlayWin(const Node& to);
    void PlayLoss();
    void PayShare();
    void OnAdWatched();
    void RestoreHeader();
    int StepCount() const { return static_cast<int>(m_PointSteps.size()); }

    RoutineHandle m_matching, m_updating;
    LevelHold m_levelHold;
    /// The frame that showed the tutorial.
    kit::ShownByTap m_tutShown;
};

void BuildView(PopupIsland& popup);

}  // namespace Qelv
