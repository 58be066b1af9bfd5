/*
 * Runs a tile-matching level on screen: lays out tiles, tray and camera, takes taps and helpers,
 * and judges the end. TileBoard holds the rules; a move changes it first, and the views then fly
 * to the places it gives. SetNewLevel resets, sets up the extra slots, spawns the tiles and starts
 * the tutorial, in that order, as later steps read what earlier ones set. A reset or Abandon
 * raises m_serial, and delayed steps compare it, so those of a past level do nothing. isPlaying
 * gates taps and the end check.
 */
#include "modes/tile_match/play/tile_match_group.h"

#include "core/config/game_config.h"
#include "core/core.h"
#include "core/scene/template_helper.h"
#include "engine/render/sprite_renderer.h"
#include "modes/game_play_group.h"
#include "modes/hint_group.h"
#include "modes/tile_match/board/level_rules.h"
#include "modes/tile_match/levels/item_config.h"
#include "modes/tile_match/play/base_tile.h"
#include "modes/tile_match/play/extra_slot.h"
#include "modes/tile_match/play/tutorial_sprite.h"
#include "modes/tile_match/screens/screen_in_game.h"
#include "platform/device/vibrator.h"
#include "platform/platform.h"
#include "services/analytics/event_table.h"
#include "services/hub/services_controller.h"
#include "shop/midgame/popup_mid_game.h"
#include "tracking/level_events.h"
#include "ui/framework/popups.h"
#include "ui/framework/screen_accessor.h"
#include "ui/framework/ui_group.h"
#include "ui/sound/sound_config.h"
#include "ui/sound/sound_controller.h"
#include "ui/widgets/button_state.h"

