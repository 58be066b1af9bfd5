/*
 * Plays the weekly board on the win screen: a list with three rows in view and a separate floating
 * row for the player on top. ShowWithTrophyToLand notes whether a trophy is held back, and
 * enabling the panel runs Init, which loads the rows and arms the cup flight. When the cup lands,
 * the row calls LandTrophy on the strip, which takes the recorded stars and finds the new place; a
 * better place then sets off Reload, which replays the climb from the old one. HasShowedAnim,
 * shared by row and strip, keeps the flight to one for each Init.
 */
#include "features/leaderboard/panel_end_game_leaderboard.h"

#include <algorithm>

#include "core/core.h"
#include "features/leaderboard/fake_leaderboard_cell_view.h"
#include "features/leaderboard/fake_leaderboard_controller.h"
#include "ui/kit/kit.h"

namespace Qelv::FakeLeaderboard {
namespace {

constexpr float kCupDelay = 0.75f;
constexpr float kCupFlight = 0.5f;
constexpr float kRowGap = 8;
constexpr int kRowsShown = 3;
constexpr float kHeaderHeight = 96;

FakeLeaderboardController& Controller() {
    return Controllers::Get<FakeLeaderboardController>();
}

/// Names are what players typed: drawn as they are, never read as markup.
const theme::Style kName = theme::Value.Sized(44).Left().Plain();

void BuildEndGameCell(Node& root) {
    auto& cell = root.Add<FakeLeaderboardCellViewEndGame>();
    const kit::Box row(root);
    cell.canvasGroup = root.Add<CanvasGroup>();
    cell.m_imgPanel = row.Picture("lb_row_other", Vec2{100, 100}).Fill({4, 2, 4, 2});
    const RowPlace place = AddRowPlace(root, 80, 120, 46);
    cell.m_panelRankTop = place.top;
    cell.m_imgRankTop = place.badge;
    cell.m_panelRankNormal = place.normal;
    cell.m_imgRank = place.plate;
    cell.m_txtPosition = place.number;
    cell.m_txtName = row.Label("", kName).Size(380, 70).At(anchor::Left, {360, 0});
    const auto target = row.Picture("trophy", 68).At(anchor::Right, {-220, 0});
    cell.m_targetCup = target;
    cell.m_txtScore = row.Label("0", theme::Value.Sized(46).Left()).Size(140, 70).At(anchor::Right, {-110, 0});
    // The win's cup starts over the middle of the row and lands on the trophy beside the score.
    const auto cup = row.Picture("trophy", 110).At(anchor::Centre, {-60, 0}).Hidden();
    cup.Add<Canvas>(2);
    cell.m_cupAnim = cup;
}

Template EndGameCellTemplate() {
    return Template("LeaderboardCellEndGame", [](Node& root) { BuildEndGameCell(root); });
}

}  // namespace

// --- One row

PanelEndGameLeaderboard* FakeLeaderboardCellViewEndGame::Strip() const {
    return node().FindAbove<PanelEndGameLeaderboard>();
}

void FakeLeaderboardCellViewEndGame::LoadData(const FakeLeaderboardUserData* data, bool checkNull, bool isMy,
                                              bool isUpdate) {
    // Taken on the first load alone, before ShowAnim has moved the cup. A later load can come
    // mid-flight, and reading the position then would shift the start of the flights after it.
    if (!m_hasCupRest) {
        m_cupRest = m_cupAnim->LocalPosition();
        m_hasCupRest = true;
    }
    m_cupAnim->SetActive(false);
    m_imgPanel->sprite = Sprite(MainPanel(isMy));
    m_imgRank->sprite = Sprite(RankPlate(isMy));
    if (checkNull) {
        node().SetActive(data != nullptr);
        if (!data) return;
    }
    if (!data) return;
    Data = *data;
    m_txtName->text = data->name;
    m_txtScore->text = std::to_string(data->star);
    m_txtName->color = isMy ? m_colorMy : m_colorOther;
    const int place = useTopIndex ? data->indexTop : data->index;
    RowPlace{m_panelRankTop, m_panelRankNormal, m_imgRankTop, m_imgRank, m_txtPosition}.Show(
        place, std::to_string(place), isMy, *this);
    if (const std::string* panel = OfTop(m_sprFrameRankTops, place)) {
        m_imgPanel->sprite = Sprite(*panel);
        // A medal's panel is light, whoever holds the place.
        m_txtName->color = m_colorOther;
    }

    // The flags tell the player's two rows apart: the list's copy comes with isUpdate false and
    // turns transparent yet keeps its room, while the floating row comes with it true and stays
    // visible.
    canvasGroup->alpha = isMy && !isUpdate ? 0 : 1;
    if (isMy && isUpdate) tween::Delay(*this, kCupDelay, [this] { ShowAnim(); });
}

void FakeLeaderboardCellViewEndGame::ShowAnim() {
    PanelEndGameLeaderboard* strip = Strip();
    // Later calls end here: UpdateMyUserCellView schedules a flight on each load, also from
    // Reload, when the flag is already up.
    if (!strip || strip->HasShowedAnim) return;
    Node& cup = *m_cupAnim;
    cup.SetActive(true);
    m_txtScore->text = std::to_string(Data.star);
    // Read now, because LandTrophy overwrites the place that CurrentRank returns; a climb from 8
    // to 5 is then seen as 5 < 8.
    const int before = strip->CurrentRank();
    tween::KillTarget(cup);
    cup.SetLocalPosition(m_cupRest).SetLocalScale(1);
    tween::Move(cup, m_targetCup->Position(), kCupFlight).SetEase(Ease::InBack).OnComplete([this, strip, before] {
        tween::Punch(m_targetCup, tween::Property::Scale, Vec3(0.35f), 0.5f);
        strip->LandTrophy();
        m_txtScore->text = std::to_string(strip->m_MyUserData.star);
        // The delay belongs to the strip, not to this row, so Init drops a pending climb when it
        // kills the strip's tweens.
        if (strip->CurrentRank() < before) tween::Delay(*strip, 0.25f, [strip, before] { strip->Reload(before); });
        m_cupAnim->SetActive(false);
        m_cupAnim->SetLocalPosition(m_cupRest);
        strip->HasShowedAnim = true;
    });
}

// --- The strip

void PanelEndGameLeaderboard::Awake() {
    m_cellTemplate = EndGameCellTemplate();
}

void PanelEndGameLeaderboard::OnEnable() {
    m_isFirstTime = false;
    Init();
}

void PanelEndGameLeaderboard::ShowWithTrophyToLand(bool hasTrophyToLand) {
    // Set before the panel is switched on, as OnEnable runs Init and LoadRows reads it there. A
    // strip that is already on gets no OnEnable from SetActive, so Init is called directly.
    m_trophiesToLand = hasTrophyToLand ? 1 : 0;
    if (node().ActiveSelf()) return Init();
    node().SetActive(true);
}

void PanelEndGameLeaderboard::LoadRows() {
    const FakeLeaderboardDataSave& save = *Controller().dataSave;
    const int stars = save.userData ? save.userData->star : 0;
    // Holds back the trophy that has yet to land: with 12 stars on record and one to land, the
    // board is built for 11. Once LandTrophy has cleared the counter, the same call gives the full
    // 12.
    m_datas = save.WeeklyViewWithStars(std::max(stars - m_trophiesToLand, 0));
    m_MyUserData = {};
    for (const FakeLeaderboardUserData& row : m_datas) {
        if (row.isMyUser) m_MyUserData = row;
    }
    m_listScrollerDelegate = std::make_shared<ExtendScrollerDelegate<FakeLeaderboardCellViewEndGame>>();
    m_listScrollerDelegate->Init(cellSize, static_cast<int>(m_datas.size()), m_cellTemplate,
                                 [this](FakeLeaderboardCellViewEndGame& cell, int k) { OnSetDataEvent(cell, k); });
    m_listScroller->SetSource(m_listScrollerDelegate);
    m_listScroller->ReloadData();
}

void PanelEndGameLeaderboard::Init() {
    auto* controller = Controllers::Find<FakeLeaderboard::FakeLeaderboardController>();
    if (!controller || !controller->dataSave) return;
    HasShowedAnim = false;
    // Drops scrolls and climbs still pending from an earlier showing, which would otherwise run on
    // the new rows. It has to come before the delay below, which has the same target.
    tween::KillTarget(*this);
    LoadRows();
    UpdateMyUserCellView();
    // Picked up later by LeaderboardHomeButton::UpdateUI, which plays the cup on the home screen
    // and lowers the flag.
    controller->dataSave->isShowClaimHome = true;
    tween::Delay(*this, 0.1f, [this] { ScrollToPlayerPosition(0.1f); });
    m_userCell->node().SetAnchoredPosition(PlaceOfRank(CurrentRank()));
}

void PanelEndGameLeaderboard::UpdateMyUserCellView() {
    // It asks for the cup each time, which flies only once for each showing.
    m_userCell->LoadData(&m_MyUserData, false, true, true);
}

void PanelEndGameLeaderboard::LandTrophy() {
    m_trophiesToLand = 0;
    const auto& save = *Controller().dataSave;
    m_MyUserData.star = save.userData ? save.userData->star : m_MyUserData.star;
    // The place depends on the rivals' stars too, so the view is worked out again with the full
    // count and the player's row looked up in it. m_datas keeps the old standing until Reload.
    const auto view = save.WeeklyViewWithStars(m_MyUserData.star);
    for (const FakeLeaderboardUserData& row : view) {
        if (row.isMyUser) m_MyUserData.index = row.index;
    }
}

void PanelEndGameLeaderboard::OnSetDataEvent(FakeLeaderboardCellViewEndGame& cellView, int dataIndex) {
    const int count = static_cast<int>(m_datas.size());
    // The list runs from first place down while m_datas runs the other way: with 10 rows, list
    // index 0 reads m_datas[9], the leader.
    const FakeLeaderboardUserData& row = m_datas.at(static_cast<std::size_t>(count - 1 - dataIndex));
    cellView.LoadData(&row, true, row.isMyUser, false);
}

void PanelEndGameLeaderboard::ScrollToPlayerPosition(float duration) {
    if (!node().ActiveInHierarchy()) return;
    const int count = static_cast<int>(m_datas.size());
    int target = 0;
    for (int j = 0; j < count; ++j) {
        // The player's list index is count - 1 - j, and the row above has one less. With 10 rows
        // and j = 6 the player is at list index 3 and the target is 2; first place would give -1,
        // which is held at 0.
        if (m_datas[static_cast<std::size_t>(j)].isMyUser) target = std::max(count - j - 2, 0);
    }
    m_listScroller->JumpTo(target, 0, 0, duration);
}

// First place has no row above it and last place none below, so the floating row takes the top or
// bottom slot there; of 50 places, 2 to 49 use the middle.
Vec2 PanelEndGameLeaderboard::PlaceOfRank(int rank) const {
    if (rank <= 1) return m_topPlace;
    if (rank >= static_cast<int>(m_datas.size())) return m_bottomPlace;
    return m_middlePlace;
}

void PanelEndGameLeaderboard::Reload(int beforeIndex) {
    LoadRows();
    // Back where it stood before the trophy, the row above the player's at the top, to scroll on from there.
    m_listScroller->JumpTo(std::max(beforeIndex - 2, 0));
    Node& mine = m_userCell->node();
    tween::KillTarget(mine);
    mine.SetLocalScale(1);
    const int rank = CurrentRank();
    // A quarter second for each place climbed, at most one second in all: three places take 0.75
    // s, ten take 1 s.
    const float duration = std::min((beforeIndex - rank) * 0.25f, 1.0f);
    const bool isAtAnEnd = rank == 1 || rank >= static_cast<int>(m_datas.size());
    tween::Delay(*this, 0.01f, [this, duration, rank, isAtAnEnd] {
        Node& row = m_userCell->node();
        tween::Scale(row, 1.15f, 0.25f).SetEase(Ease::OutBack);
        ScrollToPlayerPosition(duration);
        tween::MoveAnchored(row, PlaceOfRank(rank), 0.5f);
        if (isAtAnEnd) UpdateMyUserCellView();
    });
    // Waits until the scroll is over, then fills the floating row with the new place and shrinks
    // it back. The load starts no second cup, since HasShowedAnim is still up.
    tween::Delay(*this, duration + 0.15f, [this] {
        UpdateMyUserCellView();
        Node& row = m_userCell->node();
        tween::KillTarget(row);
        tween::Scale(row, 1, 0.25f).SetEase(Ease::InBack);
    });
}

void PanelEndGameLeaderboard::Update() {
    if (!textRemainTime) return;
    auto* controller = Controllers::Find<FakeLeaderboard::FakeLeaderboardController>();
    if (!controller || !controller->dataSave) return;
    textRemainTime->text = FakeLeaderboardExtenstion::StringRemain(controller->EndTime() - Time::Now());
}

PanelEndGameLeaderboard& AddPanelEndGameLeaderboard(NodeArg parent, std::string name, float width) {
    constexpr float kRowHeight = 110;
    const float viewHeight = kRowsShown * kRowHeight + (kRowsShown - 1) * kRowGap;
    const auto panel =
        kit::Box(parent).Group(std::move(name), {width, viewHeight + kHeaderHeight + 36}).Backed("panel");
    const auto header = panel.Group("header", {width - 60, kHeaderHeight}).At(anchor::Top, {0, -kHeaderHeight / 2 - 8});
    header.Picture("trophy", 64).At(anchor::Left, {40, 0});
    header.Label("Weekly ranks", theme::Value.Sized(44).Left()).Size(420, 70).At(anchor::Left, {310, 0});
    header.Picture("clock", 52).At(anchor::Right, {-220, 0});
    const auto remain = header.Label("", theme::Value.Sized(40).Left()).Size(180, 60).At(anchor::Right, {-100, 0});

    const auto view =
        panel.Group("m_listScroller", {width - 48, viewHeight}).At(anchor::Bottom, {0, viewHeight / 2 + 20});
    auto& list = view.Add<ListView>();
    list.spacing = kRowGap;
    list.inertia = false;
    // Over the list, so that it takes no drag: the strip only moves by itself.
    view.Picture("white", Vec2{10, 10}).Fill().Tint(Color::White().WithAlpha(0))->Get<Image>().raycastTarget = true;

    Node& mine = view.Group("m_userCell", {width - 48, kRowHeight}).node();
    mine.SetAnchors(anchor::Top, anchor::Top).SetPivot(anchor::Centre);
    BuildEndGameCell(mine);

    auto& strip = panel.Add<PanelEndGameLeaderboard>();
    strip.cellSize = kRowHeight;
    strip.m_listScroller = list;
    strip.m_userCell = mine.Get<FakeLeaderboardCellViewEndGame>();
    strip.textRemainTime = remain;
    // Slot centres are measured down from the top edge, one pitch of 118 apart: -55, -173 and
    // -291. They follow the list's row height and spacing, so a change to either must reach both.
    const float pitch = kRowHeight + kRowGap;
    strip.m_topPlace = {0, -kRowHeight / 2};
    strip.m_middlePlace = {0, -kRowHeight / 2 - pitch};
    strip.m_bottomPlace = {0, -kRowHeight / 2 - 2 * pitch};
    panel->SetActive(false);
    return strip;
}

}  // namespace Qelv::FakeLeaderboard
