/*
 * Drives the leaderboard popup with its tabs, name editor, introduction and joining count, and the
 * end-of-game panels for trophies, rank and climb. The tab buttons, Show and the closing of the
 * editor all go through SetPopupType, and m_popupType remembers the choice. The panels work on one
 * player record, held by the controller. Show loads the boards, picks the weekly tab and, for a
 * player who has not joined, starts a count whose end begins the season.
 */
#include "features/leaderboard/popup_fake_leaderboard.h"

#include "core/core.h"
#include "core/utils/string_helper.h"
#include "features/leaderboard/fake_leaderboard_controller.h"
#include "services/hub/services_controller.h"
#include "tracking/contest_events.h"
#include "ui/framework/ui_group.h"

namespace Qelv::FakeLeaderboard {
namespace {

constexpr int kShortestName = 3, kShortestOnlineName = 1, kLongestName = 12;
constexpr float kFindingSeconds = 3;
constexpr int kFoundPlayers = 200;
/// The climb's two rows swap slots a gap apart.
constexpr float kSlotGap = theme::SmallGap, kClimbSeconds = 0.6f, kClimbDelay = 0.4f;

FakeLeaderboardController& Controller() {
    return Controllers::Get<FakeLeaderboardController>();
}

FakeLeaderboardDataSave& Save() {
    return *Controller().dataSave;
}

bool IsLeaderboardShowing() {
    return Shared::UI().IsShowing<PopupFakeLeaderboard>() || Shared::UI().IsShowing<PopupFakeLeaderboardV2>();
}

}  // namespace

// --- The name editor

int PopupFakeLeaderboardUserNameEdit::LengthOf(const std::string& text) {
    // Counts UTF-16 units in UTF-8 text: continuation bytes (10xxxxxx) are passed over and each
    // lead byte stands for its letter. A two-byte "é" is 1 and a four-byte emoji 2, so "ab", "é"
    // and an emoji together make 5.
    int units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xc0) == 0x80) continue;
        // Four-byte letters take two units.
        units += byte >= 0xf0 ? 2 : 1;
    }
    return units;
}

bool PopupFakeLeaderboardUserNameEdit::IsLengthAllowed(int length) {
    // Lengths are in the units of LengthOf: 3 to 12 as a rule, 1 to 12 with isHaveLeaderboardV3.
    const int shortest = Shared::Game().isHaveLeaderboardV3 ? kShortestOnlineName : kShortestName;
    return length >= shortest && length <= kLongestName;
}

bool PopupFakeLeaderboardUserNameEdit::isNeedShowLBHint() const {
    return !m_btnButtonExit || !m_btnButtonExit->node().ActiveSelf();
}

void PopupFakeLeaderboardUserNameEdit::Awake() {
    m_posWarning = m_panelWarning->LocalPosition();
    m_btnButtonOK->onClick.Add(*this, [this] { OnClickOKEvent(); });
    if (m_btnButtonExit) {
        m_btnButtonExit->onClick.Add(*this, [this] { node().SetActive(false); });
        m_btnButtonExit->node().SetActive(false);
    }
    m_inputName->onValueChanged.Add(*this, [this](const std::string&) { OnEndEditEvent(); });
    // Above the 12 that IsLengthAllowed accepts, so a name that is too long can still be typed and
    // marked wrong instead of being cut short.
    m_inputName->characterLimit = 24;
}

void PopupFakeLeaderboardUserNameEdit::OnEnable() {
    const FakeLeaderboardDataSave& save = Save();
    // The exit appears once isEditName is set, that is, after a name has been accepted; until then
    // OK is the way out.
    if (m_btnButtonExit) m_btnButtonExit->node().SetActive(save.isEditName);
    m_inputName->SetValue(Game().isHaveLeaderboardV3 || !save.userData ? std::string() : save.userData->name);
    m_panelWarning->SetActive(false);
    OnEndEditEvent();
    m_txtHelpCharacter->color = m_colorCorrect;
    // Has to follow OnEndEditEvent: the V3 field starts empty, length 0 counts as wrong, and
    // SetHelpColour has just switched the help on.
    if (Game().isHaveLeaderboardV3) m_txtHelpLength->node().SetActive(false);
    if (IsLeaderboardShowing()) UI().SetBehindNavigation(false);
}

