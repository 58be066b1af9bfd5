#pragma once

#include "features/leaderboard/fake_leaderboard_cell_view.h"
#include "ui/framework/base_popup.h"

namespace Qelv::kit {
class Box;
}

namespace Qelv::FakeLeaderboard {

class PopupFakeLeaderboardV2;

enum class PopupType { UserAllRank = 0, UserWeeklyRank = 1, UserNameEdit = 2, UserInfor = 3, UserWinStreak = 4 };

/// The name editor that the leaderboard popup and the profile share. It is a panel, not a popup.
class PopupFakeLeaderboardUserNameEdit : public _BaseBehaviour {
public:
    Ref<TextInput> m_inputName;
    Ref<Text> m_txtHelpLength, m_txtHelpCharacter;
    Ref<Button> m_btnButtonOK, m_btnButtonExit;
    Ref<Node> m_panelWarning;
    Ref<Text> m_textWarnings;
    /// Where the warning rests; it shakes away from there.
    Vec3 m_posWarning{};
    Color m_colorCorrect = Color::Rgb(0x3f9c1a), m_colorWrong = Color::Rgb(0xe9303f);
    /// Runs whenever the panel goes away.
    Action OnHideEvent;

    /// The player is naming for the first time.
    bool isNeedShowLBHint() const;
    /// Counted in the text units of the input, as the rule was always counted.
    static int LengthOf(const std::string& text);
    static bool IsLengthAllowed(int length);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEndEditEvent();
    void OnClickOKEvent();
    void SetHelpColour(bool isWrong);
};

/// The introduction, shown from the question button.
class PanelFakeLeaderboardTut : public _BaseBehaviour {
public:
    Ref<Button> m_btnNext;
    Ref<Image> m_imgTutView;
    Ref<Text> m_txtTutContent, m_txtTutOK;
    /// The pages: a picture and a text each. Next closes the introduction after the first.
    std::vector<std::string> m_sprList, m_stringList;
    int m_index = 0;

    void Show(Action onNext = {});
    void Init() { m_index = 0; }

protected:
    void Awake() override;

private:
    void ShowPage();
    Action m_OnNext;
};

/// The count of players found that plays when the player joins a season.
class PopupFindingUsers : public _BaseBehaviour {
public:
    Ref<Text> txtFindingUsers, txtCount;

    void Show(Action onComplete);
    void Close();
    /// Counts `text` from `from` to `to`, writing the whole part of the number into `format` at its "{0}".
    Tween DONumber(Ref<Text> text, float from, float to, float duration, std::string format);

private:
    Tween m_Count;
};

/// The trophy leaderboard: this season's board with the month's weekly pictures, the all-time board and the win
/// streaks, with the player's row, the name editor, the introduction and the chest of each place.
/// The player's own place over the boards: the player's row with the badge or number of the place. Nothing in the
/// game asks for it yet.
class PopupFakeLeaderboardUserInfor : public _BaseBehaviour {
public:
    Ref<FakeLeaderboardCellView> m_userCell;
    Ref<Image> img_myRank;
    Ref<Text> txt_myRank;

    /// Loads the player's weekly row.
    void Load();
};

/// What a win did to the player's place, over the boards: the trophies it brought, the place among the rivals around
/// it, or a climb past rivals. Nothing in the game opens it yet.
class PopupFakeLeaderboardEndgame : public _BaseBehaviour {
public:
    Ref<Node> m_panelWinTrophy, m_panelRank, m_panelRankup;
    Ref<Text> m_txtWintrophy, m_txtWintrophy2;
    /// The place: its number, or the badge of the first three.
    Ref<Text> m_myRank, m_myRankOnRankup, m_myRankPromote;
    Ref<Image> m_imgRank, m_imgRankOnRankup;
    /// The rivals above and below the player, and the one the climb passed.
    std::vector<Ref<FakeLeaderboardCellView>> m_otherUserRankCellViews;
    Ref<FakeLeaderboardCellView> m_myRankCellView, m_rankupCellView;
    /// The rows around the player; the player's row in the climb, which rises from where it was to its new slot.
    Ref<Node> m_transMyRankAllView, m_transMyRankParent, m_transNewRankParent;

    void HideAllPanel();
    void ShowWinTrophy(int trophyEarn);
    /// The player's weekly place between the rivals just above and below.
    void ShowRank();
    /// The player has climbed from `beforeRank` to the weekly place now.
    void ShowRankup(int beforeRank);
    void GetUserIndex() {}
};

class PopupFakeLeaderboard : public BasePopup, public ILeaderboardPopupHost {
public:
    Ref<Node> m_panelHeader;
    Ref<Button> m_btnTut, m_btnWeeklyUser, m_btnAllUser, m_btnUserWinStreak;
    Ref<PanelFakeLeaderboardWeeklyUser> m_panelWeeklyUser;
    Ref<PanelFakeLeaderboardAllUser> m_panelAllUser;
    Ref<FakeLeaderboardUserWinstreak> m_panelUserWinStreak;
    Ref<PopupFakeLeaderboardUserNameEdit> m_panelUsernameEdit;
    Ref<PopupFakeLeaderboardUserInfor> m_panelUserInfor;
    Ref<PopupFakeLeaderboardEndgame> m_panelEndgame;
    Ref<PanelFakeLeaderboardTut> m_panelTut;
    Ref<PopupFindingUsers> m_panelFindingUsers;
    Ref<Node> m_panelGiftDetail, panelTimeTournament;
    /// Covers the screen behind the gift balloon: a tap anywhere puts it away.
    Ref<Button> m_btnCloseGift;
    /// Gold, wand, clean, freeze, rocket, double gold, added time, super wand and card, in that order.
    std::vector<Ref<Node>> m_panelGiftItems;
    Ref<Text> textTime;
    bool m_isOnSetup = false, m_isShowAll = false;
    PopupType m_popupType = PopupType::UserWeeklyRank;

    void Show() override;
    void Hide() override;
    virtual void LoadData();
    virtual void SetPopupType(PopupType popupType);
    void CheckJoinTournament();
    void ShowGiftDetail(Vec3 target, const LeaderboardReward& reward) override;
    void ShowNameEdit() override;
    void HideTime();
    void ShowBase() { BasePopup::Show(); }

protected:
    void Awake() override;
    void Update() override;
    void SelectTab(const Ref<Button>& tab);
    void CloseUsableAfterShow();
};

void BuildView(PopupFakeLeaderboard& popup);

/// Where the board or its invitation was opened over another screen, such as the win screen, closing it goes home.
void GoHomeFromOver();
/// The tabs, boards and panels of a leaderboard popup, under its banner.
kit::Box BuildLeaderboardBody(PopupFakeLeaderboard& popup, const kit::Box& page, bool isOnline);
/// The editor's fields, into a dialog of its own.
void BuildNameEdit(PopupFakeLeaderboardUserNameEdit& edit, const kit::Box& dialog);

}  // namespace Qelv::FakeLeaderboard
