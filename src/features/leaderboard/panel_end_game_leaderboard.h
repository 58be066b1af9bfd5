#pragma once

#include <memory>

#include "core/base_behaviour.h"
#include "features/leaderboard/fake_leaderboard_cell_view.h"
#include "features/leaderboard/fake_leaderboard_data.h"
#include "ui/lists/extend_scroller_delegate.h"

namespace Qelv::FakeLeaderboard {

class PanelEndGameLeaderboard;

/// One row of the win screen's weekly strip. The player's row in the list is drawn invisible: a floating row laid
/// over the list stands for it, and flies the win's cup onto its score.
class FakeLeaderboardCellViewEndGame : public ListCell, public RowLook {
public:
    bool useTopIndex = false;
    Ref<Node> m_panelRankTop, m_panelRankNormal;
    Ref<Image> m_imgRankTop, m_imgPanel, m_imgRank;
    Ref<Text> m_txtPosition, m_txtName, m_txtScore;
    Ref<Node> m_cupAnim, m_targetCup;
    Ref<CanvasGroup> canvasGroup;

    FakeLeaderboardUserData Data;

    /// With `isUpdate` the player's row flies its cup 0.75 s later.
    void LoadData(const FakeLeaderboardUserData* data, bool checkNull, bool isMy, bool isUpdate);
    /// The cup of the win, once for each showing of the strip.
    void ShowAnim();

private:
    PanelEndGameLeaderboard* Strip() const;
    Vec3 m_cupRest{};
    bool m_hasCupRest = false;
};

/// The weekly board on the win screen: the rows around the player, which take the trophy of the win and, when it
/// lifts the player past rivals, scroll up to the new place. The player cannot drag it.
class PanelEndGameLeaderboard : public _BaseBehaviour {
public:
    float cellSize = 110;
    Ref<ListView> m_listScroller;
    Template m_cellTemplate;
    Ref<FakeLeaderboardCellViewEndGame> m_userCell;
    Ref<Text> textRemainTime;
    /// From the last place to the first.
    std::vector<FakeLeaderboardUserData> m_datas;
    FakeLeaderboardUserData m_MyUserData;
    bool m_isFirstTime = true;
    bool HasShowedAnim = false;
    int CurrentIndex = 0;
    /// Where the floating row stands over the list: over its top row, its middle row and its bottom row.
    Vec2 m_topPlace{}, m_middlePlace{}, m_bottomPlace{};

    /// The trophy of this win is already in the record; the strip shows the board as it stood before it until the
    /// cup lands.
    void ShowWithTrophyToLand(bool hasTrophyToLand);
    void Init();
    /// Moves so that the row above the player's stands at the top.
    void ScrollToPlayerPosition(float duration);
    /// After the cup has lifted the player from place `beforeIndex`.
    void Reload(int beforeIndex);
    void ShowAnim() {}
    /// The cup has landed: the trophy shows.
    void LandTrophy();
    /// The player's place as shown.
    int CurrentRank() const { return m_MyUserData.index; }
    /// Loads the player's row into the floating row.
    void UpdateMyUserCellView();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void LoadRows();
    void OnSetDataEvent(FakeLeaderboardCellViewEndGame& cellView, int dataIndex);
    Vec2 PlaceOfRank(int rank) const;

    std::shared_ptr<ExtendScrollerDelegate<FakeLeaderboardCellViewEndGame>> m_listScrollerDelegate;
    int m_trophiesToLand = 0;
};

/// Builds the strip into `parent`: a panel of the given width, three rows high.
PanelEndGameLeaderboard& AddPanelEndGameLeaderboard(NodeArg parent, std::string name, float width);

}  // namespace Qelv::FakeLeaderboard