void PopupFakeLeaderboardUserNameEdit::OnDisable() {
    if (IsLeaderboardShowing()) UI().SetBehindNavigation(true);
    Invoke(OnHideEvent);
}

void PopupFakeLeaderboardUserNameEdit::SetHelpColour(bool isWrong) {
    m_txtHelpLength->color = isWrong ? m_colorWrong : m_colorCorrect;
    if (Game().isHaveLeaderboardV3) m_txtHelpLength->node().SetActive(isWrong);
}

void PopupFakeLeaderboardUserNameEdit::OnEndEditEvent() {
    const bool allowed = IsLengthAllowed(LengthOf(m_inputName->Value()));
    m_btnButtonOK->interactable = allowed;
    SetHelpColour(!allowed);
}

void PopupFakeLeaderboardUserNameEdit::OnClickOKEvent() {
    const std::string name = m_inputName->Value();
    if (StringHelper::IsBlank(name)) return;
    m_txtHelpCharacter->color = m_colorCorrect;
    // A second press can come during the shake. Killing it and going back to the stored spot keeps
    // the panel from drifting with each press.
    tween::KillTarget(*m_panelWarning);
    m_panelWarning->SetLocalPosition(m_posWarning);
    if (!IsLengthAllowed(LengthOf(name))) {
        SetHelpColour(true);
        m_textWarnings->text = m_txtHelpLength->text;
        m_panelWarning->SetActive(true);
        tween::Punch(*m_panelWarning, tween::Property::Position, Vec3(18, 0, 0), 0.4f, 8);
        return;
    }
    SetHelpColour(false);
    Save().isEditName = true;
    // Kept as typed, blanks and all.
    Controller().UpdateUsername(name);
    if (IsLeaderboardShowing()) Controller().PopupMain().LoadData();
    // Switching off runs OnDisable, which restores the navigation and fires OnHideEvent; the
    // popup's handler then goes back to a board. The name is already updated and the boards
    // reloaded by then.
    node().SetActive(false);
}

// --- The introduction

void PanelFakeLeaderboardTut::Awake() {
    m_btnNext->onClick.Add(*this, [this] {
        node().SetActive(false);
        UI().SetBehindNavigation(true);
        Invoke(m_OnNext);
    });
}

void PanelFakeLeaderboardTut::Show(Action onNext) {
    m_index = 0;
    m_OnNext = std::move(onNext);
    ShowPage();
    node().SetActive(true);
}

void PanelFakeLeaderboardTut::ShowPage() {
    const auto page = static_cast<std::size_t>(m_index);
    if (page < m_sprList.size()) m_imgTutView->sprite = Sprite(m_sprList[page]);
    if (page < m_stringList.size()) m_txtTutContent->text = m_stringList[page];
}

// --- Finding players

void PopupFindingUsers::Show(Action onComplete) {
    node().SetActive(true);
    txtFindingUsers->text = "Finding users...";
    txtCount->text = fmt::format("0/{}", kFoundPlayers);
    m_Count.Kill();
    // The doubled braces leave a slot for the running number: the format becomes "{0}/200", and
    // DONumber fills it to give "57/200".
    m_Count = DONumber(txtCount, 0, kFoundPlayers, kFindingSeconds, fmt::format("{{0}}/{}", kFoundPlayers))
                  .OnComplete(std::move(onComplete));
}

Tween PopupFindingUsers::DONumber(Ref<Text> text, float from, float to, float duration, std::string format) {
    text->text = fmt::format(fmt::runtime(format), static_cast<int>(from));
    // The label may be gone before the tween ends, hence the check on each step. The cast cuts the
    // fraction, so 57.9 shows as 57.
    return tween::Value(*this, from, to, duration, [text, format = std::move(format)](float value) {
        if (text) text->text = fmt::format(fmt::runtime(format), static_cast<int>(value));
    });
}

void PopupFindingUsers::Close() {
    m_Count.Kill();
    node().SetActive(false);
}

// --- The popup

