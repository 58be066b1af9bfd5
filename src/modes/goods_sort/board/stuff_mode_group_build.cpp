// Building a level: its pictures, its shelves and its clock.

#include <algorithm>
#include <numeric>

#include "core/config/game_theme_config.h"
#include "core/core.h"
#include "core/random/random_utils.h"
#include "core/scene/template_helper.h"
#include "engine/render/sprite_renderer.h"
#include "features/daily_challenge/chosen_day.h"
#include "features/treasure_island/treasure_island_config.h"
#include "features/treasure_island/treasure_island_controller.h"
#include "flow/game_controller.h"
#include "modes/goods_sort/board/board_effects.h"
#include "modes/goods_sort/board/stuff_empty_shelf_group.h"
#include "modes/goods_sort/board/stuff_group_scaler.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/board/stuff_moving_shelf_group.h"
#include "modes/goods_sort/levels/blind_mode_config.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "modes/goods_sort/offers/stakes.h"
#include "modes/goods_sort/screens/popup_blind_level_tut.h"
#include "modes/goods_sort/screens/screen_in_game_stuff_mode.h"
#include "modes/goods_sort/screens/stuff_tutorial.h"
#include "modes/goods_sort/shelves/stuff_container_type2.h"
#include "modes/goods_sort/tracking/goods_sort_events.h"
#include "services/hub/services_controller.h"
#include "shop/segments/user_segment_controller.h"
#include "tracking/level_events.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"

