#pragma once

#include <memory>
#include <optional>

#include "core/base_behaviour.h"
#include "features/leaderboard/fake_leaderboard_data.h"
#include "ui/kit/theme.h"
#include "ui/lists/extend_scroller_delegate.h"

namespace Qelv::FakeLeaderboard {

/// How a row looks: the player's own row stands out from the rivals', and the first three places take their medal's
/// badge and panel.
struct RowLook {
    /// The badge, the panel and the score's frame of places 1 to 3.
    std::vector<std::string> m_sprRankTops{"lb_rank_1", "lb_rank_2", "lb_rank_3"};
    std::vector<std::string> m_sprFrameRankTops{"lb_row_gold", "lb_row_silver", "lb_row_bronze"};
    std::vector<std::string> m_sprFrameScores{"lb_score_gold", "lb_score_silver", "lb_score_bronze"};
    std::string m_sprMainPanelOther = "lb_row_other", m_sprMainPanelPlayer = "lb_row_player";
    /// The plate behind the number of a place below the third.
    std::string m_sprRankOther = "lb_place_other", m_sprRankPlayer = "lb_place_player";
    Color m_colorMy = Color::White(), m_colorOther = theme::Ink;
    Color m_colorMyIndex = Color::White(), m_colorOtherIndex = theme::Ink;

    const std::string& MainPanel(bool isMy) const { return isMy ? m_sprMainPanelPlayer : m_sprMainPanelOther; }
    const std::string& RankPlate(bool isMy) const { return isMy ? m_sprRankPlayer : m_sprRankOther; }
    /// The picture of `place` in a list of three, or none below the third.
    static const std::string* OfTop(const std::vector<std::string>& pictures, int place);
};

/// One row of a board: place, avatar, name, score and the chest of the place. The player's own row is drawn on a
/// brighter panel and can open the name editor.
class FakeLeaderboardCellView : public ListCell, public RowLook {
public:
    bool useTopIndex = false;
    bool isBestLevel = false;
    Ref<Node> m_panelRankTop, m_panelRankNormal;
    Ref<Image> m_imgRankTop, m_imgAvatar, m_imgPanel, m_imgRank, m_imgWinStreak;
    /// The frame behind the score, and the score's icon on it.
    Ref<Image> m_imgScore, m_imgScoreIcon;
    /// The frame over the avatar: the player's chosen one, none on the rivals'.
    Ref<Image> m_imgFrame;
    Ref<Button> m_imgGift, m_btnEditname;
    Ref<Text> m_txtPosition, m_txtName, m_txtScore;

    FakeLeaderboardUserData Data;
    std::optional<LeaderboardReward> reward;

    void LoadData(const FakeLeaderboardUserData* data, bool checkNull, bool isMy, bool isAll, bool isWinStrak);
    void ActiveEditBtn(bool isActive);
    void ActiveGiftView(bool isActive);
    void SetEventOnClickEdit(Action onClickEvent);

protected:
    void Awake() override;

private:
    bool m_IsEditAllowed = false;
};

/// What a board panel asks of the popup that holds it.
class ILeaderboardPopupHost {
public:
    virtual ~ILeaderboardPopupHost() = default;
    virtual void ShowGiftDetail(Vec3 target, const LeaderboardReward& reward) = 0;
    virtual void ShowNameEdit() = 0;
};

/// A tab of the leaderboard popups: a list of rows with the first place at the top, the player's row pinned under it
/// when it scrolls out of sight, and a button that scrolls to the player.
class LeaderboardBoardPanel : public _BaseBehaviour {
public:
    float cellSize = 150;
    /// Only the player's country on the online boards.
    bool isLocalBoard = false;
    Ref<ListView> m_listScroller;
    Template m_cellTemplate;
    Ref<Button> m_btnMy;
    Ref<FakeLeaderboardCellView> m_cellMy;
    Ref<Node> m_panelMy;
    /// From the last place to the first.
    std::vector<FakeLeaderboardUserData> m_datas;

    void Init();
    void ScrollToPlayerPosition();
    void Rebuild();
    ListView& ListScroller() { return *m_listScroller; }

protected:
    void Awake() override;
    virtual std::vector<FakeLeaderboardUserData> Rows() = 0;
    virtual bool IsAllBoard() const { return true; }
    virtual bool IsWinStreakBoard() const { return false; }
    /// The player's place that pins the row.
    virtual bool IsPinned(const FakeLeaderboardUserData& mine) const;
    /// How many rows stand above the player after the jump.
    virtual int RowsAbove() const { return 6; }
    virtual void AfterInit() {}

private:
    void OnSetDataEvent(FakeLeaderboardCellView& cellView, int dataIndex);
    /// Where the player stands in m_datas, or -1.
    int PlayerPosition() const;
    void LoadPinnedRow();

    std::shared_ptr<ExtendScrollerDelegate<FakeLeaderboardCellView>> m_listScrollerDelegate;
};

/// The all-time trophies, or the online best levels.
class PanelFakeLeaderboardAllUser : public LeaderboardBoardPanel {
protected:
    std::vector<FakeLeaderboardUserData> Rows() override;
};

/// The online boards' win streaks, or the rivals' made here.
class FakeLeaderboardUserWinstreak : public LeaderboardBoardPanel {
protected:
    std::vector<FakeLeaderboardUserData> Rows() override;
    bool IsWinStreakBoard() const override { return true; }
};

/// One of the month's four weekly pictures: past, this week (with its countdown) or to come.
class EventPicture : public _BaseBehaviour {
public:
    /// Greys a picture that was not won, and fades it the more by `factor`, from 0 to 1.
    struct ColorEffect {
        bool isOn = false;
        float factor = 0;
    };

    Ref<Image> imgMainPicture, imgTick;
    Ref<Text> txtTitle, txtTime, txtTitle2;
    std::string sprImgPass = "icon_tick", sprImgFail = "icon_close";
    ColorEffect colorEffect;
    /// The title's colour from this week back.
    Color colorStart = theme::Gold;
    int m_status = 0;

    void SetPass(bool isPass);
    void SetStatus(int status);
    void SetTextWeek(const std::string& txt);
    /// Midnight at the end of this week's block.
    static DateTime WeekEnd(DateTime now);

private:
    void Update() override;
    void ApplyColorEffect();
};

/// This season's 200 places, under the month's four weekly pictures.
class PanelFakeLeaderboardWeeklyUser : public LeaderboardBoardPanel {
public:
    std::vector<Ref<EventPicture>> m_imgEvents;
    Ref<Text> m_txtEventName;
    Ref<Button> m_btnGiftMonth;

protected:
    void Awake() override;
    std::vector<FakeLeaderboardUserData> Rows() override;
    bool IsAllBoard() const override { return false; }
    bool IsPinned(const FakeLeaderboardUserData& mine) const override;
    int RowsAbove() const override { return 4; }
    void AfterInit() override;
};

Template LeaderboardCellTemplate(bool useTopIndex, bool isBestLevel);

/// The place of a row: its number, or for the first three the badge in its place.
struct RowPlace {
    Ref<Node> top, normal;
    Ref<Image> badge, plate;
    Ref<Text> number;

    /// Shows `text` as the number, in the look's colour of the player's place when `isMy`.
    void Show(int place, const std::string& text, bool isMy, const RowLook& look) const;
};
/// Builds a row's place `x` design pixels in from its left edge, `size` square.
RowPlace AddRowPlace(NodeArg row, float x, float size, float numberSize);
void BuildView(EventPicture& picture);

}  // namespace Qelv::FakeLeaderboard