void PopupFakeLeaderboard::Awake() {
    BasePopup::Awake();
    SetEvent(m_btnWeeklyUser, [this] { SetPopupType(PopupType::UserWeeklyRank); });
    SetEvent(m_btnAllUser, [this] {
        SetPopupType(PopupType::UserAllRank);
        Save().PlayersTopContainPlayer();
        if (!m_isOnSetup) {
            Services().PushEvent(TrackingEvent::LeaderboardClickTopPlayer{.rank = Save().userData->indexTop});
        }
    });
    SetEvent(m_btnUserWinStreak, [this] { SetPopupType(PopupType::UserWinStreak); });
    m_btnCloseGift->onClick.Add(*this, [this] { m_panelGiftDetail->SetActive(false); });
    if (m_btnTut) {
        SetEvent(m_btnTut, [this] {
            m_panelTut->Show();
            UI().SetBehindNavigation(false);
        });
    }
    m_panelUsernameEdit->OnHideEvent = [this] {
        // Closing the editor along with the popup must not open a board, hence IsShow. If the
        // editor was the current type, the weekly board takes over; otherwise the tab stays.
        if (IsShow) SetPopupType(m_popupType == PopupType::UserNameEdit ? PopupType::UserWeeklyRank : m_popupType);
    };
}

void PopupFakeLeaderboard::Show() {
    m_isOnSetup = true;
    m_panelGiftDetail->SetActive(false);
    if (Save().userData) Save().userData->winStreak = PlayerData().winStreakBest;
    // The tab bar takes the close away when it opens the board; opened from anywhere else, the board needs it.
    if (btnClose) btnClose->node().SetActive(true);
    BasePopup::Show();
    LoadData();
    SetPopupType(PopupType::UserWeeklyRank);
    Save().isShowTut = true;
    if (!Save().isJoinedTournament) CheckJoinTournament();
    Save().isHaveNewEvent = false;
    m_isOnSetup = false;
    // Raised after the flags above are set, so that a save made on this event includes them.
    RaiseEvent(EventList::SAVE_DATA);
    Services().PushEvent(
        TrackingEvent::LeaderboardOpen{.rank = Save().IndexOfPlayer(), .cup = Controller().Trophies()});
}

void PopupFakeLeaderboard::Hide() {
    m_panelFindingUsers->Close();
    BasePopup::Hide();
    GoHomeFromOver();
    // Brings back the icons that LeaderboardHomeButton hid when it opened the popup.
    if (auto* home = Pool::Find<IHomeScreen>()) home->ShowHomeIcons({}, false);
}

void GoHomeFromOver() {
    if (ScreenUI* home = Shared::UI().FindScreen<ScreenDecoration>(); home && home->IsHide()) {
        RaiseEvent(EventList::GamePlay::SHOW_DECO);
    }
}

void PopupFakeLeaderboard::LoadData() {
    m_panelAllUser->Init();
    m_panelWeeklyUser->Init();
    m_panelUserWinStreak->Init();
    m_panelTut->Init();
}

void PopupFakeLeaderboard::SelectTab(const Ref<Button>& tab) {
    for (const Ref<Button>& each : {m_btnWeeklyUser, m_btnAllUser, m_btnUserWinStreak}) {
        if (each) each->node().Get<Image>().sprite = Sprite(each == tab ? "tab_on" : "tab_off");
    }
}

void PopupFakeLeaderboardUserInfor::Load() {
    FakeLeaderboardDataSave& save = *Controller().dataSave;
    if (!save.userData) return;
    // A copy, so that the weekly place and isMyUser set for display do not reach the stored
    // record.
    FakeLeaderboardUserData mine = *save.userData;
    mine.isMyUser = true;
    if (save.PlayersWeeklyContainPlayer()) mine.index = save.CurrentRank();
    m_userCell->LoadData(&mine, false, true, false, false);
    // Places 1 to 3 have a badge, found at index place - 1. A place of 0 or less gets no badge and
    // shows "-".
    const bool isTop = mine.index >= 1 && mine.index <= 3;
    img_myRank->node().SetActive(isTop);
    if (isTop) img_myRank->sprite = Sprite(Controller().dataConfig().m_sprRanks.at(mine.index - 1));
    txt_myRank->text = mine.index > 0 ? "#" + std::to_string(mine.index) : std::string("-");
}

