/*
 * Runs a good-sort level from its build to its win or loss. Starting a day looks up its level,
 * lays out shelves with matching items, takes one item away, shuffles the rest and then fits the
 * camera. From then on two things can end play: Update counts the clock down, and the checks on
 * shelves and moves declare a win or a stuck board. The shelf list holds the grid first and the
 * special shelf last, and the grid count marks the border between them. A loss locks the board and
 * opens an offer, from which the two resume methods lead back into play; a win is final.
 */
#include "modes/colour_sort/board/good_sort_group.h"

#include <cmath>

#include "core/config/good_sort_config.h"
#include "core/core.h"
#include "core/player/player_secret_daily_challenge.h"
#include "core/random/random_utils.h"
#include "core/scene/template_helper.h"
#include "features/daily_challenge/chosen_day.h"
#include "features/daily_challenge/daily_challenge_controller.h"
#include "modes/colour_sort/board/good_sort_pieces.h"
#include "modes/colour_sort/screens/screen_in_game_good_sort.h"
#include "modes/goods_sort/offers/popup_out_of_slots.h"
#include "modes/goods_sort/offers/popup_out_of_time.h"
#include "services/hub/services_controller.h"
#include "tracking/daily_events.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"

namespace Qelv {
namespace {

const GoodSortConfig& Settings() {
    return *Shared::Config().goodSortConfig;
}

ScreenInGameGoodSort* InGame() {
    return Pool::Find<ScreenInGameGoodSort>();
}

// Fractions are cut and negative times show as zero: 125.9 gives 02:05. Minutes run past 59, so
// 3725 gives 62:05.
std::string ClockText(float seconds) {
    const int whole = std::max(0, TruncateToInt(seconds));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace

GoodSortGroup& GoodSortBoard() {
    return Shared::GoodSortGroup();
}

void GoodSortGroup::LocateGroup() {
    Pool::Set(this);
    Shared::AddLevel(*this);
}

void GoodSortGroup::Awake() {
    // Kept once, because SetupCamera overwrites the camera's size and works out each level from
    // this value; otherwise the zoom would build up from level to level.
    if (mainCamera) _originalCameraSize = mainCamera->orthographicSize;
}

// --- Starting

void GoodSortGroup::SetNewLevel(int day) {
    SetNewLevel(ChosenDay::Current().choosingMonth, day);
}

void GoodSortGroup::SetNewLevel(int month, int day) {
    PlayerSecret& player = Shared::PlayerData();
    // The day of the first game is stored with the player, so that date goes on giving the first
    // level when it is played again, in place of its calendar one.
    if (player.IsFirstTimePlayGoodSort()) {
        const DateTime today = Time::Now();
        player.fixedGoodSortMonth = today.Month();
        player.fixedGoodSortDay = today.Day();
    }
    const GoodSortLevelConfig& levels = Settings().levelConfig;
    const bool isFirstDay = month == player.fixedGoodSortMonth && day == player.fixedGoodSortDay;
    const GoodSortLevelModel* level = isFirstDay ? &levels.firstLevel : levels.GetDailyLevel(month, day);
    // The lookup comes before any of the board's own state is touched, so a day with no level
    // leaves the board as it was.
    if (!level) {
        Log::Error("Level not found");
        return;
    }
    GameState = GoodSortGameState::Playing;
    player.goodSortAddTime = 1;
    _freezeCounter = 0;
    m_isWon = m_isOver = false;
    node().SetActive(true);
    _timeTrack = _timeInGameTrack = 0;
    GenerateLevel(*level);
    SetupCamera(*level);
    CheckCompleteAll(true);
    // The extra second makes up for ClockText cutting fractions. A level of 60 starts at 61, reads
    // 01:00 once the first frame is taken off, and is lost only after 00:00 has stood for a
    // second.
    _counter = level->time + 1;
    if (ScreenInGameGoodSort* screen = InGame()) screen->UpdateState();
    ShowTimeHeader();
}

void GoodSortGroup::ResetState() {
    GameState = GoodSortGameState::Playing;
    Shared::PlayerData().goodSortAddTime = 1;
    _freezeCounter = 0;
    _timeTrack = _timeInGameTrack = 0;
}

int GoodSortGroup::ColourCount(const GoodSortLevelModel& level) const {
    // A level that names no colour count uses the whole palette.
    return level.color > 0 ? level.color : Settings().PaletteSize();
}

// Gives the centre of the top left cell, with the grid centred on offset. With the default
// spacing, 8 rows of 7 start at x = -1.38 * 6 / 2 = -4.14 and y = 1 + 1.87 * 7 / 2 = 7.545.
Vec3 GoodSortGroup::CalculateStartPos(int row, int col) const {
    return {offset.x - space.x * static_cast<float>(col - 1) / 2, offset.y + space.y * static_cast<float>(row - 1) / 2,
            0};
}

// Shelf and item are added as a pair with the same id, so until the shuffle the same index in both
// lists means the same cell. CreateEmptyShelf relies on that.
GoodSortShelf& GoodSortGroup::AddShelf(int id, Vec3 position) {
    auto& shelf = TemplateHelper::Clone<GoodSortShelf>(Settings().shelfTemplate, shelvesParent);
    shelf.node().SetLocalPosition(position);
    shelf.Init(id);
    shelf.SetItem(nullptr);
    _shelves.emplace_back(shelf);
    auto& item = TemplateHelper::Clone<GoodSortItem>(Settings().itemTemplate, shelvesParent);
    item.node().SetLocalPosition({position.x, position.y, GoodSortItem::kRestDepth});
    item.Init(id);
    _items.emplace_back(item);
    shelf.SetItem(&item);
    return shelf;
}

void GoodSortGroup::GenerateLevel(const GoodSortLevelModel& level) {
    for (Node& child : shelvesParent->Children()) TemplateHelper::Destroy(Ref<Node>(child));
    _shelves.clear();
    _items.clear();
    HoldingItem = nullptr;
    _gridShelves = 0;
    const int colours = ColourCount(level);
    if (colours <= 0 || level.col <= 0) return;

    const int total = level.TotalShelves();
    // Spreads the colours evenly, the first ones taking the remainder: 20 shelves in 6 colours
    // give 4, 4, 3, 3, 3, 3. The sum is the shelf total, which has to match the number of non-zero
    // cells for the loop below to find a colour for each.
    std::vector<int> quota(static_cast<std::size_t>(colours), total / colours);
    for (int i = 0; i < total % colours; ++i) ++quota[static_cast<std::size_t>(i)];
    const Vec3 start = CalculateStartPos(level.row, level.col);
    for (int cell = 0; cell < static_cast<int>(level.shelves.size()); ++cell) {
        if (level.shelves[static_cast<std::size_t>(cell)] == 0) continue;
        // Cells run row by row from the top: with 7 columns, cell 16 is row 2, column 2, both
        // counted from zero.
        const int r = cell / level.col, c = cell % level.col;
        int index = Random::Range(0, colours);
        // When the drawn colour is used up, the first one with some left takes its place.
        if (quota[static_cast<std::size_t>(index)] == 0) {
            index = static_cast<int>(std::ranges::find_if(quota, [](int left) { return left > 0; }) - quota.begin());
        }
        --quota[static_cast<std::size_t>(index)];
        const GoodSortItemConfig* colour = Settings().GetItemConfig(index);
        AddShelf(colour ? colour->id : index,
                 start + Vec3{space.x * static_cast<float>(c), -space.y * static_cast<float>(r), 0});
    }
    // Counted before the special shelf joins the list, so loops up to this number stay on the
    // grid. The empty shelf has to be made before the shuffle, which deals the gap out along with
    // the items.
    _gridShelves = static_cast<int>(_shelves.size());
    CreateEmptyShelf(colours);
    ShuffleItems(level.wrongPercent);
    SetupSpecialShelf(level.row, level.col);
}

// Takes one item away to make the gap the player moves through. It runs while each shelf still
// holds its own item, so Item can be read without a check.
void GoodSortGroup::CreateEmptyShelf(int colours) {
    if (_shelves.empty()) return;
    std::size_t emptied = 0;
    const auto firstOfColourZero =
        std::ranges::find_if(_shelves, [](const Ref<GoodSortShelf>& shelf) { return shelf->Item->Id == 0; });
    // With an uneven split the item with id 0 goes, as the first colour got an extra one: 4, 4, 3,
    // 3, 3, 3 becomes 3, 4, 3, 3, 3, 3. With an even split, or no such item, any shelf may lose
    // its item.
    if (_gridShelves % colours == 0 || firstOfColourZero == _shelves.end()) {
        emptied = static_cast<std::size_t>(Random::Range(0, _gridShelves));
    } else {
        emptied = static_cast<std::size_t>(firstOfColourZero - _shelves.begin());
    }
    TemplateHelper::Destroy(_items[emptied]->node());
    // The entry is nulled and not erased, so the item list stays as long as the grid and the deal
    // in ShuffleItems has one entry for each shelf.
    _items[emptied] = nullptr;
    _shelves[emptied]->SetItem(nullptr);
}

// --- The shuffle

void GoodSortGroup::ShuffleItems(float wrongPercent) {
    if (wrongPercent == 0) return;
    // The value is used as a fraction of items to be out of place: 0.75 with 34 items leaves 8.5
    // at home, which rounds to 8. A value of 0 has already returned above, with every item at
    // home.
    const float share = (1.0f - wrongPercent) * static_cast<float>(ItemsCount());
    // Halves go to the even neighbour.
    const int target = static_cast<int>(std::nearbyint(share));
    RandomUtils::Shuffle(_items, 1);
    for (int k = 0; k < _gridShelves; ++k) {
        GoodSortShelf& shelf = *_shelves[static_cast<std::size_t>(k)];
        shelf.SetItem(_items[static_cast<std::size_t>(k)].Get());
        shelf.SetItemPositionInShelf();
    }
    // The deal may put items home by chance. These are moved off first, because the repair after
    // it can only add right shelves, never take one away.
    BreakCorrectShelves();
    if (GetCorrectShelfCount() < target) RepairToTarget(target);
    // However the deal fell, a board that isn't won from the start leaves the player a move.
    if (GetCorrectShelfCount() < ShelvesCount()) MakeAMove();
}

// Swaps each right shelf's item with a shelf where neither item ends up at home. A red item on red
// may trade with a blue shelf holding green, but not with a blue one holding red, which would come
// home by the swap. With no such partner the shelf stays right.
void GoodSortGroup::BreakCorrectShelves() {
    const auto swap = [](GoodSortShelf& a, GoodSortShelf& b) {
        GoodSortItem* moving = a.Item.Get();
        a.SetItem(b.Item.Get());
        b.SetItem(moving);
        a.SetItemPositionInShelf();
        b.SetItemPositionInShelf();
    };
    for (int i = 0; i < _gridShelves; ++i) {
        GoodSortShelf& shelf = *_shelves[static_cast<std::size_t>(i)];
        if (!shelf.CheckCorrect()) continue;
        const int colour = shelf.Item->Id;
        for (int j = _gridShelves - 1; j >= 0; --j) {
            GoodSortShelf& other = *_shelves[static_cast<std::size_t>(j)];
            const bool isTaker =
                other.IsEmpty() ? other.Id != colour : other.Id != colour && other.Item->Id != shelf.Id;
            if (!isTaker) continue;
            swap(shelf, other);
            break;
        }
    }
}

GoodSortShelf* GoodSortGroup::EmptyGridShelf() const {
    for (int i = 0; i < _gridShelves; ++i) {
        if (_shelves[static_cast<std::size_t>(i)]->IsEmpty()) return _shelves[static_cast<std::size_t>(i)].Get();
    }
    return nullptr;
}

// Draws shelves at random and moves a stray item home when the empty shelf has its colour. The gap
// then moves to the shelf it left, so the next fit is for another colour. A draw that doesn't fit
// changes nothing and the loop draws again.
void GoodSortGroup::RepairToTarget(int target) {
    int count = GetCorrectShelfCount();
    while (count < target) {
        if (!EmptyGridShelf()) return;
        // With no item out of place of the empty shelf's colour no draw could ever fit it: one item moves over first.
        if (!HasMove() && !MakeAMove()) return;
        const int s = Random::Range(0, _gridShelves);
        GoodSortShelf& source = *_shelves[static_cast<std::size_t>(s)];
        if (source.IsEmpty() || source.CheckCorrect()) continue;
        bool isMoved = false;
        for (int t = s + 1; t < _gridShelves && !isMoved; ++t)
            isMoved = CheckToSwap(source, *_shelves[static_cast<std::size_t>(t)]);
        for (int t = s - 1; t >= 0 && !isMoved; --t)
            isMoved = CheckToSwap(source, *_shelves[static_cast<std::size_t>(t)]);
        // No recount is needed: the source was wrong and the target empty, so each move adds
        // exactly one right shelf.
        if (isMoved) ++count;
    }
}

bool GoodSortGroup::CheckToSwap(GoodSortShelf& source, GoodSortShelf& target) {
    if (!target.IsEmpty() || !source.Item || target.Id != source.Item->Id) return false;
    target.SetItem(source.Item.Get());
    target.SetItemPositionInShelf();
    source.SetItem(nullptr);
    return true;
}

// Also returns true when there is nothing to do; false means that no item could be moved to open a
// fit.
bool GoodSortGroup::MakeAMove() {
    GoodSortShelf* empty = EmptyGridShelf();
    if (!empty || HasMove()) return true;
    const auto isOutOfPlace = [](const Ref<GoodSortShelf>& shelf) {
        return !shelf->IsEmpty() && !shelf->CheckCorrect();
    };
    // An item taken from a shelf whose colour another stray item wears leaves a fit behind it.
    for (int i = 0; i < _gridShelves; ++i) {
        GoodSortShelf& source = *_shelves[static_cast<std::size_t>(i)];
        if (!isOutOfPlace(_shelves[static_cast<std::size_t>(i)])) continue;
        const bool leavesAFit = std::ranges::any_of(_shelves, [&](const Ref<GoodSortShelf>& shelf) {
            return shelf.Get() != &source && isOutOfPlace(shelf) && shelf->Item->Id == source.Id;
        });
        if (!leavesAFit) continue;
        // Say blue is empty, red holds green and yellow holds red. Green goes to blue, which
        // leaves red empty for the red item. No shelf becomes right by this, so the count in
        // RepairToTarget still holds.
        empty->SetItem(source.Item.Get());
        empty->SetItemPositionInShelf();
        source.SetItem(nullptr);
        return true;
    }
    return false;
}

void GoodSortGroup::SetupSpecialShelf(int row, int col) {
    if (!specialShelf) return;
    specialShelf->SetItem(nullptr);
    specialShelf->node().SetPosition(
        {space.x * static_cast<float>(col - 1) / 2, offset.y - space.y * static_cast<float>(row - 1) / 2, 0});
    // Added behind the grid, so a search for the first empty shelf meets the grid's gap before
    // this one.
    _shelves.emplace_back(*specialShelf);
    specialShelf->Init(-1);
}

// Grids below the normal size in both directions keep the original view. Larger ones zoom out by
// the tighter direction: 8 columns by 8 rows against 7 by 8 gives a factor of 8 / 7.
void GoodSortGroup::SetupCamera(const GoodSortLevelModel& level) {
    if (!mainCamera) return;
    float size = _originalCameraSize;
    if (level.row >= normalizeSize.y || level.col >= normalizeSize.x) {
        size = std::max(_originalCameraSize * static_cast<float>(level.col) / static_cast<float>(normalizeSize.x),
                        _originalCameraSize * static_cast<float>(level.row) / static_cast<float>(normalizeSize.y));
    }
    const Vec2 screen = Screen::Size();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
    const float reference = static_cast<float>(referenceSize.x) / static_cast<float>(referenceSize.y);
    // An orthographic size measures height, so a narrower screen would cut off the sides. At 1080
    // by 2400 the aspect is 0.45 against 0.4615, and the size grows by about 1.026 to keep the
    // width.
    if (aspect < reference) size *= reference / aspect;
    mainCamera->orthographicSize = size;
}

// --- Counting

int GoodSortGroup::ShelvesCount() const {
    // Counts only shelves that hold an item, so the empty ones don't stand in the way of a
    // complete board.
    return static_cast<int>(
        std::ranges::count_if(_shelves, [](const Ref<GoodSortShelf>& shelf) { return !shelf->IsEmpty(); }));
}

int GoodSortGroup::ItemsCount() const {
    return static_cast<int>(std::ranges::count_if(_items, [](const Ref<GoodSortItem>& item) { return bool(item); }));
}

int GoodSortGroup::GetCorrectShelfCount() const {
    return static_cast<int>(
        std::ranges::count_if(_shelves, [](const Ref<GoodSortShelf>& shelf) { return shelf->CheckCorrect(); }));
}

float GoodSortGroup::CompletePercentage() const {
    const int shelves = ShelvesCount();
    return shelves == 0 ? 0 : static_cast<float>(GetCorrectShelfCount()) / static_cast<float>(shelves);
}

int GoodSortGroup::ShelvesUnlocked() const {
    return specialShelf && specialShelf->IsUnlock ? 1 : 0;
}

int GoodSortGroup::TrackingId() const {
    const ChosenDay& day = ChosenDay::Current();
    // Odd and even months get separate ranges: 15 March is 115 and 15 April is 215. The numbers
    // repeat every two months, so 15 January is 115 as well.
    return day.choosingDay + (day.choosingMonth % 2 == 1 ? 100 : 200);
}

// An open special shelf counts as a move whatever the items are. Otherwise only the first empty
// shelf is looked at, and an item already at home doesn't count as a fit for it.
bool GoodSortGroup::HasMove() const {
    if (specialShelf && specialShelf->IsUnlock) return true;
    const auto empty = std::ranges::find_if(_shelves, [](const Ref<GoodSortShelf>& shelf) { return shelf->IsEmpty(); });
    if (empty == _shelves.end()) return false;
    const int colour = (*empty)->Id;
    return std::ranges::any_of(_shelves, [colour](const Ref<GoodSortShelf>& shelf) {
        return !shelf->IsEmpty() && !shelf->CheckCorrect() && shelf->Item->Id == colour;
    });
}

bool GoodSortGroup::CheckCompleteAll(bool isInit) {
    const int correct = GetCorrectShelfCount();
    const int total = ShelvesCount();
    if (ScreenInGameGoodSort* screen = InGame()) screen->SetProgress(correct, total, isInit);
    if (correct != total) return false;
    OnGameWin();
    return true;
}

void GoodSortGroup::CheckOutOfMove() {
    if (!HasMove()) OnGameOver(GoodSortLoseType::OutOfSlot);
}

// --- The clock

void GoodSortGroup::Update() {
    const float delta = Time::Delta();
    // Added before the state check, so this time includes pauses and freezes, while the in-game
    // time below grows only as the clock runs.
    _timeTrack += delta;
    if (GameState != GoodSortGameState::Playing) return;
    if (_freezeCounter > 0) {
        _freezeCounter -= delta;
        return;
    }
    _counter -= delta;
    _timeInGameTrack += delta;
    if (_counter < 0) {
        // Set back to zero so that a continue adds its time to a clean zero and not to the
        // overshoot of the last frame.
        _counter = 0;
        OnGameOver(GoodSortLoseType::OutOfTime);
        return;
    }
    ShowTimeHeader();
    if (ScreenInGameGoodSort* screen = InGame()) screen->StopFreezeTime();
}

void GoodSortGroup::ShowTimeHeader() {
    PanelHeader& header = Shared::UI().PanelHeader();
    header.UpdateTime(true, ClockText(_counter));
    header.SetTimeFreeze(IsFrozen());
}

void GoodSortGroup::FreezeTime() {
    // The freeze is set, not added to: using it again while frozen starts the full time over.
    _freezeCounter = Settings().helperFreezeTime;
    Shared::UI().PanelHeader().SetTimeFreeze(true);
}

// --- Pausing and going on

void GoodSortGroup::SetGameState(bool isLock) {
    // The item taken away by CreateEmptyShelf is still a null entry here. Locks and state change
    // together, so a paused board can't be dragged on.
    for (const auto& item : _items) {
        if (item) item->SetLock(isLock);
    }
    GameState = isLock ? GoodSortGameState::Pause : GoodSortGameState::Playing;
}

void GoodSortGroup::ResumeGameAddTime() {
    _counter += Settings().addTime;
    // Cleared so that a second loss in the same level can be declared.
    m_isOver = false;
    SetGameState(false);
}

void GoodSortGroup::ResumeGameUnlockShelf() {
    // With the shelf's IsUnlock set, HasMove is true from then on, and only the clock can still
    // lose the level.
    if (specialShelf) specialShelf->UnlockShelf();
    m_isOver = false;
    SetGameState(false);
}

void GoodSortGroup::UpdateButtons() {
    if (ScreenInGameGoodSort* screen = InGame()) screen->UpdateState();
}

// --- Ending

void GoodSortGroup::OnGameOver(GoodSortLoseType loseType) {
    if (m_isOver) return;
    m_isOver = true;
    GameState = GoodSortGameState::Pause;
    // The offer prices itself by why it opened.
    Shared::Game().gameLoseType =
        loseType == GoodSortLoseType::OutOfTime ? GameLoseType::OutOfTime : GameLoseType::OutOfSlot;
    SetGameState(true);
    // An item still in the hand or in flight goes back to its shelf, so none is left hanging under
    // the offer.
    if (HoldingItem && HoldingItem->State != GoodSortItemState::InShelf && HoldingItem->CurrentShelf) {
        HoldingItem->MoveToShelf(*HoldingItem->CurrentShelf);
    }
    auto& popups = *Shared::UI().popups;
    loseType == GoodSortLoseType::OutOfTime ? popups.PopupOutOfTime().Show() : popups.PopupOutOfSlots().Show();
    const ChosenDay& day = ChosenDay::Current();
    const int shelves = ShelvesCount();
    // The percentage is cut to a whole number: 19 of 29 is sent as 65. The lose types 1 and 2 are
    // for losses; a win sends 0.
    Shared::Services().PushEvent(TrackingEvent::DailyChallengeGameOver{
        .challengeId = day.ChallengeId(),
        .result = false,
        .loseType = loseType == GoodSortLoseType::OutOfTime ? 1 : 2,
        .completePercentage = shelves == 0 ? 0 : TruncateToInt(GetCorrectShelfCount() * 100.0 / shelves),
        .time = TruncateToInt(_timeTrack),
        .timeIngame = TruncateToInt(_timeInGameTrack),
        .currentGold = Shared::PlayerData().gold,
        .completedDays = Shared::DataDailyChallenge().GetCountCompletedOfMonth(day.choosingMonth)});
}

void GoodSortGroup::OnGameWin() {
    if (m_isWon) return;
    // Both flags are set, so neither a second win nor a late loss from the clock can follow.
    m_isWon = m_isOver = true;
    const ChosenDay& day = ChosenDay::Current();
    // The day is marked as won before the event below reads the month's completed count.
    Shared::DailyChallenge().SetWonDay(day.choosingMonth, day.choosingDay);
    Shared::Services().PushEvent(TrackingEvent::DailyChallengeGameOver{
        .challengeId = day.ChallengeId(),
        .result = true,
        .loseType = 0,
        .completePercentage = 100,
        .time = TruncateToInt(_timeTrack),
        .timeIngame = TruncateToInt(_timeInGameTrack),
        .currentGold = Shared::PlayerData().gold,
        .completedDays = Shared::DataDailyChallenge().GetCountCompletedOfMonth(day.choosingMonth)});
    ClearHeader();
    SetGameState(true);
    // Raised last, so whoever listens finds the board locked and the header cleared.
    RaiseEvent(EventList::GamePlay::LEVEL_WIN);
}

void GoodSortGroup::OnGameOver(bool /*isWin*/) {
    // A win declared from outside, as by the testers' panel, stops the clock too; the end screen lies over the board.
    m_isOver = true;
    SetGameState(true);
}

// Closes the level without an offer or a tracking event. The over flag goes up first, so no loss
// can be declared on the way out.
void GoodSortGroup::Abandon() {
    m_isOver = true;
    SetGameState(true);
    DisableGroup();
}

void GoodSortGroup::ClearHeader() {
    auto* ui = Pool::Find<UIGroup>();
    // The header is left alone when no UI group is registered, as the board may be switched off
    // without one.
    if (!ui) return;
    PanelHeader& header = ui->PanelHeader();
    header.UpdateLevel(false, "");
    header.UpdateTime(false, "");
    header.SetActiveIngame(false, false);
}

void GoodSortGroup::DisableGroup() {
    node().SetActive(false);
}

void GoodSortGroup::EnableGroup() {
    node().SetActive(true);
}

void GoodSortGroup::OnDisable() {
    // Hooked to the board going off, so DisableGroup, Abandon and a hidden camera all clear the
    // header without doing it themselves.
    ClearHeader();
}

/// Its camera is its own child: the board is in sight exactly while it is on.
void GoodSortGroup::ActiveCamera(bool isActive) {
    isActive ? EnableGroup() : DisableGroup();
}

}  // namespace Qelv