namespace Qelv {
namespace {

using namespace StuffMode;

bool Holds(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

/// The goods of one cell. `cursor` runs through the one list that the normal shelves of an authored level share.
std::vector<int> GoodsOfCell(const StuffLevelData& level, int cell, std::size_t& cursor) {
    // A level with a table by cell uses that table alone and leaves the cursor where it is. A cell
    // missing from the table is logged and gets an empty shelf.
    if (!level.itemsInLayerDatas.empty()) {
        const auto goods = level.itemsInLayerDatas.find(cell);
        if (goods != level.itemsInLayerDatas.end()) return goods->second;
        Log::Error(fmt::format("!levelData.itemsInLayerDatas.ContainsKey(stuffContainerIndedx) {}", cell));
        return {};
    }
    // Each stack shelf gets the same dataShelf list and takes nothing from the shared one.
    if (level.board.at(cell) == CellStack) return level.dataShelf;
    std::vector<int> goods;
    // Takes the next run of entries, three to a layer. With two layers the first normal shelf gets
    // entries 0 to 5 and the next 6 to 11, so cells must be visited in the order the level was
    // authored. A list that is too short makes `at` throw, which BuildGrid catches.
    for (int slot = 0; slot < level.numberLayer * 3; ++slot) goods.push_back(level.layerData.at(cursor++));
    return goods;
}

float RootHeight(const StuffLevelData& level) {
    constexpr float kRaise = 1.5f;
    if (level.row == 4) return 3 + kRaise;
    if (level.row == 3) return 2 + kRaise;
    // Four rows give a height of 4.5 and three rows 3.5. For other counts it depends on the first
    // three cells: if all are 0 and the first row is not to be kept, the root goes to 7 + 1.5 =
    // 8.5, otherwise to 5.33 + 1.5 = 6.83.
    const bool isFirstRowEmpty =
        level.board.size() >= 3 && std::all_of(level.board.begin(), level.board.begin() + 3, std::logical_not{});
    const bool keepsFirstRow =
        (Shared::Game().isNewLevelStuffV5 || Shared::Game().isNewLevelStuffV6) && Shared::PlayerData().levelStuff != 1;
    return (isFirstRowEmpty && !keepsFirstRow ? 7 : StuffModeGroup::POS_ROOT.y) + kRaise;
}

/// Also brings the run's count of wins back within the table.
int TakeIslandSeconds() {
    const std::vector<IslandTimer>& timers = Shared::Config().treasureIslandConfig->islandTimers;
    // Also protects the clamp below, whose upper bound would be -1 for an empty table.
    if (timers.empty()) return 0;
    int& wins = Shared::PlayerData().islandWinCount;
    // `wins` is a reference, so the clamped value is stored in the player's data. With five
    // timers, a count of 7 becomes 4 and the last timer applies again.
    wins = std::clamp(wins, 0, static_cast<int>(timers.size()) - 1);
    Log::Error(fmt::format("Island: Win time: {}.add Time {}", wins, timers[wins].timeAdd));
    return timers[wins].timeAdd;
}

std::shared_ptr<const PopupMidgameSegmentData> MidgameBreakFor(float seconds) {
    if (!Shared::Game().isHavePopupMidegameSegment) return nullptr;
    for (const PopupMidgameSegmentData& row : Shared::Config().userSegmentConfig->PopupMidgameDatas) {
        // Despite their names, minLevel and maxLevel are compared with the level's play time in
        // seconds. Both ends are included and the first matching row wins, so the order of the
        // table matters where ranges overlap.
        if (seconds < static_cast<float>(row.minLevel) || seconds > static_cast<float>(row.maxLevel)) continue;
        Log::Warning("Midgame Popup Data " + ToJson(row));
        return std::make_shared<PopupMidgameSegmentData>(row);
    }
    return nullptr;
}

}  // namespace

void StuffModeGroup::SetNewLevel(int level) {
    // Debug mode swaps the level that is built, but the milestone test below still uses `level`.
    // That index counts from zero, hence the + 1 there.
    CreateGame(Config().stuffModeConfig->GetLevelDataByLevelIndex(debugMode ? levelIndexDebug : level));
    node().SetActive(true);
    Game().isMilestoneLevel =
        PlayerSecret::IsMilestoneRewardLevel(level + 1) && PlayerData().IsMilestoneNotOpen(level + 1);
    // Reset here and not in ResetLevelState, so a direct call of CreateGame keeps the number of
    // continues.
    ContinueCounter = 0;
}

void StuffModeGroup::CreateGame(const StuffLevelData& levelDataInput) {
    Log::Info("Create Game " + ToJson(levelDataInput));
    // Must come before the board is removed, because it puts back the held good and clears effects
    // that may still refer to the old shelves.
    CancelRunningWork();
    // The copy is finished before the old record is let go, so the current level itself may be
    // passed in to rebuild it. Use currentLevel from here on, as the argument may then be gone.
    // BuildCell also writes to this copy, which leaves the caller's record unchanged.
    currentLevel = std::make_shared<StuffLevelData>(levelDataInput);
    ReportLevelStart();
    RemoveBoard();
    ResetLevelState();
    // Pictures come before the grid, since a good's picture is looked up in the lists filled here.
    // Framing follows arranging, which moves the root, and the clock is set before the screen
    // shows it.
    ChoosePictures();
    BuildGrid();
    // The first level skips this and keeps the root at POS_ROOT, where RemoveBoard put it, with no
    // moving, blind or empty shelves.
    if (PlayerData().levelStuff != 0) ArrangeBoard();
    FrameBoard();
    SetUpClock();
    ResetScreen();

    const bool waitsForPopup = Game().isStartLevelPopupCanShow() && Game().gameMode == GameMode::Stuff;
    // While the start popup is awaited the level is built but neither started nor running;
    // StartGameManual sets both flags the other way.
    m_isPauseGame = waitsForPopup;
    m_isStartGame = !waitsForPopup;
    StartTutorials();
    if (Game().isHaveTreasureIsland) TreasureIslandController().UpdateShowHomePopup();
}

void StuffModeGroup::ReportLevelStart() {
    PlayerSecret& player = PlayerData();
    Game().SetTimeStartLevel();
    // levelStuff counts from zero and levelTracking from one. CreateGame calls this on each build,
    // so rebuilding the same level reports a start again.
    player.levelTracking = player.levelStuff + 1;
    Services().PushEvent(TrackingEvent::SSM_StartLevel{});
    Controllers::Get<GameController>().PushPlayLevelEvent();
    if (player.levelStuff < player.bestLevelStuff) Services().PushEvent(TrackingEvent::sagamap_replay{});
}

void StuffModeGroup::RemoveBoard() {
    // The moving group was handed these shelves, so it lets go of them before their nodes are
    // destroyed.
    stuffMovingShelfGroup->Clear();
    objAllContainer->DestroyChildren();
    // ArrangeBoard may have moved the root for the previous level, and the first level relies on
    // finding it here.
    objAllContainer->SetPosition(POS_ROOT);
    m_stuffContainers.clear();
    m_stuffContainersTyp2.clear();
    m_stuffContainerLockCurrent = nullptr;
}

void StuffModeGroup::ResetLevelState() {
    // TotalItems is zero just until BuildGrid counts the goods that were really built.
    TotalItems = MaxCombo = NumberUseHint = StuffUnlockCounter = LuckyWheelPointEarn = 0;
    m_goldEarn = m_comboNumber = 0;
    m_comboTimeCurrent = 0;
    m_isStartGame = m_isEndgame = m_isBoosterx2Gold = false;
    m_showHintTmp = Config().TIME_SHOW_HINT();
}

// --- Pictures

void StuffModeGroup::ChoosePictures() {
    StuffModeConfig& config = *Config().stuffModeConfig;
    m_pictures = config.ItemSprites();
    m_idsData.clear();
    m_idsInGame.clear();
    for (const int kind : currentLevel->layerData) {
        // Blanks and repeats are skipped, which keeps the two lists in step: 5, 0, 5, 8 gives the
        // kinds {5, 8}, and if the pictures drawn are {12, 3}, kind 8 shows picture 3. Kinds are
        // gathered from layerData alone, so a kind used in dataShelf or itemsInLayerDatas must
        // appear there too.
        if (kind <= 0 || Holds(m_idsData, kind)) continue;
        m_idsData.push_back(kind);
        GetRandomIds(m_idsInGame);
    }

    if (Game().IsHaveLuckyWheelStuff()) {
        const int wheel = config.IndexSpriteLuckyWheel();
        Log::Error(fmt::format("IndexSpriteLuckyWheel {}", wheel));
        // The last kind gives up its picture so that the wheel's is sure to be in the level. With
        // {4, 9, 2} and wheel picture 7 the list becomes {4, 9, 7}; if 7 was already drawn nothing
        // changes, so no picture appears twice.
        if (wheel >= 0 && !m_idsInGame.empty() && !Holds(m_idsInGame, wheel)) m_idsInGame.back() = wheel;
    }
    // Each later choice overrides the earlier ones: the day's pictures replace the wheel's, and a
    // fixed level replaces both.
    if (Game().gameMode == GameMode::BlindMode) TakePicturesOfTheDay();
    if (Game().isFixedLevel) {
        // Shuffles all picture indices with the level as seed and keeps one per kind, so a level
        // shows the same pictures each time as long as the number of open pictures is the same.
        // The cut cannot run past the list, because GetRandomIds has already refused a level with
        // more kinds than pictures.
        m_idsInGame.resize(m_pictures.size());
        std::iota(m_idsInGame.begin(), m_idsInGame.end(), 0);
        RandomUtils::ShuffleWithSeed(m_idsInGame, PlayerData().levelStuff);
        m_idsInGame.resize(m_idsData.size());
    }
}

/// The drawn pictures stay when the day lacks one for some kind.
void StuffModeGroup::TakePicturesOfTheDay() {
    const ChosenDay& day = ChosenDay::Current();
    const auto ids = Config().blindModeConfig->GetIdsByMonth(day.choosingMonth, day.choosingDay);
    const auto isOpen = [this](int picture) { return picture >= 0 && picture < std::ssize(m_pictures); };
    // The list may be longer than the kinds need, but one index outside the open pictures, even
    // among the spare ones, rejects the whole day.
    if (ids && ids->size() >= m_idsData.size() && std::ranges::all_of(*ids, isOpen)) m_idsInGame = *ids;
}

void StuffModeGroup::GetRandomIds(std::vector<int>& output) const {
    // Without this test the loop below would never end once each picture is taken, since it draws
    // again until it hits a free one.
    if (output.size() >= m_pictures.size()) Fail("The level has more kinds of goods than there are pictures");
    int picture = 0;
    do {
        picture = Random::Range(0, static_cast<int>(m_pictures.size()));
    } while (Holds(output, picture));
    output.push_back(picture);
}

Sprite StuffModeGroup::GetItemSpriteView(int itemId) const {
    try {
        // The kind's position in one list is its index in the other. An unknown kind gives the
        // position just past the end, which `at` refuses when both lists are equally long; the
        // error is logged with the kind and passed on.
        return m_pictures.at(m_idsInGame.at(std::ranges::find(m_idsData, itemId) - m_idsData.begin()));
    } catch (const std::exception&) {
        Log::Error(fmt::format("Cant get SpriteView with itemID = {}", itemId));
        throw;
    }
}

StuffItem& StuffModeGroup::GetNewStuffItem(int itemId) {
    // Looked up before the clone is made, so an unknown kind throws without leaving an unfinished
    // good on the board.
    const Sprite picture = GetItemSpriteView(itemId);
    auto& item = TemplateHelper::Clone<StuffItem>(Config().stuffModeConfig->templateStuffItem, effects->m_onBoard);
    item.InitData(std::make_shared<StuffItemVirtualData>(itemId));
    item.SetView(picture);
    return item;
}

// --- Shelves

void StuffModeGroup::BuildGrid() {
    Log::Warning("CreateBoards");
    std::size_t cursor = 0;
    // An exception in one cell ends the building there. The shelves finished so far stay, and the
    // total below counts just their goods.
    try {
        for (int row = 0; row < currentLevel->row; ++row) {
            for (int column = 0; column < currentLevel->col; ++column) BuildCell(column, row, cursor);
        }
    } catch (const std::exception& error) {
        Log::Error(std::string("Error on init board ") + error.what());
    }
    TotalItems = RemainItems();
    Log::Warning(fmt::format("Total Item {}", TotalItems));
}

void StuffModeGroup::BuildCell(int column, int row, std::size_t& cursor) {
    StuffLevelData& level = *currentLevel;
    // Cells are numbered row by row: with three columns, row 2 and column 1 is cell 7.
    const int cell = row * level.col + column;
    const int code = level.board.at(cell);
    // Skipped cells return before the goods are read, so the shared list must hold no entries for
    // them. CellNone is expected and passes silently, any other unknown code is logged.
    if (code != CellNormal && code != CellLocked && code != CellStack) {
        if (code != CellNone) Log::Error(fmt::format("Skip {}", code));
        return;
    }

    const std::vector<int> goods = GoodsOfCell(level, cell, cursor);
    const StuffModeConfig& config = *Config().stuffModeConfig;
    const bool isStack = code == CellStack;
    Node& shelfNode = TemplateHelper::Clone(
        isStack ? config.templateStuffContainerType2 : config.templateStuffContainer, objAllContainer);
    const float drop = PlayerData().levelStuff == 0 ? OFFSET_TUTORIAL_SHELF_Y : 0;
    shelfNode.name = fmt::format("StuffContainer {}", cell);
    shelfNode.SetLocalPosition(CellPosition(column, row) + Vec3{0, drop, column == 1 && !isStack ? -0.5f : 0});
    auto& shelf = shelfNode.Get<IStuffContainer>();
    shelf.PositionInBoard = Vec2(column, row);
    shelf.InitItems(goods);
    if (isStack) {
        m_stuffContainersTyp2.push_back(shelfNode.Get<StuffContainerType2>());
        return;
    }

    auto& normal = shelfNode.Get<StuffContainer>();
    // The fallback is written to the level's own copy, so it also holds for the cells that follow.
    if (level.numberPerShelf < 1) level.numberPerShelf = 3;
    normal.SetViewSide(column);
    normal.SetLock(code == CellLocked, level.numberPerShelf, false);
    m_stuffContainers.push_back(normal);
}

void StuffModeGroup::ArrangeBoard() {
    // Compared with levelStuff, which counts from zero, so the tenth level is the first that can
    // get the shelf.
    constexpr int kFirstLevelWithEmptyShelf = 9;
    const Qelv::Game& game = Game();
    objAllContainer->SetPosition({POS_ROOT.x, RootHeight(*currentLevel), POS_ROOT.z});
    if (game.isHaveMovingShelf)
        stuffMovingShelfGroup->InitMovingShelf(*currentLevel, m_stuffContainers, objAllContainer);
    if (game.isHaveBlindModeV2) SetupBlindModeV2(*currentLevel);

    // A cheap first test. With moving lines the number of shelves does not tell which cells are
    // taken, so Init is asked anyway; it decides in the end and may still find no room.
    const bool mayHaveFreeCell = std::ssize(AllShelves()) < kBoardColumns * kBoardRows ||
                                 (game.isHaveMovingShelf && !currentLevel->movingShelf.empty());
    if (game.isHaveEmptyShelf && PlayerData().levelStuff >= kFirstLevelWithEmptyShelf && mayHaveFreeCell) {
        stuffEmptyShelfGroup->Init(*currentLevel, m_stuffContainers, m_stuffContainersTyp2, objAllContainer);
    }
}

void StuffModeGroup::SetupBlindModeV2(const StuffLevelData& levelData) {
    GoodRecords behind;
    for (const StuffContainer& shelf : m_stuffContainers) {
        const GoodRecords front = shelf.ItemsDatasCurrentLayer();
        // Gathers the goods that are not in the front layer, so what the player can reach at the
        // start is never hidden.
        std::ranges::copy_if(shelf.Goods(), std::back_inserter(behind),
                             [&](const GoodRecord& good) { return std::ranges::count(front, good) == 0; });
    }
    const int total = static_cast<int>(behind.size());
    // Whole-number division rounds down: 25 goods behind at 30% gives 7 hidden. The clamp keeps
    // the count from exceeding the list.
    const int hidden = total * std::clamp(levelData.blindPercent, 0, 100) / 100;
    for (int chosen = 0; chosen < hidden; ++chosen) {
        // Swaps a random good from the part not yet chosen into the next place, so no good is
        // picked twice and exactly `hidden` of them are marked.
        std::swap(behind[chosen], behind[Random::Range(chosen, total)]);
        behind[chosen]->isBlindModeV2 = true;
    }
    // The shelves were filled before the marks were set, so the layer behind has to be drawn again
    // to show them.
    for (StuffContainer& shelf : m_stuffContainers) shelf.ReRenderNextLayer();
}

void StuffModeGroup::FrameBoard() {
    std::vector<float> heights;
    if (stuffMovingShelfGroup->HasMovingColumn()) {
        // The whole grid, so that the header and the helper bar hide where the column wraps.
        for (const int row : {0, kBoardRows - 1}) heights.push_back(objAllContainer->ToWorld(CellPosition(0, row)).y);
    } else {
        for (const IStuffContainer& shelf : AllShelves()) heights.push_back(shelf.node().Position().y);
    }
    // A board with no shelves still needs one height, as minmax may not be given an empty range.
    if (heights.empty()) heights.push_back(0);
    const auto [lowest, highest] = std::ranges::minmax(heights);
    // The heights are those of the shelf nodes, so half a cell is added at each end to take in the
    // outermost shelves fully.
    scaler->Frame(lowest - SIZE_SHELF_Y / 2, highest + SIZE_SHELF_Y / 2);
    m_wall->sprite = Config().gameThemeConfig->GetCurrentBackground(PlayerData().levelStuff + 1);
}

// --- Clock and screen

void StuffModeGroup::SetUpClock() {
    // For a level of 120 seconds the clock starts at 121. With the level flow on, one of the first
    // four levels goes on to 181, before anything the player's segment adds.
    m_timePlay = static_cast<float>(currentLevel->time + 1);
    if (IsOnIslandRun()) m_timePlay += static_cast<float>(TakeIslandSeconds());
    if (Game().isLevelFlowUpdate && PlayerData().levelStuff <= 3) {
        Log::Info("Add 60");
        m_timePlay += 60;
    }
    if (Game().isHaveUserSegment && Game().gameMode == GameMode::Stuff) {
        if (const auto* segment = UserSegmentController().CurrentUserSegmentType())
            m_timePlay += static_cast<float>(segment->PlayTimeAdd);
        UserSegmentController().OnLevelStart();
    }
    // Chosen by the time with all additions, but before the test setting cuts it to 15, so testing
    // does not change which row is picked.
    m_popupMidgameSegmentCurrentData = MidgameBreakFor(m_timePlay);
    if (Game().isTestTimeOut) m_timePlay = 15;
    // Taken last, because TimeInGame is the difference between the two and has to start at zero.
    m_totalTimePlay = m_timePlay;
}

void StuffModeGroup::ResetScreen() {
    ScreenInGameStuffMode& screen = UI().ScreenInGameStuffMode();
    PanelHeader& header = UI().PanelHeader();
    // Reads the clock that SetUpClock has just set. The colour and time-out calls below undo the
    // warning that the previous level may have left on.
    ShowTimeHeader();
    header.SetActiveGroupGold(false);
    ShowGoldEarn();
    screen.InitNewGame();
    screen.UpdateGoldEarnColor(Color::White());
    header.SetTextTimeColor(Color::White());
    header.PlayTimeOutEffect(false, false);
    screen.PlayTimeOutEffect(false);
    header.SetInteractableInGame(true);
    if (Game().isHaveMovingShelf) header.ActiveBG(true);
    ShowHint(false, false);
}

void StuffModeGroup::StartTutorials() {
    const bool isFirstLevel = PlayerData().levelStuff == 0;
    if (isFirstLevel) {
        m_stuffTut->InitTut(AllShelves());
        m_stuffTut->ShowTut();
    } else {
        m_stuffTut->Hide();
    }
    UI().ScreenInGameStuffMode().ShowTut(isFirstLevel);
    if (currentLevel->isBlindLevel && !PlayerData().isShowBlindLevelTutorial) {
        // Waits about one frame, so the level is built and the rest of this call is over before
        // the popup opens. Going through Later drops it if the level is rebuilt or quit before
        // then.
        Later(Time::Delta(), [] { UI().popups->PopupBlindLevelTut().Show(); });
    }
}

}  // namespace Qelv