void PopupFakeLeaderboardEndgame::HideAllPanel() {
    m_panelWinTrophy->SetActive(false);
    m_panelRank->SetActive(false);
    m_panelRankup->SetActive(false);
}

void PopupFakeLeaderboardEndgame::ShowWinTrophy(int trophyEarn) {
    HideAllPanel();
    node().SetActive(true);
    m_txtWintrophy->text = "You get x" + std::to_string(trophyEarn);
    m_txtWintrophy2->text = trophyEarn == 1 ? "Trophy!" : "Trophies!";
    m_panelWinTrophy->SetActive(true);
}

namespace {

/// The weekly rows from the player's view: the rival `offset` places above the player (below for a negative one),
/// placed; none past either end.
std::optional<FakeLeaderboardUserData> RowAround(int offset) {
    const auto view = Save().PlayersWeeklyContainPlayer();
    if (!view) return std::nullopt;
    const auto mine = std::ranges::find_if(*view, [](const auto* row) { return row->isMyUser; });
    // The view runs from last place to first, so adding moves up. With 10 rows and the player at
    // index 4, offset 1 gives the rival at 5; for a leader at index 9 it gives 10, past the end,
    // and nothing is returned.
    const auto at = std::distance(view->begin(), mine) + offset;
    if (mine == view->end() || at < 0 || at >= static_cast<std::ptrdiff_t>(view->size())) return std::nullopt;
    return *(*view)[static_cast<std::size_t>(at)];
}

void LoadRow(FakeLeaderboardCellView& cell, const std::optional<FakeLeaderboardUserData>& row) {
    cell.LoadData(row ? &*row : nullptr, true, row && row->isMyUser, false, false);
}

/// "#12", or the badge of the first three.
void ShowPlace(Text& number, Image& badge, int place) {
    const auto& badges = Controller().dataConfig().m_sprRanks;
    // Bounded by the badges at hand as well as by 3: with two badges, third place falls back to
    // "#3".
    const bool isTop = place >= 1 && place <= static_cast<int>(badges.size()) && place <= 3;
    badge.node().SetActive(isTop);
    number.node().SetActive(!isTop);
    if (isTop) badge.sprite = Sprite(badges.at(static_cast<std::size_t>(place - 1)));
    number.text = "#" + std::to_string(place);
}

}  // namespace

void PopupFakeLeaderboardEndgame::ShowRank() {
    HideAllPanel();
    node().SetActive(true);
    // Cell 0 holds the rival above and cell 1 the one below; ShowRankup uses cell 2, so the list
    // needs three entries.
    LoadRow(*m_otherUserRankCellViews.at(0), RowAround(1));
    LoadRow(*m_myRankCellView, RowAround(0));
    LoadRow(*m_otherUserRankCellViews.at(1), RowAround(-1));
    ShowPlace(*m_myRank, *m_imgRank, Save().CurrentRank());
    m_panelRank->SetActive(true);
}

void PopupFakeLeaderboardEndgame::ShowRankup(int beforeRank) {
    HideAllPanel();
    node().SetActive(true);
    const int rank = Save().CurrentRank();
    // From 15 to 12 is a climb of 3. A drop would come out negative and is held at 0.
    const int climb = std::max(beforeRank - rank, 0);
    ShowPlace(*m_myRankOnRankup, *m_imgRankOnRankup, rank);
    m_myRankPromote->text = climb == 1 ? "Up 1 place!" : fmt::format("Up {} places!", climb);
    LoadRow(*m_rankupCellView, RowAround(0));
    // The rival just passed now stands below the player.
    LoadRow(*m_otherUserRankCellViews.at(2), RowAround(-1));
    m_panelRankup->SetActive(true);
    // Both rows end at 0 in their own slots. The player starts one step lower and the passed rival
    // one step higher, each where the other ends up, so they seem to trade places.
    const float step = m_transNewRankParent->Size().y + kSlotGap;
    const auto slide = [](Node& row, float from) {
        tween::KillTarget(row);
        row.SetLocalPosition({0, from, 0});
        tween::MoveLocal(row, Vec3(0), kClimbSeconds).SetDelay(kClimbDelay).SetEase(Ease::OutBack);
    };
    slide(*m_transMyRankParent, -step);
    slide(m_otherUserRankCellViews.at(2)->node(), step);
}

