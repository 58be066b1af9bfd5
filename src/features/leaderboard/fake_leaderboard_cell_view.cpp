/*
 * Fills leaderboard rows and runs the boards that list them. A board's Init copies the result of
 * Rows() into m_datas, ordered from last place to first, and each cell the list asks for reads
 * that vector from its far end, so first place is drawn on top. The same cell class draws the
 * player's pinned row, which is loaded apart from the list. Subclasses supply the rows and may
 * change the score shown, the pin rule and what follows Init. The weekly board uses that last step
 * to set its pictures by their distance from the present week.
 */
#include "features/leaderboard/fake_leaderboard_cell_view.h"

#include "core/config/game_config.h"
#include "core/config/win_streak_config.h"
#include "core/core.h"
#include "features/leaderboard/fake_leaderboard_controller.h"
#include "ui/kit/theme.h"

namespace Qelv::FakeLeaderboard {
namespace {

constexpr int kTopPlaces = 3;
constexpr int kOfflineTop = 50, kOnlineTop = 1000;
constexpr float kLayoutFrames = 3.0f / 60;
/// The score's frame below the third place.
constexpr const char* kScoreFrameOther = "lb_score_other";
constexpr const char* kScoreFramePlayer = "lb_score_player";

FakeLeaderboardController& Controller() {
    return Controllers::Get<FakeLeaderboardController>();
}

ILeaderboardPopupHost* Host(const Component& part) {
    return part.node().FindAbove<ILeaderboardPopupHost>();
}

// The cap applies to the player's own row on an all-players board; other rows print the plain
// number. Offline, place 50 gives "50" and 51 gives "51+"; with isHaveLeaderboardV3, 1000 gives
// "1000" and 1001 gives "1000+".
std::string PlaceText(int place, bool isMy, bool isAll) {
    if (isMy && isAll) {
        if (Shared::Game().isHaveLeaderboardV3 && place > kOnlineTop) return "1000+";
        if (!Shared::Game().isHaveLeaderboardV3 && place > kOfflineTop) return "51+";
    }
    return std::to_string(place);
}

}  // namespace

// --- One row

void FakeLeaderboardCellView::Awake() {
    if (m_imgGift) {
        m_imgGift->onClick.Add(*this, [this] {
            // The reward is read at the click, not captured, so a reused cell shows the gift of
            // the row it holds now.
            if (reward && Host(*this)) Host(*this)->ShowGiftDetail(m_imgGift->node().Position(), *reward);
        });
    }
    if (m_btnEditname) {
        m_btnEditname->onClick.Add(*this, [this] {
            if (ILeaderboardPopupHost* host = Host(*this)) host->ShowNameEdit();
        });
    }
}

// With checkNull, null data hides the whole cell; without it, null leaves the name, score and
// place as they were. Cells are reused for other rows, so each optional picture has to be switched
// off as well as on here.
void FakeLeaderboardCellView::LoadData(const FakeLeaderboardUserData* data, bool checkNull, bool isMy, bool isAll,
                                       bool isWinStrak) {
    if (m_imgAvatar && data) m_imgAvatar->sprite = Sprite(Controller().AvatarOf(data->avatar));
    if (m_imgFrame) {
        // Only the player chooses a frame.
        const std::string& frame = isMy ? Controller().FrameOf(Controller().PlayerFrame()) : std::string();
        m_imgFrame->node().SetActive(!frame.empty());
        if (!frame.empty()) m_imgFrame->sprite = Sprite(frame);
    }
    m_imgPanel->sprite = Sprite(MainPanel(isMy));
    m_imgRank->sprite = Sprite(RankPlate(isMy));
    if (checkNull) {
        node().SetActive(data != nullptr);
        if (!data) return;
    }
    if (!data) return;
    Data = *data;
    m_txtName->text = data->name;
    // isBestLevel wins when both flags are set, and the icon below follows the same order, so
    // number and icon agree.
    m_txtScore->text = std::to_string(isBestLevel ? data->bestLevel : isWinStrak ? data->winStreak : data->star);
    m_txtName->color = isMy ? m_colorMy : m_colorOther;
    const int place = useTopIndex ? data->indexTop : data->index;
    // A streak wears its badge in place of the score's icon.
    const bool hasStreakBadge = isWinStrak && m_imgWinStreak;
    if (m_imgScoreIcon) {
        m_imgScoreIcon->sprite = Sprite(isBestLevel ? "lb_level" : isWinStrak ? "flame" : "trophy");
        m_imgScoreIcon->node().SetActive(!hasStreakBadge);
    }
    if (m_imgWinStreak) {
        m_imgWinStreak->node().SetActive(hasStreakBadge);
        if (hasStreakBadge)
            m_imgWinStreak->sprite = Shared::Config().winStreakConfig->GetSpriteByIndex(data->winStreak, true);
    }
    RowPlace{m_panelRankTop, m_panelRankNormal, m_imgRankTop, m_imgRank, m_txtPosition}.Show(
        place, PlaceText(place, isMy, isAll), isMy, *this);
    // Must come after the plain panel and the name's colour are set above, because places 1 to 3
    // overwrite both.
    if (const std::string* panel = OfTop(m_sprFrameRankTops, place)) {
        m_imgPanel->sprite = Sprite(*panel);
        // A medal's panel is light, whoever holds the place.
        m_txtName->color = m_colorOther;
    }
    if (m_imgScore) {
        const std::string* frame = OfTop(m_sprFrameScores, place);
        m_imgScore->sprite = Sprite(frame ? *frame : isMy ? kScoreFramePlayer : kScoreFrameOther);
    }

    const LeaderboardReward* found = Controller().dataConfig().GetRewardByRank(place);
    // A place with no reward clears the one left by the cell's previous row, which the click
    // handler would otherwise still open.
    reward = found ? std::optional(*found) : std::nullopt;
    // The chest is for rows showing plain stars by `index`; a row on another kind of board keeps
    // its reward in the field but hides the gift.
    const bool hasGift = reward && reward->gold > 0 && !isBestLevel && !isWinStrak && !useTopIndex;
    if (hasGift) {
        m_imgGift->node().Get<Image>().sprite =
            Sprite(Controller().dataConfig().ChestOf(Controller().dataConfig().m_chestCloseReward, reward->index));
    }
    ActiveGiftView(hasGift);
    if (m_btnEditname) m_btnEditname->node().SetActive(isMy && m_IsEditAllowed && !Shared::Game().isHaveLeaderboardV3);
}

// The flag is kept because LoadData sets the button again from it, so a caller that wants the
// button must call this before LoadData. The flag starts false, which leaves the button hidden on
// loaded rows until this is called.
void FakeLeaderboardCellView::ActiveEditBtn(bool isActive) {
    m_IsEditAllowed = isActive;
    if (m_btnEditname) m_btnEditname->node().SetActive(isActive && !Shared::Game().isHaveLeaderboardV3);
}

void FakeLeaderboardCellView::ActiveGiftView(bool isActive) {
    if (m_imgGift) m_imgGift->node().SetActive(isActive);
}

// Clears the handler added in Awake, so the click runs the given action in place of the host's
// name editor.
void FakeLeaderboardCellView::SetEventOnClickEdit(Action onClickEvent) {
    if (!m_btnEditname) return;
    m_btnEditname->onClick.Clear();
    m_btnEditname->onClick.Add(*this, std::move(onClickEvent));
}

// Place 1 maps to element 0. Place 0, place 4 or a list too short for the place gives null, which
// callers take as "no medal". The pointer leads into the vector, so it holds only while the vector
// is left unchanged.
const std::string* RowLook::OfTop(const std::vector<std::string>& pictures, int place) {
    if (place < 1 || place > kTopPlaces || place > static_cast<int>(pictures.size())) return nullptr;
    return &pictures[static_cast<std::size_t>(place - 1)];
}

void RowPlace::Show(int place, const std::string& text, bool isMy, const RowLook& look) const {
    number->text = text;
    number->color = isMy ? look.m_colorMyIndex : look.m_colorOtherIndex;
    const std::string* medal = RowLook::OfTop(look.m_sprRankTops, place);
    // Exactly one of the two panels is active after each call, so a cell that held a medal returns
    // to the plain number when reused.
    top->SetActive(medal != nullptr);
    normal->SetActive(medal == nullptr);
    if (medal) badge->sprite = Sprite(*medal);
}

// --- A board

void LeaderboardBoardPanel::Awake() {
    if (m_btnMy) m_btnMy->onClick.Add(*this, [this] { ScrollToPlayerPosition(); });
}

// Offline, place 50 is not pinned and place 51 is; with isHaveLeaderboardV3 the player's row is
// pinned at every place.
bool LeaderboardBoardPanel::IsPinned(const FakeLeaderboardUserData& mine) const {
    return Game().isHaveLeaderboardV3 || mine.indexTop > kOfflineTop;
}

// May be called again to refresh: it replaces the rows and the delegate together. The delegate's
// callbacks read m_datas by index while the count is fixed here, so the vector must not change
// size without another Init.
void LeaderboardBoardPanel::Init() {
    m_datas = Rows();
    m_listScrollerDelegate = std::make_shared<ExtendScrollerDelegate<FakeLeaderboardCellView>>();
    const int count = static_cast<int>(m_datas.size());
    m_listScrollerDelegate->Init(
        [this, count](ListView&, int k) {
            // The list counts from the top and m_datas from the bottom: with 50 rows, k = 0 reads
            // element 49. The range test comes first, so a k outside the rows never reaches the
            // vector.
            const bool isMine = k >= 0 && k < count && m_datas[count - 1 - k].isMyUser;
            // The condition covers both tests: the top three and the player's row get 5 more, 155
            // for the default size of 150.
            return k < kTopPlaces || isMine ? cellSize + 5 : cellSize;
        },
        count, m_cellTemplate, [this](FakeLeaderboardCellView& cell, int k) { OnSetDataEvent(cell, k); });
    m_listScroller->SetSource(m_listScrollerDelegate);
    m_listScroller->ReloadData();
    LoadPinnedRow();
    AfterInit();
    Rebuild();
}

void LeaderboardBoardPanel::LoadPinnedRow() {
    if (!m_cellMy) return;
    // Comes before LoadData below, which reads the flag this sets.
    m_cellMy->ActiveEditBtn(true);
    const int at = PlayerPosition();
    FakeLeaderboardUserData mine;
    if (at >= 0) {
        mine = m_datas[static_cast<std::size_t>(at)];
    } else {
        // A player below the last row shown is not in the list: the pinned row shows the player's own row, at the
        // first place past it.
        const auto& save = Controller().dataSave;
        if (!save || !save->userData) {
            m_panelMy->SetActive(false);
            return;
        }
        mine = *save->userData;
        mine.isMyUser = true;
        // One past the longer of the list and the offline top: 30 or 50 rows both give 51, and 200
        // rows give 201. The online case below then replaces it with 1001.
        mine.indexTop = mine.index = std::max(static_cast<int>(m_datas.size()), kOfflineTop) + 1;
        if (Game().isHaveLeaderboardV3) mine.indexTop = mine.index = kOnlineTop + 1;
    }
    m_cellMy->LoadData(&mine, false, true, IsAllBoard(), IsWinStreakBoard());
    m_panelMy->SetActive(IsPinned(mine));
}

// Returns an index into m_datas, not a place: with 50 rows, first place is 49. The search runs
// from the best place down.
int LeaderboardBoardPanel::PlayerPosition() const {
    for (int i = static_cast<int>(m_datas.size()) - 1; i >= 0; --i) {
        if (m_datas[static_cast<std::size_t>(i)].isMyUser) return i;
    }
    return -1;
}

void LeaderboardBoardPanel::OnSetDataEvent(FakeLeaderboardCellView& cellView, int dataIndex) {
    const int count = static_cast<int>(m_datas.size());
    const FakeLeaderboardUserData& row = m_datas.at(static_cast<std::size_t>(count - 1 - dataIndex));
    cellView.LoadData(&row, true, row.isMyUser, IsAllBoard(), IsWinStreakBoard());
}

void LeaderboardBoardPanel::ScrollToPlayerPosition() {
    if (!node().ActiveInHierarchy()) return;
    const int count = static_cast<int>(m_datas.size());
    const int at = PlayerPosition();
    // Turns the vector index into a list index, then leaves rows above it. With 50 rows and the
    // player at element 19, the row is 50 - 19 - 1 = 30 and the jump goes to 24. A player in third
    // place gives 2 - 6 = -4, clamped to 0. The upper bound is kept at 0 or more because
    // std::clamp needs its bounds in order, even for an empty list.
    const int target = at < 0 ? 44 : count - at - 1 - RowsAbove();
    m_listScroller->JumpTo(std::clamp(target, 0, std::max(count - 1, 0)), 0, 0, 0.5f);
}

// Reloads once more after 0.05, three frames at 60 a second, and passes the current offset so the
// list stays where it was scrolled.
void LeaderboardBoardPanel::Rebuild() {
    tween::Delay(*this, kLayoutFrames, [this] { m_listScroller->ReloadData(m_listScroller->NormalizedOffset()); });
}

std::vector<FakeLeaderboardUserData> PanelFakeLeaderboardAllUser::Rows() {
    return Controller().GetTopPLayersContainPlayer(isLocalBoard);
}

std::vector<FakeLeaderboardUserData> FakeLeaderboardUserWinstreak::Rows() {
    return Controller().GetTopWinStreakPLayersContainPlayer(isLocalBoard);
}

// --- The weekly board

void PanelFakeLeaderboardWeeklyUser::Awake() {
    // The base call wires the button that scrolls to the player; without it that button would do
    // nothing on this board.
    LeaderboardBoardPanel::Awake();
    if (!m_btnGiftMonth) return;
    m_btnGiftMonth->onClick.Add(*this, [this] {
        // Rank 0 is no row's place; the settings use it for the monthly reward.
        const LeaderboardReward* monthly = Controller().dataConfig().GetRewardByRank(0);
        if (monthly && Host(*this)) Host(*this)->ShowGiftDetail(m_btnGiftMonth->node().Position(), *monthly);
    });
}

std::vector<FakeLeaderboardUserData> PanelFakeLeaderboardWeeklyUser::Rows() {
    std::vector<FakeLeaderboardUserData> rows;
    if (auto view = Controller().dataSave->PlayersWeeklyContainPlayer()) {
        for (const FakeLeaderboardUserData* row : *view) rows.push_back(*row);
    }
    return rows;
}

// Uses the season's place, `index`, where the base rule uses `indexTop`: place 7 is not pinned and
// place 8 is.
bool PanelFakeLeaderboardWeeklyUser::IsPinned(const FakeLeaderboardUserData& mine) const {
    return mine.index > 7;
}

void PanelFakeLeaderboardWeeklyUser::AfterInit() {
    const DateTime now = Time::Now();
    m_txtEventName->text = FakeLeaderboardExtenstion::StringMonth(now) + " Event";
    const EventPictures& pictures = Controller().dataConfig().GetEventPictures(now.Month());
    FakeLeaderboardDataSave& save = *Controller().dataSave;
    // Days 1 to 7 give 0 and day 8 gives 1. Days 29 to 31 give 4, so with four pictures each one
    // then counts as past.
    const int week = (now.Day() - 1) / 7;
    for (int j = 0; j < static_cast<int>(m_imgEvents.size()); ++j) {
        EventPicture& picture = *m_imgEvents[static_cast<std::size_t>(j)];
        if (j < static_cast<int>(pictures.pics.size())) picture.imgMainPicture->sprite = Sprite(pictures.pics[j]);
        picture.SetPass(save.PictureIsClaimed(now.Month(), now.Year(), j + 1));
        picture.SetTextWeek("WEEK " + std::to_string(j + 1));
        // Negative is a past week, 0 the present one and positive one to come. SetPass and
        // SetStatus both repaint from the shared fields, so the second call settles the colour.
        picture.SetStatus(j - week);
    }
}

// --- A weekly picture

void EventPicture::SetPass(bool isPass) {
    imgTick->sprite = Sprite(isPass ? sprImgPass : sprImgFail);
    colorEffect.isOn = !isPass;
    ApplyColorEffect();
}

// Two title texts share one wording: txtTitle serves past and present weeks, txtTitle2 those to
// come. The tick or cross chosen by SetPass appears for past weeks alone.
void EventPicture::SetStatus(int status) {
    m_status = status;
    txtTitle->color = status <= 0 ? colorStart : Color::White();
    txtTime->node().SetActive(status == 0);
    txtTitle->node().SetActive(status <= 0);
    txtTitle2->node().SetActive(status > 0);
    imgTick->node().SetActive(status < 0);
    // Weeks to come are faded out.
    colorEffect.factor = status > 0 ? 0.7f : 0;
    ApplyColorEffect();
}

void EventPicture::ApplyColorEffect() {
    // This week's picture is still to be won, and shows in full.
    const bool isGreyed = colorEffect.isOn && m_status != 0;
    // A week to come has factor 0.7 and so alpha 0.3; a past week not won has factor 0 and is
    // dimmed at full alpha.
    imgMainPicture->color = isGreyed ? theme::Dimmed.WithAlpha(1 - colorEffect.factor) : Color::White();
}

void EventPicture::SetTextWeek(const std::string& txt) {
    txtTitle->text = txtTitle2->text = txt;
}

// A week index of 1 gives day 8. Index 4 gives day 29, which a 28-day February lacks, and index 5
// gives day 36, which no month has; both fall back to the first of the next month, and December
// rolls into the next year.
DateTime EventPicture::WeekEnd(DateTime now) {
    const int day = FakeLeaderboardExtenstion::WeekIndex(now) * 7 + 1;
    if (day <= DateTime::DaysInMonth(now.Year(), now.Month())) return DateTime(now.Year(), now.Month(), day);
    return now.Month() == 12 ? DateTime(now.Year() + 1, 1, 1) : DateTime(now.Year(), now.Month() + 1, 1);
}

void EventPicture::Update() {
    if (m_status != 0) return;
    const DateTime now = Time::Now();
    txtTime->text = FakeLeaderboardExtenstion::StringToDeadline(now, WeekEnd(now));
}

}  // namespace Qelv::FakeLeaderboard