namespace Qelv {
namespace {

using namespace TileMatch;
namespace Events = EventList::GamePlay;

/// In front of the tray, which is in front of every layer.
constexpr float kCameraZ = -60;
/// Between the board and the tray's middle: half the tray and a gap, and with tile return the area over the tray.
constexpr float kTrayReserve = 1.2f;
constexpr float kTrayReserveWithReturn = 2.1f;
/// Left free under the level's buttons, as a share of the window's height.
constexpr float kTopGap = 0.01f;

// Made on the first call and kept from then on, so each tile is cloned from the same template.
const Template& TileTemplate() {
    static const Template tile("BaseTile", BuildTile);
    return tile;
}

/// The tutorial's taps: every tile of the pointed face, then those that finish what waits in the tray, then the
/// rest face by face in the board's order. Each tap leaves the tray able to take the next.
std::vector<int> TutorialOrder(const TileBoard& board, int first) {
    std::vector<int> order;
    // Tiles already in the order are skipped, so a face may be asked for again without harm. The
    // loops below rely on this when they pass the face of each tile in turn.
    const auto takeFace = [&](int id) {
        for (int tile : board.Board()) {
            if (board.TileAt(tile).placed.id == id && std::ranges::find(order, tile) == order.end()) {
                order.push_back(tile);
            }
        }
    };
    // The pointed tile must lead. If it is tile 5 and its face lies at 2, 5 and 9, the order
    // begins 5, 2, 9; takeFace alone would begin with 2.
    order.push_back(first);
    takeFace(board.TileAt(first).placed.id);
    for (int id : board.TrayIds()) takeFace(id);
    for (int tile : board.Board()) takeFace(board.TileAt(tile).placed.id);
    return order;
}

}  // namespace

// --- Views

int TileMatchGroup::TileCount() const {
    // Without a board there is nothing to count. CompletePercentage then gives 0 as well, because
    // a reset clears totalTile together with the board.
    if (!m_board) return 0;
    return static_cast<int>(m_board->Board().size()) + m_board->TileCountResult() + m_board->TileInTemp();
}

bool TileMatchGroup::IsHaveHiddenTile() const {
    for (const auto& tile : listTiles) {
        // An entry stays in the list when its view is gone, since the positions are tile indices,
        // so each one is checked first.
        if (tile && tile->IsBlind()) return true;
    }
    return false;
}

float TileMatchGroup::CompletePercentage() const {
    // totalTile is 0 between a reset and the next spawn, and must not be divided by.
    if (totalTile <= 0) return 0;
    // A share and not a number out of 100: with 90 tiles dealt and 60 left, it is 30 / 90, about
    // 0.33.
    return static_cast<float>(totalTile - TileCount()) / static_cast<float>(totalTile);
}

int TileMatchGroup::TimeInGame() const {
    // m_timeEnd is -1 while a level runs, and the clock is read live. EndLevel freezes it, and
    // Revive sets it back to -1, so the time goes on counting from the same start.
    const float end = m_timeEnd >= 0 ? m_timeEnd : static_cast<float>(Time::SinceStart());
    // The fraction is cut, not rounded: from 12.4 to 75.2 is 62.8, given as 62.
    return static_cast<int>(end - m_timeStart);
}

int TileMatchGroup::GoldEarn() const {
    return Game().goldReward;
}

bool TileMatchGroup::IsWin() const {
    return gamePlay->IsWin();
}

int TileMatchGroup::TrackingId() const {
    return Game().IsInDailyMode() ? gamePlay->idLevelTracking : PlayerData().level;
}

void TileMatchGroup::ActiveCamera(bool isActive) {
    gamePlay->mainCamera->node().SetActive(isActive);
}

Node& TileMatchGroup::GoldEarnTarget() {
    return *slotsParent;
}

void TileMatchGroup::UpdateButtons() {
    if (ScreenInGame* screen = Screen()) screen->UpdateAllButtons();
}

void TileMatchGroup::LockButtons(bool isLocked) {
    // The screen's call takes the reverse flag: false holds the buttons, as Hint does, and true
    // frees them, as EndHint does.
    if (ScreenInGame* screen = Screen()) screen->LockAllBtn(!isLocked);
}

// A tile's index is its place in listTiles, in m_plan.tiles and on the board alike. The result is
// null for an index out of range and for a view that is gone, so callers check it before use.
BaseTile* TileMatchGroup::TileView(int tile) const {
    if (tile < 0 || tile >= std::ssize(listTiles)) return nullptr;
    return listTiles[tile].Get();
}

Vec3 TileMatchGroup::SlotPosition(int slot) const {
    // Before any slots are set, the row is taken to start at x = -3.
    const Vec3 first = slotTrans.empty() ? Vec3{-3, kTrayY, 0} : slotTrans.front()->Position();
    // Slots lie one unit apart: with the first at -3, slot 2 is at -1. Only the first slot's node
    // is read, so the index needs no range check here.
    return {first.x + static_cast<float>(slot), first.y, Config().RESULT_Z};
}

ScreenInGame* TileMatchGroup::Screen() const {
    return Pool::Find<ScreenInGame>();
}

int TileMatchGroup::TutorialTile() const {
    // Outside the tutorial, and between two of its steps, this is -1. During the tutorial
    // IsTappable compares with it, so between steps it refuses each tile.
    return Game().isTutorial ? m_activeTile : -1;
}

// The tile is named by its place, not its index, and only tiles still on the board are searched.
// When none matches, m_activeTile stays -1, and a tutorial then takes no tap until another tile is
// set.
void TileMatchGroup::SetActiveTile(int row, int col, int layer) {
    m_activeTile = -1;
    if (m_board) {
        for (int tile : m_board->Board()) {
            const PlacedTile& placed = m_board->TileAt(tile).placed;
            if (placed.row == row && placed.col == col && placed.layer == layer) {
                m_activeTile = tile;
                break;
            }
        }
    }
    if (m_activeTile < 0) Log::Warning("stuck at tile is null");
    UpdateAllTileStatus();
}

bool TileMatchGroup::IsTappable(int tile) const {
    if (!isPlaying || !m_board || !m_board->IsOpen(tile)) return false;
    // The tutorial decides alone: its one tile may be tapped whatever the screen's helper flags
    // say, and the flags below count only outside it.
    if (Game().isTutorial) return tile == TutorialTile();
    const ScreenInGame* screen = Screen();
    return !screen || (!screen->IsUnlockHelper && !screen->IsHelperTutorial);
}

// --- Registration and the frame

void TileMatchGroup::LocateGroup() {
    Pool::Set(this);
    Shared::AddLevel(*this);
}

void TileMatchGroup::Update() {
    // The window can change its shape at any time.
    SetScreenRatioResult(FitCamera());
}

// Gives true only when the camera changed. Callers pass that on as the force flag of
// SetScreenRatioResult, because a changed camera means the tray must be placed again even if its
// height hardly differs.
bool TileMatchGroup::FitCamera() {
    TileMatch::CameraView view = TileMatch::kDefaultView;
    const ScreenInGame* screen = Screen();
    // Until the board, the screen, its tray anchor and the UI camera all exist, the default view
    // stands.
    if (m_board && screen && screen->rectResultGroup && gamePlay->uiCamera) {
        const Camera& ui = *gamePlay->uiCamera;
        // The tray anchor and the buttons are seen by the UI camera and the tiles by the main one,
        // so heights are handed over as viewport shares, which mean the same to both. The window's
        // height is taken as at least 1, so the ratio never divides by zero.
        view = TileMatch::FitBoardCamera({
            .aspect = Screen::Width() / std::max(1.0f, Screen::Height()),
            .trayLine = ui.WorldToViewport(screen->rectResultGroup->Position()).y,
            .topLine = BoardTopLine(*screen),
            .board = m_extent,
            .trayHalfWidth = WidestTrayHalfWidth(),
            .camOffset = Config().CAM_OFFSET,
            .trayReserve = Game().isHaveTileReturn ? kTrayReserveWithReturn : kTrayReserve,
        });
    }
    Camera& camera = *gamePlay->mainCamera;
    const Vec3 at = camera.node().LocalPosition();
    // Differences under 0.0001 count as no change. Otherwise the tray would be placed again each
    // frame, and its tiles sent to their slots with a time of 0 in the middle of their flights.
    if (std::abs(camera.orthographicSize - view.size) < 1e-4f && std::abs(at.y - view.y) < 1e-4f) return false;
    camera.orthographicSize = view.size;
    camera.node().SetLocalPosition({0, view.y, kCameraZ});
    return true;
}

float TileMatchGroup::BoardTopLine(const ScreenInGame& screen) const {
    const Camera& ui = *gamePlay->uiCamera;
    // Starts at the window's top, and each node can only pull it down to its own lower edge. With
    // the buttons ending at 0.92 and 0.90, the result is 0.90 less the gap of 0.01, so 0.89.
    float line = 1;
    const auto below = [&](const Node& node) {
        const float bottom = node.WorldRect().min.y;
        line = std::min(line, ui.WorldToViewport({node.Position().x, bottom, node.Position().z}).y);
    };
    below(screen.btnRestart->node());
    below(screen.btnSettings->node());
    // The tutorial's text takes room only while it shows; once it is hidden, the next fit gives
    // that room back to the board.
    if (screen.tutTextActive()) below(*screen.tutTextParent);
    return line - kTopGap;
}

float TileMatchGroup::WidestTrayHalfWidth() const {
    const Qelv::Game& game = Game();
    // Counts the slots that could be bought, not those open now, so that buying one doesn't change
    // the zoom in the middle of a level.
    const int extra = game.haveAddSlot ? MaxExtraSlots(game.haveAddSlotV2) : 0;
    return TrayWidth(DefaultSlotCount() + extra) * 0.5f;
}

void TileMatchGroup::SetScreenRatioResult(bool force) {
    // The tray follows its place on the screen, whatever the window's shape.
    ScreenInGame* screen = Screen();
    if (!screen || !screen->rectResultGroup || !gamePlay->uiCamera) return;
    const Camera& camera = *gamePlay->mainCamera;
    // The two cameras share only the screen, so the anchor goes from the UI world to a screen
    // point, and from there into the tiles' world. The depth passed is the camera's distance to
    // the plane z = 0: 60 for a camera at z = -60.
    const Vec3 point = gamePlay->uiCamera->WorldToScreen(screen->rectResultGroup->Position());
    const Vec3 world = camera.ScreenToWorld({point.x, point.y, -camera.node().Position().z});
    const float y = world.y + 0.5f;
    // Update comes here each frame. A shift under 0.001 is skipped unless forced, so that the
    // moves below, which take no time, don't cut short the flights under way.
    if (!force && std::abs(slotsParent->Position().y - y) < 0.001f) return;
    slotsParent->SetPosition({0, y, 0});
    // What lies in the tray and beside it moves with it.
    ShowAddSlotButton(m_slotWithButton.Get());
    // SetNewLevel also calls this between the reset and the spawn, when the tray has its place but
    // there is no board yet.
    if (!m_board) return;
    for (int i = 0; i < std::ssize(m_board->Tray()); ++i) {
        if (BaseTile* view = TileView(m_board->Tray()[i])) view->MoveTo(SlotPosition(i), 0);
    }
    // Places in the return area are reckoned from the tray's first slot, so these tiles have to
    // follow the tray too.
    for (int tile : m_board->Return().Tiles()) {
        if (BaseTile* view = TileView(tile)) view->MoveTo(ReturnPosition(tile), 0);
    }
}

Vec3 TileMatchGroup::ReturnPosition(int tile) const {
    // Gives the tile's cell, or nothing when the tile isn't in the area; the first slot's place
    // then stands in for it.
    const auto cell = m_board->Return().isTileOnTemp(tile);
    if (!cell) return SlotPosition(0);
    return ReturnArea::GetTempPosition(*cell, SlotPosition(0)) + Vec3{0, 0, ReturnArea::LocalZ(*cell)};
}

void TileMatchGroup::Later(float seconds, Action action) {
    // The action runs only if the level is still the one that queued it. The shared id lets
    // OnResetAll kill the wait; Abandon raises the serial without killing anything, and there the
    // comparison alone stops the action.
    tween::Delay(node(), seconds, [this, serial = m_serial, action = std::move(action)] {
        if (serial == m_serial) action();
    }).SetId(tween::Id("TileLevel", node()));
}

// --- Starting a level

void TileMatchGroup::SetNewLevel(int level) {
    Log::Warning(fmt::format("Set new Level {},numAddSlotLastTime {}", level, Game().numAddSlotLastTime));
    Game().currentLevel = level;
    gamePlay->MoveCount = 0;
    // The three lists are fetched once and kept for later levels; one that came back empty is
    // asked for again at the next level.
    if (m_ListUseUndoAdjust.empty()) m_ListUseUndoAdjust = AdjustController::GetListTimeUseUndo();
    if (m_ListUseHintAdjust.empty()) m_ListUseHintAdjust = AdjustController::GetListTimeUseHint();
    if (m_ListUseShuffleAdjust.empty()) m_ListUseShuffleAdjust = AdjustController::GetListTimeUseShuffle();
    m_level = level;
    // The tray has the level's default slots; those past it are off.
    const int defaultSlot = DefaultSlotCount();
    // Only default slots go in here. AddToTray appends bought ones behind them, so the list keeps
    // the tray's order from left to right.
    slotTrans.assign(defaultSlots.begin(), defaultSlots.begin() + defaultSlot);
    for (int k = 0; k < std::ssize(defaultSlots); ++k) defaultSlots[k]->SetActive(k < defaultSlot);
    // Must come before StartExtraSlots, which may raise the count, and SpawnLevel, which gives the
    // count to the new board.
    maxResultCount = defaultSlot;
    PlayerSecret& player = PlayerData();
    // A new highest level forgets the extra slot remembered for the former one. Daily levels leave
    // this record alone.
    if (player.bestLevel < level && !Game().IsInDailyMode()) {
        player.bestLevel = player.bestLevelV2 = level;
        player.bestLevelHaveExtraSlot = false;
    }
    const bool isWonBefore = level < player.sagaMapLevel;
    Game().goldReward = LevelGold(Random::Range(60, 100), isWonBefore);
    if (isWonBefore) gamePlay->hasWon = true;
    isShowedPopupMidGame = false;
    if (level > 2) player.haveUnlockAddSlotSkill = true;
    UI().SetActiveGroupGold(false);
    // Must come before the extra slots and tiles are set up, since it removes the old board and
    // puts the bought slot count back to 0.
    OnResetAll();
    SetScreenRatioResult();
    gamePlay->background->color = Game().isTutorial ? Color{0.7f, 0.7f, 0.7f, 0.7f} : Color::White();
    // Reads lastLevel, so the new level is written there only afterwards. It also comes before the
    // spawn, so that the board is made with any restored slots already in its limit.
    StartExtraSlots(level);
    gamePlay->lastLevel = level;
    SpawnLevel(level);
    // Works on the dealt tiles, so it can't come before the spawn.
    StartTutorial();
    ShowHiddenTilesTutorial();
    m_timeStart = static_cast<float>(Time::SinceStart());
    m_timeEnd = -1;
    // The screen showed before this board was set up, so its buttons still judged the last one's tray and history.
    if (ScreenInGame* screen = Screen()) screen->UpdateAllButtons();
}

void TileMatchGroup::OnResetAll() {
    // Whatever the last level left running ends here: flights, clears, helpers, the tutorial and timers.
    ++m_serial;
    // Ends the tweens under this id at once. Steps waiting under another id, such as a tile's own
    // flight, still find that the serial has changed.
    tween::Kill(tween::Id("TileLevel", node()));
    for (const auto& tile : listTiles) {
        if (tile) tile->OnDestroyMe();
    }
    listTiles.clear();
    // FlyToTray and the hint put their tiles directly under this parent, so clearing it takes
    // those along with the layers.
    gamePlay->transTileParent->DestroyChildren();
    m_board.reset();
    m_plan = {};
    totalTile = 0;
    isPlaying = isIntro = false;
    m_activeTile = -1;
    isTutorialVer2 = false;
    m_isWarningPending = false;
    isDelayShowHint = false;
    hintsUsed = 0;
    hintGroup->Cancel();
    // A hint cut short never reaches EndHint, so the buttons that it locked are freed here.
    if (std::exchange(m_isHinting, false)) {
        if (ScreenInGame* screen = Screen()) screen->LockAllBtn(true);
    }
    // The count starts anew with each level. numAddSlotLastTime is left as it is, because
    // StartExtraSlots reads it to decide whether slots are restored.
    PlayerData().numAddSlot = 0;
    Game().numTileReturn = Game().numUseContinue = 0;
    SetWarningEffect(false);
    tutorial->StopTutorial();
    if (ScreenInGame* screen = Screen()) screen->HideTutorialText();
}

void TileMatchGroup::SpawnLevel(int level) {
    const Qelv::Game& game = Game();
    const PlayerSecret& player = PlayerData();
    LevelConfig& set = Config().LevelConfig();
    SpawnOptions options;
    options.playerLevel = player.level;
    options.isFirstPlay = player.IsTutorial() || game.isTutorial || player.countPlayLevel <= 1;
    // The set is recognised by its address, which is why it is held by reference above; a copy
    // would never match.
    options.isSetV6 = &set == Config().levelConfigV6.get();
    options.replaySeed = Random::Range(0, 1000);
    options.levelDifficultyVer = game.levelDifficultyVer;
    options.haveLevelStack = game.haveLevelStack;
    options.haveLockMode = game.haveLockMode;
    options.trayY = kTrayY;
    // Height over width, the reverse of the aspect in FitCamera: a window of 1080 by 2160 gives 2
    // here and 0.5 there.
    options.screenRatio = Screen::Height() / std::max(1.0f, Screen::Width());
    options.currentLevel = game.currentLevel;
    options.isHaveTileReturn = game.isHaveTileReturn;
    options.isUnlockedTileReturn = game.isUnlockedTileReturn();
    m_plan = PlanSpawn(set, level, options);
    LogSpawn(set.levelConfigs.at(m_plan.levelIndex).data, options.screenRatio);
    // The camera keeps this until the next level is laid out.
    Config().CAM_OFFSET = m_plan.cameraOffset;

    // Measured once, from the deal. FitCamera reads it each frame, so the view keeps its size
    // while the board empties.
    m_extent = ExtentOf(m_plan.tiles);
    // The board must exist before any view, because SpawnTile asks it for the state of the tile
    // being made.
    m_board = std::make_unique<TileBoard>(m_plan.tiles, maxResultCount);
    m_board->SetIce(m_plan.iced);
    totalTile = m_plan.TotalTile();
    if (ScreenInGame* screen = Screen()) {
        // A tile outside the side stacks has a negative stack number. Of 90 tiles with 12 in
        // stacks, the screen is told 78 and 12.
        const auto stackTiles =
            std::ranges::count_if(m_plan.tiles, [](const PlacedTile& tile) { return tile.stack >= 0; });
        screen->SetTileCounts(totalTile - static_cast<int>(stackTiles), static_cast<int>(stackTiles));
    }

    // Each layer slides in from a side; play starts when the last has landed.
    isIntro = true;
    const std::vector<Ref<Node>> layers = SpawnAllTiles();
    if (game.haveIntroAndEffect) StartRoutine(PlayIntro(m_serial));
    int layerNumber = 0;
    for (const auto& layer : layers) {
        ++layerNumber;
        const bool isLast = layerNumber == std::ssize(layers);
        // Odd layers come from the right and even ones from the left. Only the layer's node moves;
        // its tiles keep their places within it.
        layer->SetLocalPosition({layerNumber % 2 == 1 ? 10.0f : -10.0f, 0, 0});
        // Layer 1 starts after 0.1 and layer 4 after 0.4, each taking kSpawnTime. With equal times
        // the last to start is the last to land, so its landing can open play for the whole board.
        tween::MoveLocalX(layer, 0, kSpawnTime)
            .SetDelay(0.1f * static_cast<float>(layerNumber))
            .SetEase(Ease::OutBack)
            .SetId(tween::Id("TileLevel", node()))
            .OnComplete([this, isLast, serial = m_serial] {
                SoundController().PlaySound(Config().soundConfig->tilePick);
                if (isLast) OnLayersLanded(serial);
            });
    }
    // With no layers there is no tween to finish, so the landing is reported directly and the
    // level doesn't stay in its intro.
    if (layers.empty()) OnLayersLanded(m_serial);
    // Drawn before the slide too, so that covered tiles are dark from the start and not only once
    // all have landed.
    UpdateAllTileStatus();
    // The camera is fitted first, since the tray's place in the world is worked out through it.
    SetScreenRatioResult(FitCamera());
}

void TileMatchGroup::LogSpawn(const LevelData& level, float screenRatio) const {
    Log::Warning(fmt::format("{}Diff:{}=>GetObstaclesParams:{}", level.name, level.diff, level.obstacles));
    Log::Info(fmt::format("Level Seed: {}", m_plan.seed));
    Log::Warning(fmt::format("Max Tile Y {}", m_plan.maxTileY));
    Log::Warning(fmt::format("RATIO {}", screenRatio));
    if (m_plan.cameraOffset > 0) Log::Warning("Active offset Cam ");
}

std::vector<Ref<Node>> TileMatchGroup::SpawnAllTiles() {
    std::vector<Ref<Node>> layers;
    for (int k = 0; k < std::ssize(m_plan.tiles); ++k) {
        const PlacedTile& placed = m_plan.tiles[k];
        SpawnTile(k, SpawnLayer(placed.layer, layers));
    }
    return layers;
}

Node& TileMatchGroup::SpawnLayer(int layer, std::vector<Ref<Node>>& layers) {
    // The side stacks make a layer of their own.
    const std::string name = layer > 0 ? "Layer " + std::to_string(layer) : "Stacks";
    // Layers are found by name, so tiles of one layer needn't follow each other in the plan. A new
    // one goes to the end of the list, and the order in which layers first appear is the order in
    // which they slide in.
    for (const auto& each : layers) {
        if (each->name == name) return *each;
    }
    Node& node = gamePlay->transTileParent->AddChild(name);
    layers.emplace_back(node);
    return node;
}

BaseTile& TileMatchGroup::SpawnTile(int index, Node& layer) {
    const PlacedTile& placed = m_plan.tiles[index];
    auto& tile = TemplateHelper::Clone<BaseTile>(TileTemplate(), layer);
    tile.OnInit(index, placed.id, Config().itemConfig->GetSpriteById(placed.id));
    if (m_board->TileAt(index).isIconOff) tile.TurnOffIcon();
    // Relative to the layer, so the whole layer can slide in as one and bring each tile to its
    // place.
    tile.node().SetLocalPosition(placed.position);
    tile.node().name = fmt::format("Row {} | Col {} --- Layer {}", placed.row, placed.col, placed.layer);
    tile.SetDepth(placed.position.z);
    tile.onClick = [this](BaseTile& clicked) { MoveTileToResult(clicked); };
    tile.onPress = [this](BaseTile& pressed) { return OnTilePressed(pressed); };
    tile.layer = placed.layer;
    // Tiles must be added in index order, as TileView takes entry k for tile k.
    listTiles.emplace_back(tile);
    return tile;
}

void TileMatchGroup::OnLayersLanded(int serial) {
    if (serial != m_serial) return;
    isIntro = false;
    isPlaying = true;
    Log::Info("Move Done");
    UpdateAllTileStatus();
    // The serial is compared again after the wait, because another level may have begun during
    // that half second.
    tween::Delay(node(), 0.5f,
                 [this, serial] {
                     if (serial != m_serial) return;
                     if (ScreenInGame* screen = Screen()) screen->CheckHelperTutorial();
                 })
        .SetUnscaled()
        .SetId(tween::Id("TileLevel", node()));
}

// --- Extra slots

void TileMatchGroup::SetMaxResultCount(int count) {
    // Kept here as well as on the board: StartExtraSlots sets it while there is no board, and
    // SpawnLevel then builds the new board with it.
    maxResultCount = count;
    if (m_board) m_board->SetMaxResultCount(count);
}

void TileMatchGroup::StartExtraSlots(int level) {
    Qelv::Game& game = Game();
    const PlayerSecret& player = PlayerData();
    const ExtraSlotStart start = ExtraSlotsAtStart({.haveAddSlot = game.haveAddSlot,
                                                    .isTutorial = game.isTutorial,
                                                    .haveUnlockAddSlotSkill = player.haveUnlockAddSlotSkill,
                                                    .isHaveAddSlotRuleV2 = game.isHaveAddSlotRuleV2,
                                                    .isInDailyMode = game.IsInDailyMode(),
                                                    .level = level,
                                                    .lastLevel = gamePlay->lastLevel,
                                                    .numAddSlotLastTime = game.numAddSlotLastTime,
                                                    .bestLevel = player.bestLevel,
                                                    .bestLevelHaveExtraSlot = player.bestLevelHaveExtraSlot,
                                                    .numAddSlotLastTimeBestLevel = player.numAddSlotLastTimeBestLevel});
    // Written back before anything else, because AddSlotUnlockDirectly takes its count from here.
    game.numAddSlotLastTime = start.numAddSlotLastTime;
    // Called even when no extra slot is to be shown, so that those left from the last level are
    // hidden and the row is centred again.
    SlotSmartGenerate(start.isShowExtraSlot);
    if (!start.isShowExtraSlot) return;
    ResetExtraSlot();
    if (start.isRestored) AddSlotUnlockDirectly();
}

float TileMatchGroup::GetMiddleOffsetPoint(int currentSlot, int maxSlot) {
    // The x of a slot in a centred row with one unit between slots: slot 0 of 7 lies at -3, slot 0
    // of 8 at -3.5, and slot 7 of 8 at 3.5.
    return static_cast<float>(currentSlot) - static_cast<float>(maxSlot - 1) * 0.5f;
}

// The order is the tray's from left to right, default slots before bought ones, and LayOutSlots
// places each by its position in it. Both extra slots are read here, so they have to exist before
// the first layout.
std::vector<Node*> TileMatchGroup::ActiveSlots() const {
    std::vector<Node*> active;
    for (const auto& slot : defaultSlots) {
        if (slot->ActiveSelf()) active.push_back(&*slot);
    }
    for (ExtraSlot* slot : {extraSlot.Get(), extraSlot2.Get()}) {
        if (slot->node().ActiveSelf()) active.push_back(&slot->node());
    }
    return active;
}

int TileMatchGroup::DefaultSlotCount() const {
    // A setting beyond what was built is held to it: with seven slots built, 9 gives 7, and 0
    // gives 1, so the tray is never empty of slots.
    return std::clamp(Game().gameDefaultSlot, 1, static_cast<int>(defaultSlots.size()));
}

void TileMatchGroup::LayOutSlots(float offset) {
    const std::vector<Node*> active = ActiveSlots();
    const int count = static_cast<int>(active.size());
    for (int k = 0; k < count; ++k) active[k]->SetLocalPosition({static_cast<float>(k) + offset, 0, 1});
    Log::Info(fmt::format("Total Slot {}", count));
    // The tray's wood lies under every slot shown; with nine it keeps to a narrow phone's width.
    const float width = TrayWidth(count);
    // Halfway between the first and last slot: seven from -3 give -3 + 3 = 0, and eight from -3.5
    // give -3.5 + 3.5 = 0.
    const float middle = offset + static_cast<float>(count - 1) * 0.5f;
    m_trayBacking->size = {width, 1.6f};
    m_trayBacking->node().SetLocalPosition({middle, 0, 2});
    // A little wider and taller than the wood and drawn beneath it, so that only its rim shows.
    m_warningGlow->size = {width + 0.3f, 1.9f};
    m_warningGlow->node().SetLocalPosition({middle, 0, 1.5f});
}

void TileMatchGroup::ShowAddSlotButton(ExtraSlot* slot) {
    // Remembered even when there is no screen, since SetScreenRatioResult uses it to put the
    // button back over its slot after the tray has moved.
    m_slotWithButton = slot;
    ScreenInGame* screen = Screen();
    if (!screen || !screen->btnAddSlot) return;
    screen->btnAddSlot->SetActive(slot != nullptr);
    if (!slot || !gamePlay->uiCamera) return;
    // The tray's conversion the other way round: the slot is in the tiles' world and the button in
    // the UI camera's. The button keeps its own depth.
    const Vec3 point = gamePlay->mainCamera->WorldToScreen(slot->node().Position());
    const Vec3 world = gamePlay->uiCamera->ScreenToWorld({point.x, point.y, 0});
    const Vec3 at = screen->btnAddSlot->Position();
    screen->btnAddSlot->SetPosition({world.x, world.y, at.z});
}

void TileMatchGroup::SlotSmartGenerate(bool isShowExtraSlot) {
    Log::Info("SlotSmartGenerate");
    if (!gamePlay->mainCamera) return;
    const Qelv::Game& game = Game();
    const int numAddSlot = PlayerData().numAddSlot;
    const ExtraSlotLayout layout = SlotSmartLayout(isShowExtraSlot, game.haveAddSlotV2, numAddSlot);
    // Both slots are switched before the layout, because ActiveSlots counts only the nodes that
    // are on.
    extraSlot->node().SetActive(layout.isFirstShown);
    extraSlot2->node().SetActive(layout.isSecondShown);
    LayOutSlots(GetMiddleOffsetPoint(0, static_cast<int>(ActiveSlots().size())));
    ExtraSlot* withButton = nullptr;
    if (isShowExtraSlot && layout.slotWithButton >= 0) {
        // With one slot bought under the second slot rule, the first must read as bought while the
        // button goes to the slot that can be bought next.
        if (game.haveAddSlotV2 && numAddSlot == 1) extraSlot->SetUnlocked(true);
        withButton = layout.slotWithButton == 0 ? extraSlot.Get() : extraSlot2.Get();
        // The slot under the button has to be locked, since its collider is what lets it take the
        // tap.
        withButton->SetUnlocked(false);
    } else if (layout.isFirstShown && layout.isSecondShown) {
        extraSlot->SetUnlocked(true);
        extraSlot2->SetUnlocked(true);
    }
    ShowAddSlotButton(withButton);
    // The row may have shifted by half a slot, so the tiles in the tray move along with it.
    UpdatePositionResultGroup(kMoveTime);
}

void TileMatchGroup::ResetExtraSlot() {
    const int defaultSlot = DefaultSlotCount();
    // The limit equals the default count when no extra slot was opened, and then there is nothing
    // to take back.
    if (maxResultCount == defaultSlot) return;
    ShowAddSlotButton(Game().haveAddSlotV2 && PlayerData().numAddSlot == 1 ? extraSlot2.Get() : extraSlot.Get());
    SetMaxResultCount(defaultSlot);
    extraSlot->SetUnlocked(false);
    extraSlot2->SetUnlocked(false);
    // Cuts the bought slots off the end. The smaller of the two sizes is used, so a shorter list
    // is never padded with empty entries.
    slotTrans.resize(std::min<std::size_t>(slotTrans.size(), defaultSlot));
}

void TileMatchGroup::AddToTray(ExtraSlot& slot) {
    slot.SetUnlocked(true);
    const bool isHeld = std::ranges::any_of(slotTrans, [&](const Ref<Node>& each) { return &*each == &slot.node(); });
    // The limit must have been raised beforehand: with a limit of 8 and 7 slots held the slot is
    // added, with both at 7 it is not. A slot already held isn't added twice.
    if (maxResultCount != std::ssize(slotTrans) && !isHeld) slotTrans.emplace_back(slot.node());
}

void TileMatchGroup::AddSlotUnlockDirectly() {
    const Qelv::Game& game = Game();
    PlayerSecret& player = PlayerData();
    ShowAddSlotButton(nullptr);
    // A count carried from the second slot rule can't open more slots than the tray has.
    const int carried = CarriedExtraSlots(game.numAddSlotLastTime, game.haveAddSlotV2);
    // Set before SlotSmartGenerate, which reads it to choose the slots to show and the one to get
    // the button.
    player.numAddSlot = carried;
    if (game.haveAddSlotV2) SlotSmartGenerate(true);
    // Raised to the final count before either slot is added, as AddToTray needs the limit to
    // differ from the slots held: for two carried slots, 9 against 7 and then 9 against 8.
    SetMaxResultCount(DefaultSlotCount() + carried);
    if (carried >= 1) AddToTray(*extraSlot);
    if (carried >= 2) AddToTray(*extraSlot2);
    if (game.haveAddSlotV2) SlotSmartGenerate(true);
    if (ScreenInGame* screen = Screen()) screen->UpdateAllButtons();
}

void TileMatchGroup::OnExtraSlotUnlocked() {
    Qelv::Game& game = Game();
    PlayerSecret& player = PlayerData();
    // A second purchase without the second slot rule would count a slot that the tray hasn't, and the tray could
    // then never fill.
    if (player.numAddSlot >= MaxExtraSlots(game.haveAddSlotV2)) return;
    ++player.numAddSlot;
    // numAddSlot goes back to 0 at each reset; this copy outlives it, so that the next start can
    // open the slots again.
    game.numAddSlotLastTime = player.numAddSlot;
    const bool isBestLevel = !game.IsInDailyMode() && player.bestLevel == player.level;
    if (isBestLevel) player.numAddSlotLastTimeBestLevel = game.numAddSlotLastTime;
    Log::Info(fmt::format("OnExtraSlotUnlocked {}", player.numAddSlot));
    ShowAddSlotButton(nullptr);
    SetMaxResultCount(DefaultSlotCount() + player.numAddSlot);
    // The count has been raised already, so 1 means that the first slot was just bought; under the
    // second slot rule any other count means the second.
    AddToTray(game.haveAddSlotV2 && player.numAddSlot != 1 ? *extraSlot2 : *extraSlot);
    if (isBestLevel) player.bestLevelHaveExtraSlot = true;
    // Lays the row out again for the new count, and under this rule may offer the next slot.
    if (game.haveAddSlotV2) SlotSmartGenerate(true);
    if (ScreenInGame* screen = Screen()) screen->UpdateAllButtons();
}

void TileMatchGroup::SlotV2Generate() {
    ResetExtraSlot();
    extraSlot->node().SetActive(false);
    extraSlot2->node().SetActive(false);
    LayOutSlots(-3);
    // Comes last because ResetExtraSlot may have put the button back on one of the slots just
    // hidden.
    ShowAddSlotButton(nullptr);
}

void TileMatchGroup::SlotV3Generate() {
    extraSlot->node().SetActive(true);
    extraSlot2->node().SetActive(false);
    // Centres eight slots, seven default ones and the first extra: they run from -3.5 to 3.5.
    LayOutSlots(-3.5f);
    ShowAddSlotButton(extraSlot.Get());
}

void TileMatchGroup::HideExtraSlot() {
    ResetExtraSlot();
    extraSlot->node().SetActive(false);
    LayOutSlots(-3);
    ShowAddSlotButton(nullptr);
}

// --- The first level's tutorial

void TileMatchGroup::StartTutorial() {
    const PlayerSecret& player = PlayerData();
    // Plays on level 1 until it has been finished once, and on any level while the tutorial flag
    // is set.
    if (!((player.level == 1 && !player.isFinishTutorial) || Game().isTutorial) || !m_board) return;
    // The shipped version 0 and every other value but 1 play the text tutorial.
    const int variant = TutorialVariant(Game().levelDifficultyVer);
    if (variant == 1) {
        // The tiles exist already, so the first moves are made before any layer lands.
        for (int position : kTutorialFirstMoves) {
            if (position >= std::ssize(m_board->Board())) break;
            // The board's list is read afresh for each move, so a position counts among the tiles
            // that the earlier taps have left.
            const int tile = m_board->Board()[position];
            // Asked before the tap, because the tap changes the tray that the slot is worked out
            // from.
            const int slot = PlaceInTray(m_board->TrayIds(), m_board->TileAt(tile).placed.id);
            m_board->Tap(tile);
            FlyToTray(tile, slot, false, {});
        }
    } else {
        if (ScreenInGame* screen = Screen()) screen->ShowTutorialText("Tap 3 of the same tiles to clear");
        isTutorialVer2 = true;
    }
    // Level 1 can come here with the flag off. It has to be on before the first step, because the
    // tap check and the dimming both go by it.
    Game().isTutorial = true;
    const std::vector<int>& board = m_board->Board();
    if (board.empty()) return;
    // The steps are this deal's: the tile at the open position, then the order that clears the board with it.
    const int first = board[std::min<int>(kTutorialOpenPosition, static_cast<int>(board.size()) - 1)];
    std::vector<TutorialLevel::StepPlace> steps;
    for (int tile : TutorialOrder(*m_board, first)) {
        const TileBoard::Tile& rules = m_board->TileAt(tile);
        steps.push_back({rules.placed.row, rules.placed.col, rules.placed.layer, rules.position});
    }
    // Variants count from 1 and the list from 0, so variant 1 takes the first entry.
    tutorial->listTutorial.at(variant - 1)->SetSteps(steps);
    // The level's own buttons would only refuse taps meanwhile, so they step aside.
    if (ScreenInGame* screen = Screen()) {
        tutorial->m_buttonsToDisable = {Ref<Node>(screen->btnRestart->node()), Ref<Node>(screen->btnSettings->node())};
    }
    tutorial->DoActiveButtons(false);
    tutorial->StartTutorial(variant, 0, [this, serial = m_serial] {
        if (serial == m_serial) OnDoneTutorial();
    });
}

void TileMatchGroup::OnDoneTutorial() {
    m_activeTile = -1;
    // Set before the save is raised, so that a save made on the event already holds it and level 1
    // doesn't teach again.
    PlayerData().isFinishTutorial = true;
    RaiseEvent(EventList::SAVE_DATA);
    // Cleared before the redraw, or the tiles would be drawn with the tutorial's dimming once
    // more.
    Game().isTutorial = false;
    UpdateAllTileStatus();
    tutorial->node().SetActive(false);
    tutorial->DoActiveButtons(true);
    gamePlay->background->color = Color::White();
    if (ScreenInGame* screen = Screen()) {
        screen->btnSettings->interactable = true;
        screen->btnRestart->interactable = true;
    }
}

// --- Taps

bool TileMatchGroup::OnTilePressed(BaseTile& tile) {
    if (!m_board || tile.index < 0) return false;
    const TileBoard::Tile& rules = m_board->TileAt(tile.index);
    // A tile that is locked though nothing covers it shakes, to show that it is the lock that
    // holds it. A covered tile stays still, as its cover already shows why.
    if (rules.place == TileBoard::Place::Board && rules.lockLevel > 0 && !m_board->CheckLockByPhysics(tile.index)) {
        tile.Shake();
    }
    return IsTappable(tile.index);
}

void TileMatchGroup::MoveTileToResult(BaseTile& tile) {
    const int index = tile.index;
    // Judged again although the press was judged already, since play may stop between press and
    // click.
    if (!m_board || !IsTappable(index)) return;
    const bool fromBoard = m_board->TileAt(index).place == TileBoard::Place::Board;
    // A copy and not a reference: the tap changes the tray, and the other two of a triple have to
    // be read as they lay before it.
    const std::vector<int> trayBefore = m_board->Tray();
    const int slot = PlaceInTray(m_board->TrayIds(), m_board->TileAt(index).placed.id);
    if (!m_board->Tap(index)) return;
    SoundController().PlaySound(Config().soundConfig->tilePick);
    // A tile that is gone straight after its own tap has completed a triple; otherwise it now
    // waits in the tray.
    const bool isCleared = m_board->TileAt(index).place == TileBoard::Place::Gone;
    std::vector<int> clearedWith;
    // Equal faces lie side by side and the new tile goes in behind them. With faces 4, 4, 7 in the
    // tray, a tapped 4 gets slot 2 and its partners are the tiles from slots 0 and 1.
    if (isCleared && slot >= 2) clearedWith = {trayBefore[slot - 2], trayBefore[slot - 1]};
    FlyToTray(index, slot, isCleared, clearedWith);
    (void)fromBoard;

    if (Game().isTutorial && m_activeTile >= 0) {
        Services().PushEvent(TrackingEvent::CompleteStepTutorial{});
        if (isTutorialVer2 && isCleared) {
            isTutorialVer2 = false;
            if (ScreenInGame* screen = Screen()) {
                screen->ShowTutorialText("Great! Continue collecting 3 of each tile to clear the board!");
            }
        }
        // Cleared before the step is raised, so that a tile set by the next step isn't wiped
        // again.
        m_activeTile = -1;
        tutorial->IncreaseTutorialStep();
    }
    // Counted here, where the move is made, so that a flight cut short still counts once.
    ++gamePlay->MoveCount;
    UpdateAllTileStatus();
    if (ScreenInGame* screen = Screen()) screen->UpdateAllButtons();
    CheckCompleteTile(isCleared);
    // The level's first tile in the tray may bring an unlock popup for undo or return tiles.
    if (gamePlay->MoveCount == 1 && isPlaying) {
        if (ScreenInGame* screen = Screen()) screen->CheckHelperTutorial();
    }
}

void TileMatchGroup::FlyToTray(int tile, int slot, bool isCleared, std::vector<int> clearedWith) {
    BaseTile* view = TileView(tile);
    if (!view) return;
    view->EnableCollider(false);
    view->SetGlow(false);
    // In the tray a tile shows its face, uncovered.
    view->ShowState(false, 0, false);
    // Off its layer, which may still be sliding in.
    view->node().SetParent(&*gamePlay->transTileParent);
    const int serial = m_serial;
    // Tiles after the new one make room at once; a triple closes up once it has gone.
    if (!isCleared) {
        // The board's tray holds the new tile already, so this one call flies it to its slot and
        // shifts those behind it.
        UpdatePositionResultGroup(kMoveTime);
        return;
    }
    for (int k = 0; k < std::ssize(clearedWith); ++k) {
        // A cleared triple is no longer in the board's tray and the general update would pass it
        // by, so its tiles are sent by hand: with slot 5 for the new one, the partners go to 3 and
        // 4.
        if (BaseTile* other = TileView(clearedWith[k])) other->MoveTo(SlotPosition(slot - 2 + k), kMoveTime);
    }
    view->MoveTo(SlotPosition(slot), kMoveTime, [this, serial, tile, clearedWith] {
        if (serial != m_serial) return;
        // What a callback has captured is constant, so the list is copied before the third tile
        // joins it.
        std::vector<int> triple = clearedWith;
        triple.push_back(tile);
        RemoveListTile(triple);
    });
}

void TileMatchGroup::RemoveListTile(const std::vector<int>& tiles) {
    for (int each : tiles) {
        if (BaseTile* view = TileView(each)) view->Disappear(kDisappearTime);
    }
    Later(kDisappearTime, [this] {
        SoundController().PlaySound(Config().soundConfig->tripeTileMatch);
        UpdatePositionResultGroup(kMoveTime);
    });
}

void TileMatchGroup::UpdatePositionResultGroup(float seconds) {
    if (!m_board) return;
    const std::vector<int>& tray = m_board->Tray();
    // The board's order decides: entry i of its tray goes to slot i. Tiles of a triple that is
    // still flying aren't in the list, so their flights go on undisturbed.
    for (int i = 0; i < std::ssize(tray); ++i) {
        if (BaseTile* view = TileView(tray[i])) view->MoveTo(SlotPosition(i), seconds);
    }
}

void TileMatchGroup::CheckCompleteTile(bool isCleared) {
    CheckShowPopupMidGame();
    if (isCleared) {
        // The divisor is a float on purpose; in whole numbers 50 / 255 would be 0. As written it
        // is about 0.2.
        if (PlayerData().isVibrateOn) platform::Platform::Current().Vibration().Vibrate(100, 50 / 255.0f);
    }
    // The rules have settled the move already, a triple included, so the end is judged now.
    CheckGameOver();
}

void TileMatchGroup::CheckShowPopupMidGame() {
    if (Game().isTutorial || isShowedPopupMidGame || !m_board) return;
    const MidGameCheck check{Game().isHavePopupMidGame,
                             Game().isHaveBlindLevel,
                             PlayerData().levelTracking,
                             isShowedPopupMidGame,
                             static_cast<int>(m_board->Board().size()),
                             totalTile};
    if (!IsMidGamePopupDue(check)) return;
    // Considered once a level: when no advert may follow now, it is skipped for the rest of it.
    isShowedPopupMidGame = true;
    if (Services().IsCanShowFullAdsWithTime(Game().timeDelayFullAds)) UI().popups->PopupMidGame().Show();
}

void TileMatchGroup::UpdateAllTileStatus() {
    if (!m_board) return;
    const bool isBlindLevel = Game().isBlindLevel() && !Game().IsInDailyMode();
    for (const int tile : m_board->Board()) {
        BaseTile* view = TileView(tile);
        if (!view) continue;
        const TileBoard::Tile& rules = m_board->TileAt(tile);
        // Covered by another tile, as distinct from lockLevel, which is the tile's own lock and is
        // shown as well.
        const bool isCovered = m_board->CheckLockByPhysics(tile);
        // In the tutorial every tile but the one pointed at is dimmed.
        const bool isDimmed = isCovered || (Game().isTutorial && tile != TutorialTile());
        // A hidden face, blind or behind the front of a side stack, shows from the first time its tile lies open,
        // and then for good.
        view->ShowState(isDimmed, rules.lockLevel, isBlindLevel && m_board->IsBlind(tile), rules.isIconOff);
        // Covered and locked tiles keep their colliders too: OnTilePressed needs the press to
        // answer with a shake, and IsTappable is what refuses the tap.
        view->EnableCollider(true);
        view->SetGlow(false);
    }
    // Tiles in the return area aren't in the board's list, so they are drawn on their own.
    TempTileReOrder();
}

void TileMatchGroup::TempTileReOrder() {
    const ReturnArea& area = m_board->Return();
    for (int tile : area.Tiles()) {
        BaseTile* view = TileView(tile);
        if (!view) continue;
        // Read without a check, since the tile comes from the area's own list and so has a cell
        // there.
        const ReturnArea::Cell cell = *area.isTileOnTemp(tile);
        // A tile of the next row over it darkens it, as a tile in front does on the board.
        view->ShowState(area.IsCovered(cell), 0, false);
        view->node().name = ReturnArea::Name(cell);
    }
}

// --- Ends

void TileMatchGroup::CheckWaring() {
    const int trayTiles = m_board ? static_cast<int>(m_board->Tray().size()) : 0;
    SetWarningEffect(trayTiles > kWarningShownAbove);
    // The order matters: below the threshold the flag isn't touched, while from there on it is set
    // and its old value tells whether a repeat is already waiting. If one is, this call has only
    // updated the glow.
    if (trayTiles < kWarningPulseFrom || std::exchange(m_isWarningPending, true)) return;
    for (int tile : m_board->Tray()) {
        if (BaseTile* view = TileView(tile)) {
            view->StartWaringAnim();
        }
    }
    // One repetition at a time, however often the check runs.
    Later(kWarningRepeat, [this] {
        // Cleared before the new check; still set, it would make the check return early and the
        // warning would stop after one round.
        m_isWarningPending = false;
        CheckWaring();
    });
}

void TileMatchGroup::SetWarningEffect(bool isShow) {
    warningEffect->SetActive(isShow);
}

void TileMatchGroup::CheckGameOver() {
    // EndLevel turns isPlaying off, so a finished level isn't judged twice. Shuffles and hints
    // turn it on again before they call this.
    if (!isPlaying || !m_board) return;
    CheckWaring();
    const GameOver result = m_board->State(Game().isHaveTileReturn);
    if (result == GameOver::None) return;
    EndLevel(result);
}

void TileMatchGroup::EndLevel(GameOver result) {
    isPlaying = false;
    gamePlay->isTutorialPlay = PlayerData().level == 1;
    m_timeEnd = static_cast<float>(Time::SinceStart());
    const ScreenInGame* screen = Screen();
    const ContinueCheck offer{m_board->IsAllLock() && !m_board->Board().empty(),
                              Game().isHaveTileReturn,
                              m_board->IsCanUseTileReturn(),
                              screen && screen->btnTileReturnState->button->interactable,
                              PlayerData().level,
                              Game().IsInDailyMode()};
    // Only a lost level can be offered a continue. Without a screen the return button counts as
    // unusable in the check above.
    const bool isOffered = result == GameOver::Lost && IsContinueOffered(offer);
    // The last flight and clear show before the end screen comes.
    Later(kMoveTime + kDisappearTime + 0.3f, [result, isOffered] {
        // When a continue is offered, the popup takes the place of the event, and no loss is
        // raised here.
        if (isOffered) return ScreenOfClass("PopupContinueReturnTiles").Show();
        RaiseEvent(result == GameOver::Won ? Events::LEVEL_WIN : Events::LEVEL_LOSE);
    });
}

void TileMatchGroup::ContinuePlay() {
    isPlaying = true;
}

void TileMatchGroup::OnGameOver(bool) {
    isPlaying = false;
    tutorial->StopTut();
}

void TileMatchGroup::Abandon() {
    // Silences what is still queued without taking the board down; the tiles stay as they are
    // until the next reset.
    ++m_serial;
    isPlaying = false;
}

void TileMatchGroup::ForceQuit() {
    Abandon();
}

// --- Helpers

bool TileMatchGroup::IsCanUseUndo() const {
    if (m_board && m_board->IsCanUseUndo()) return true;
    Log::Info("count <= 0 ");
    return false;
}

bool TileMatchGroup::IsCanUseTileReturn() const {
    if (!m_board) return false;
    if (m_board->Tray().empty()) {
        Log::Info("count <= 0 ");
        return false;
    }
    if (m_board->Return().IsTempTilesFull()) {
        Log::Info("temp full ");
        return false;
    }
    return true;
}

void TileMatchGroup::PushHelperUse(const std::vector<int>& reported, std::string_view name, int used) {
    // Only the counts in the list are reported: with 1, 5 and 10 listed, the fifth undo sends
    // use_undo_5 and the sixth sends nothing.
    if (std::ranges::find(reported, used) == reported.end()) return;
    Services().PushEvent(fmt::format("{}{}", name, used));
}

bool TileMatchGroup::TryUndo() {
    if (!isPlaying || !m_board || m_board->History().empty()) return false;
    PushHelperUse(m_ListUseUndoAdjust, "use_undo_", PlayerData().undoUsed);
    // Read before the undo, since afterwards the last entry may belong to another tile.
    const int tile = m_board->History().back().tile;
    if (!m_board->TryUndo()) return false;
    if (BaseTile* view = TileView(tile)) {
        const TileBoard::Tile& rules = m_board->TileAt(tile);
        if (rules.place == TileBoard::Place::ReturnArea) {
            view->MoveTo(ReturnPosition(tile), kMoveTime);
        } else {
            // The tile's present place on the board, which a shuffle may have made different from
            // the one it was dealt to.
            view->MoveTo(rules.position, kMoveTime);
        }
    }
    UpdatePositionResultGroup(kMoveTime);
    UpdateAllTileStatus();
    if (ScreenInGame* screen = Screen()) screen->UpdateAllButtons();
    return true;
}

bool TileMatchGroup::Shuffle() {
    if (!CanShuffle()) return false;
    PushHelperUse(m_ListUseShuffleAdjust, "use_shuffle_", PlayerData().shuffleUsed);
    // Kept apart from the checks and the reporting above, because Revive shuffles too, without
    // being a use of the helper.
    return ShuffleBoard();
}

bool TileMatchGroup::ShuffleBoard() {
    if (!m_board) return false;
    const bool shuffled = m_board->Shuffle([](std::vector<Vec3>& positions) {
        auto& random = Random::Source();
        // A Fisher-Yates shuffle from the end down, with the upper bound left out of the draw: of
        // three places, the third swaps with any of the three, then the second with one of the
        // first two.
        for (int i = static_cast<int>(positions.size()) - 1; i > 0; --i) {
            std::swap(positions[i], positions[random.Range(0, i + 1)]);
        }
    });
    if (!shuffled) return false;
    // Holds back taps and the end check until the tiles have reached their new places.
    isPlaying = false;
    const int serial = m_serial;
    for (int tile : m_board->Board()) {
        if (BaseTile* view = TileView(tile)) view->ShuffleMove(m_board->TileAt(tile).position);
    }
    UpdateAllTileStatus();
    // A tray that filled meanwhile is judged when the shuffle ends.
    Later(kShuffleTime, [this, serial] {
        if (serial != m_serial) return;
        isPlaying = true;
        UpdateAllTileStatus();
        CheckGameOver();
    });
    return true;
}

void TileMatchGroup::BlindModeReveal() {
    if (!m_board) return;
    const std::vector<int> revealed = m_board->BlindModeReveal([](int count) { return Random::Range(0, count); });
    if (!revealed.empty()) UpdateAllTileStatus();
}

void TileMatchGroup::Revive() {
    if (!m_board) return;
    // The rules are set right at once, and the views catch up in the steps queued below.
    const TileBoard::Revived revived = m_board->Revive();
    if (revived.thawed >= 0) Log::Error("search out");
    UpdateAllTileStatus();
    // A frame later the last tray tiles fly home, and once they are there the board is shuffled and play goes on.
    Later(0, [this, back = revived.backToBoard] {
        for (int tile : back) RevertTile(tile);
        UpdatePositionResultGroup(kMoveTime);
        // Waits until the tiles are home. It is queued from a step that has just passed its own
        // serial check, so it belongs to the same level.
        Later(kMoveTime, [this] {
            ShuffleBoard();
            // Taps are taken while the tiles fly.
            isPlaying = true;
            m_timeEnd = -1;
            UpdateAllTileStatus();
            if (ScreenInGame* screen = Screen()) screen->UpdateAllButtons();
        });
    });
}

void TileMatchGroup::RevertTile(int tile) {
    BaseTile* view = TileView(tile);
    if (!view) return;
    view->EnableCollider(true);
    // Drawn again on landing, since the returned tile may now cover others or be covered itself.
    view->MoveTo(m_board->TileAt(tile).position, kMoveTime, [this, serial = m_serial] {
        if (serial == m_serial) UpdateAllTileStatus();
    });
}

void TileMatchGroup::PlayAddSlotEffect() {
    const Template& effect = Config().addSlotFxTemplate;
    if (!effect) return;
    const int numAddSlot = PlayerData().numAddSlot;
    // Under the second slot rule a count of 0 picks the first extra slot and 1 the second; from 2
    // on there is no slot, and the effect is made without a parent. Without that rule the first is
    // used whatever the count.
    ExtraSlot* at = !Game().haveAddSlotV2 || numAddSlot == 0 ? extraSlot.Get()
                    : numAddSlot == 1                        ? extraSlot2.Get()
                                                             : nullptr;
    Node& fx = at ? TemplateHelper::Clone(effect, at->node()) : TemplateHelper::Clone(effect);
    if (at) fx.SetLocalPosition({0, 0, -1});
    // The wait hangs on the effect itself and not on the level's id, so the kill in OnResetAll
    // doesn't leave the effect standing.
    tween::Delay(fx, 1, [fx = Ref<Node>(fx)] { TemplateHelper::Destroy(fx); }).SetUnscaled();
}

bool TileMatchGroup::Hint() {
    if (!isPlaying || !m_board || m_isHinting) return false;
    const auto chosen = m_board->GetHintTile(
        [](const std::vector<int>& faces) { return faces.at(Random::Range(0, static_cast<int>(faces.size()))); });
    if (!chosen) return false;
    ++hintsUsed;
    // Counted here, where the hint is sure to go ahead; a hint that finds nothing spends nothing.
    ++PlayerData().hintUsed;
    PushHelperUse(m_ListUseHintAdjust, "use_hint_", PlayerData().hintUsed);
    // Nothing moves while the wand plays: the tiles and the buttons wait for the hint.
    m_isHinting = true;
    isPlaying = false;
    if (ScreenInGame* screen = Screen()) screen->LockAllBtn(false);
    // The three gather just above the tray.
    hintGroup->node().SetPosition({0, SlotPosition(0).y + 2.7f, Config().RESULT_Z + 2});
    // The three tiles chosen now are still right when the wand has finished, because isPlaying is
    // off and no tap can change the board meanwhile.
    hintGroup->HandleWandAnimation([this, serial = m_serial, tiles = *chosen] {
        if (serial == m_serial) HandleHint(tiles);
    });
    return true;
}

void TileMatchGroup::HandleHint(const std::array<int, 3>& tiles) {
    // The rules let go of the three before they fly. The tray update and the redraw below then
    // pass them by, and neither moves nor dims a tile of the hint.
    m_board->ClearHinted(tiles);
    hintGroup->PlayLineGlows(kHintToPoint, kHintToMeet, kHintEnd);
    for (int k = 0; k < 3; ++k) MoveTileToHintPos(tiles[k], k);
    UpdatePositionResultGroup(kMoveTime);
    UpdateAllTileStatus();
    Later(kHintEnd, [this] { EndHint(); });
}

void TileMatchGroup::MoveTileToHintPos(int tile, int index) {
    BaseTile* view = TileView(tile);
    if (!view) return;
    Node& node = view->node();
    view->EnableCollider(false);
    // The hint may take a covered tile, from deep in a side stack too: it flies uncovered, with its face shown.
    view->ShowState(false, m_board->TileAt(tile).lockLevel, false);
    // Off its layer, which may still be sliding in, and in front of the tray.
    node.SetParent(&*gamePlay->transTileParent);
    const Vec3 target = hintGroup->hintPos.at(index)->Position();
    const Vec3 meet = hintGroup->hintMatchPoint->Position();
    const Vec3 apart = target - meet;
    const float length = std::sqrt(apart.x * apart.x + apart.y * apart.y + apart.z * apart.z);
    // A tile whose point is the meeting point itself has no direction outward. It gets a zero
    // vector, which avoids dividing by a length of 0.
    const Vec3 outward = length > 1e-5f ? apart * (1 / length) : Vec3{};
    // The two side tiles lean in toward the middle one.
    const float side = index == 0 ? 0.0f : target.x < meet.x ? 1.0f : -1.0f;
    // A tile left of the meeting point turns by 20, one to the right by -20, and the middle one,
    // index 0, not at all.
    const float lean = 20 * side;
    view->SetDepth(target.z);
    // Any flight still running under this id is ended first, or it and the new sequence would both
    // pull at the node.
    tween::Kill(view->MoveId());
    // The parts add up to kHintEnd: the flight to the point, 0.3 for the lift, a drift lasting
    // until kHintToMeet, then the rush together. EndHint is timed by the same sum. The drift's
    // length is what is left after the 0.3, so kHintToMeet must lie more than 0.3 after
    // kHintToPoint.
    Sequence(node)
        .Append(tween::Move(node, target, kHintToPoint))
        .AppendCallback([view] { view->SetGlow(true); })
        .Append(tween::Scale(node, 1.15f, 0.3f))
        .Join(tween::MoveLocal(node, outward * 0.5f, 0.3f).SetRelative().SetEase(Ease::OutQuad))
        .Join(tween::RotateLocal(node, {8, 0, lean}, 0.3f))
        .Append(tween::MoveLocal(node, {-0.1f * side, -0.1f, 0}, kHintToMeet - kHintToPoint - 0.3f).SetRelative())
        .Append(tween::Move(node, meet, kHintEnd - kHintToMeet).SetEase(Ease::InQuad))
        .Join(tween::RotateLocal(node, {-4, 0, -lean}, kHintEnd - kHintToMeet, RotateMode::LocalAdd)
                  .SetEase(Ease::InQuad))
        .Join(tween::Scale(node, 0.95f, kHintEnd - kHintToMeet).SetEase(Ease::InQuad))
        .OnComplete([view] { view->DisappearHint(); })
        .SetId(view->MoveId());
}

void TileMatchGroup::EndHint() {
    m_isHinting = false;
    // Turned on before the end check below, which would otherwise return at once and miss a board
    // that the hint has emptied.
    isPlaying = true;
    if (ScreenInGame* screen = Screen()) {
        screen->LockAllBtn(true);
        screen->UpdateAllButtons();
    }
    CheckShowPopupMidGame();
    SoundController().PlaySound(Config().soundConfig->tripeTileMatch);
    UpdatePositionResultGroup(kMoveTime);
    CheckGameOver();
}

bool TileMatchGroup::OnTileReturn(bool addNumber) {
    // The continue offer returns tiles of a level that has stopped.
    if (!m_board || !m_board->OnTileReturn()) return false;
    if (addNumber) ++Game().numTileReturn;
    // Each tile in the area is sent to its cell, not only those just returned, so any whose cell
    // has changed moves too.
    for (int tile : m_board->Return().Tiles()) {
        if (BaseTile* view = TileView(tile))
            view->MoveTo(ReturnPosition(tile), kMoveTime, [view] { view->SetInTempPosition(); });
    }
    returnAreaObj->SetActive(true);
    UpdatePositionResultGroup(kMoveTime);
    UpdateAllTileStatus();
    return true;
}

// --- Building

TileMatchGroup& BuildTileMatchBoard(GamePlayGroup& gamePlay) {
    Node& node = gamePlay.node().AddChild("TileMatchGroup");
    auto& board = node.Add<TileMatchGroup>();
    board.gamePlay = gamePlay;
    auto& camera = *gamePlay.mainCamera;
    // Looking a little low leaves the top of the screen to the level's buttons and room between board and tray.
    camera.node().SetLocalPosition({0, TileMatch::kDefaultView.y, kCameraZ});
    // A tile is a finger wide on a narrow phone, and the widest board still fits; each level fits it again.
    camera.orthographicSize = TileMatch::kDefaultView.size;

    Node& slots = node.AddChild("slotsParent");
    board.slotsParent = slots;
    Node& tray = slots.AddChild("tray").SetLocalPosition({0, 0, 2});
    board.m_trayBacking = tray.Add<SpriteRenderer>(Sprite("tile_tray"), -10);
    // Seven is the most that a level can show by default; DefaultSlotCount picks how many of them
    // are used.
    for (int k = 0; k < 7; ++k) {
        Node& slot = slots.AddChild("slot" + std::to_string(k));
        slot.Add<SpriteRenderer>(Sprite("tile_slot"), -9).size = {0.96f, 1.04f};
        board.defaultSlots.emplace_back(slot);
    }
    board.slotTrans = board.defaultSlots;
    const auto addExtraSlot = [&](const std::string& name) {
        ExtraSlot& slot = BuildExtraSlot(slots.AddChild(name).SetActive(false));
        // The screen is looked up at the tap, so it needn't exist when the board is built.
        slot.onClick = [] {
            if (auto* screen = Pool::Find<ScreenInGame>()) screen->OnClickAddSlot();
        };
        return Ref(slot);
    };
    board.extraSlot = addExtraSlot("extraSlot");
    board.extraSlot2 = addExtraSlot("extraSlot2");
    Node& warning = slots.AddChild("warningEffect").SetActive(false);
    board.m_warningGlow = warning.Add<SpriteRenderer>(Sprite("tile_tray"), -11);
    board.m_warningGlow->color = Color::Rgb(0xff5a4a).WithAlpha(0.85f);
    board.warningEffect = warning;
    // Comes after both extra slots, the wood and the glow have been made, because the layout
    // reaches all of them.
    board.LayOutSlots(-3);
    Node& returnArea = slots.AddChild("returnArea").SetLocalPosition({0, 1.2f, 2}).SetActive(false);
    returnArea.Add<SpriteRenderer>(Sprite("tile_return_area"), -10).size = {3.4f, 1.7f};
    board.returnAreaObj = returnArea;
    board.tutorial = BuildTutorialSprite(node);
    // Above every tile, however near it comes.
    board.hintGroup = HintGroup::Create(node, 9500);
    // Registered last, so that whoever finds the group finds it fully built.
    board.LocateGroup();
    return board;
}

}  // namespace Qelv