void PopupFakeLeaderboard::SetPopupType(PopupType popupType) {
    // Set before anything is switched: closing the editor in showBoard fires its OnHideEvent,
    // which calls back into this method with m_popupType. That inner call must find the new tab,
    // or it would go to the weekly board instead.
    m_popupType = popupType;
    const auto showBoard = [this](bool weekly, bool all, bool streak) {
        m_panelUsernameEdit->node().SetActive(false);
        m_panelUserInfor->node().SetActive(false);
        m_panelWeeklyUser->node().SetActive(weekly);
        m_panelAllUser->node().SetActive(all);
        m_panelUserWinStreak->node().SetActive(streak);
    };
    switch (popupType) {
        case PopupType::UserAllRank:
            showBoard(false, true, false);
            SelectTab(m_btnAllUser);
            if (!m_isShowAll) m_panelAllUser->Init();
            m_isShowAll = true;
            break;
        case PopupType::UserWeeklyRank:
            showBoard(true, false, false);
            SelectTab(m_btnWeeklyUser);
            break;
        case PopupType::UserNameEdit:
            // The editor and the info panel lie over the board already open, which is why
            // showBoard is not called for them.
            m_panelUsernameEdit->node().SetActive(true);
            break;
        case PopupType::UserInfor:
            m_panelUserInfor->Load();
            m_panelUserInfor->node().SetActive(true);
            break;
        case PopupType::UserWinStreak:
            showBoard(false, false, true);
            SelectTab(m_btnUserWinStreak);
            m_panelUserWinStreak->Init();
            break;
    }
}

void PopupFakeLeaderboard::ShowNameEdit() {
    SetPopupType(PopupType::UserNameEdit);
}

void PopupFakeLeaderboard::CheckJoinTournament() {
    if (Save().isJoinedTournament) return;
    panelTimeTournament->SetActive(false);
    m_panelFindingUsers->Show(WhileAlive(*this, [this] {
        m_panelFindingUsers->Close();
        FakeLeaderboardDataSave& save = Save();
        // The popup may have been closed and opened again while the count ran.
        if (!save.isJoinedTournament) {
            // The flag and the start time go in before SAVE_DATA, so a save made on it has both. A
            // count that ends later finds the flag up and leaves the first start time alone.
            save.isJoinedTournament = true;
            save.startTournamentTime = Time::Now();
            PlayerData().joinTournamentTime += 1;
            RaiseEvent(EventList::SAVE_DATA);
        }
        panelTimeTournament->SetActive(true);
        if (m_popupType == PopupType::UserWeeklyRank) m_panelWeeklyUser->Init();
    }));
}

void PopupFakeLeaderboard::ShowGiftDetail(Vec3 target, const LeaderboardReward& reward) {
    // The order must match m_panelGiftItems, as item i takes counts[i]: gold first, card last. A
    // count of 0 hides its item, and the loop stops at the shorter of the two lists.
    const int counts[] = {reward.gold,   reward.wand,    reward.clean,     reward.freeze, reward.rocket,
                          reward.x2gold, reward.addTime, reward.superWand, reward.card};
    for (std::size_t i = 0; i < m_panelGiftItems.size() && i < std::size(counts); ++i) {
        Node& item = *m_panelGiftItems[i];
        item.SetActive(counts[i] > 0);
        if (Text* amount = item.FindBelow<Text>(Search::IncludeInactive)) amount->text = fmt::format("x{}", counts[i]);
    }
    m_panelGiftDetail->SetActive(true);
    // The balloon must stay the last child of the detail panel, since it is found by that
    // position. It moves in height alone, to the level of the target; x and z are kept.
    Node& balloon = *m_panelGiftDetail->Children().back();
    balloon.SetPosition({balloon.Position().x, target.y, balloon.Position().z});
}

void PopupFakeLeaderboard::HideTime() {
    panelTimeTournament->SetActive(false);
}

void PopupFakeLeaderboard::Update() {
    if (!IsShow || !textTime) return;
    textTime->text = FakeLeaderboardExtenstion::StringRemain(Controller().EndTime() - Time::Now());
}

}  // namespace Qelv::FakeLeaderboard
