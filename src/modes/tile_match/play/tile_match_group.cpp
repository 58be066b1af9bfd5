#include "modes/tile_match/play/tile_match_group.h"

#include "core/config/game_config.h"
#include "core/core.h"
#include "core/scene/template_helper.h"
#include "engine/render/sprite_renderer.h"
#include "modes/game_play_group.h"
#include "modes/tile_match/board/level_rules.h"
#include "modes/tile_match/levels/item_config.h"
#include "modes/tile_match/play/base_tile.h"
#include "modes/tile_match/screens/screen_in_game.h"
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

constexpr float kCameraY = -1.5f;
/// In front of the tray, which is in front of every layer.
constexpr float kCameraZ = -60;

const Template& TileTemplate() {
    static const Template tile("BaseTile", BuildTile);
    return tile;
}

/// The tutorial's taps: every tile of the pointed face, then those that finish what waits in the tray, then the
/// rest face by face in the board's order. Each tap leaves the tray able to take the next.
std::vector<int> TutorialOrder(const TileBoard& board, int first) {
    std::vector<int> order;
    const auto takeFace = [&](int id) {
        for (int tile : board.Board()) {
            if (board.TileAt(tile).placed.id == id && std::ranges::find(order, tile) == order.end()) {
                order.push_back(tile);
            }
        }
    };
    order.push_back(first);
    takeFace(board.TileAt(first).placed.id);
    for (int id : board.TrayIds()) takeFace(id);
    for (int tile : board.Board()) takeFace(board.TileAt(tile).placed.id);
    return order;
}

}  // namespace

// --- Views

int TileMatchGroup::TileCount() const {
    if (!m_board) return 0;
    return static_cast<int>(m_board->Board().size()) + m_board->TileCountResult() + m_board->Return().Count();
}

bool TileMatchGroup::IsHaveHiddenTile() const {
    for (const auto& tile : listTiles) {
        if (tile && tile->IsBlind()) return true;
    }
    return false;
}

float TileMatchGroup::CompletePercentage() const {
    if (totalTile <= 0) return 0;
    return static_cast<float>(totalTile - TileCount()) / static_cast<float>(totalTile);
}

int TileMatchGroup::TimeInGame() const {
    const float end = m_timeEnd >= 0 ? m_timeEnd : static_cast<float>(Time::SinceStart());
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
    if (ScreenInGame* screen = Screen()) screen->LockAllBtn(!isLocked);
}

BaseTile* TileMatchGroup::TileView(int tile) const {
    if (tile < 0 || tile >= std::ssize(listTiles)) return nullptr;
    return listTiles[tile].Get();
}

Vec3 TileMatchGroup::SlotPosition(int slot) const {
    const Vec3 first = slotTrans.empty() ? Vec3{-3, kTrayY, 0} : slotTrans.front()->Position();
    return {first.x + static_cast<float>(slot), first.y, Config().RESULT_Z};
}

ScreenInGame* TileMatchGroup::Screen() const {
    return Pool::Find<ScreenInGame>();
}

int TileMatchGroup::TutorialTile() const {
    if (!Game().isTutorial || m_tutorialStep < 0 || m_tutorialStep >= std::ssize(m_tutorialSteps)) return -1;
    return m_tutorialSteps[m_tutorialStep];
}

bool TileMatchGroup::IsTappable(int tile) const {
    if (!isPlaying || !m_board || !m_board->IsOpen(tile)) return false;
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
    SetScreenRatioResult();
}

void TileMatchGroup::SetScreenRatioResult() {
    // The tray follows its place on the screen, whatever the window's shape.
    ScreenInGame* screen = Screen();
    if (!screen || !screen->rectResultGroup || !gamePlay->uiCamera) return;
    const Camera& camera = *gamePlay->mainCamera;
    const Vec3 point = gamePlay->uiCamera->WorldToScreen(screen->rectResultGroup->Position());
    const Vec3 world = camera.ScreenToWorld({point.x, point.y, -camera.node().Position().z});
    const float y = world.y + 0.5f;
    if (std::abs(slotsParent->Position().y - y) < 0.001f) return;
    slotsParent->SetPosition({0, y, 0});
    // What lies in the tray and beside it moves with it.
    if (!m_board) return;
    for (int i = 0; i < std::ssize(m_board->Tray()); ++i) {
        if (BaseTile* view = TileView(m_board->Tray()[i])) view->MoveTo(SlotPosition(i), 0);
    }
    for (int tile : m_board->Return().Tiles()) {
        if (BaseTile* view = TileView(tile)) view->MoveTo(ReturnPosition(tile), 0);
    }
}

Vec3 TileMatchGroup::ReturnPosition(int tile) const {
    const auto cell = m_board->Return().Find(tile);
    if (!cell) return SlotPosition(0);
    return ReturnArea::Position(*cell, SlotPosition(0)) + Vec3{0, 0, ReturnArea::LocalZ(*cell)};
}

void TileMatchGroup::Later(float seconds, Action action) {
    tween::Delay(node(), seconds, [this, serial = m_serial, action = std::move(action)] {
        if (serial == m_serial) action();
    }).SetId(tween::Id("TileLevel", node()));
}

// --- Starting a level

void TileMatchGroup::SetNewLevel(int level) {
    Log::Warning(fmt::format("Set new Level {},numAddSlotLastTime {}", level, Game().numAddSlotLastTime));
    Game().currentLevel = level;
    gamePlay->MoveCount = 0;
    m_level = level;
    PlayerSecret& player = PlayerData();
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
    OnResetAll();
    SetScreenRatioResult();
    gamePlay->background->color = Game().isTutorial ? Color{0.7f, 0.7f, 0.7f, 0.7f} : Color::White();
    gamePlay->lastLevel = level;
    SpawnLevel(level);
    StartTutorial();
    ShowHiddenTilesTutorial();
    m_timeStart = static_cast<float>(Time::SinceStart());
    m_timeEnd = -1;
}

void TileMatchGroup::OnResetAll() {
    // Whatever the last level left running ends here: flights, clears, helpers, the tutorial and timers.
    ++m_serial;
    tween::Kill(tween::Id("TileLevel", node()));
    for (const auto& tile : listTiles) {
        if (!tile) continue;
        tween::KillTarget(tile->node());
        tween::KillTarget(*tile->root);
        tween::Kill(tile->MoveId());
        TemplateHelper::Destroy(tile->node());
    }
    listTiles.clear();
    gamePlay->transTileParent->DestroyChildren();
    m_board.reset();
    m_plan = {};
    totalTile = 0;
    isPlaying = isIntro = false;
    m_tutorialSteps.clear();
    m_tutorialStep = -1;
    isTutorialVer2 = false;
    m_isWarningPending = false;
    isDelayShowHint = false;
    hintsUsed = 0;
    PlayerData().numAddSlot = 0;
    Game().numTileReturn = Game().numUseContinue = 0;
    warningEffect->SetActive(false);
    hand->SetActive(false);
    if (ScreenInGame* screen = Screen()) screen->HideTutorialText();
}

void TileMatchGroup::SpawnLevel(int level) {
    const Qelv::Game& game = Game();
    const PlayerSecret& player = PlayerData();
    LevelConfig& set = Config().LevelConfig();
    SpawnOptions options;
    options.playerLevel = player.level;
    options.isFirstPlay = player.IsTutorial() || game.isTutorial || player.countPlayLevel <= 1;
    options.isSetV6 = &set == Config().levelConfigV6.get();
    options.replaySeed = Random::Range(0, 1000);
    options.levelDifficultyVer = game.levelDifficultyVer;
    options.haveLevelStack = game.haveLevelStack;
    options.haveLockMode = game.haveLockMode;
    options.trayY = kTrayY;
    m_plan = PlanSpawn(set, level, options);
    Log::Info(fmt::format("Level Seed: {}", m_plan.seed));

    int slots = game.gameDefaultSlot;
    m_board = std::make_unique<TileBoard>(m_plan.tiles, slots);
    m_board->SetIce(m_plan.iced);
    totalTile = m_plan.TotalTile();
    if (ScreenInGame* screen = Screen()) {
        const auto stackTiles =
            std::ranges::count_if(m_plan.tiles, [](const PlacedTile& tile) { return tile.stack >= 0; });
        screen->SetTileCounts(totalTile - static_cast<int>(stackTiles), static_cast<int>(stackTiles));
    }

    // Each layer slides in from a side; play starts when the last has landed.
    std::vector<Ref<Node>> layers;
    const auto layerNode = [&](int layer) -> Node& {
        const std::string name = layer > 0 ? "Layer " + std::to_string(layer) : "Stacks";
        for (const auto& each : layers) {
            if (each->name == name) return *each;
        }
        Node& node = gamePlay->transTileParent->AddChild(name);
        layers.emplace_back(node);
        return node;
    };
    isIntro = true;
    for (int k = 0; k < std::ssize(m_plan.tiles); ++k) {
        const PlacedTile& placed = m_plan.tiles[k];
        auto& tile = TemplateHelper::Clone<BaseTile>(TileTemplate(), layerNode(placed.layer));
        tile.OnInit(k, placed.id, Config().itemConfig->GetSpriteById(placed.id));
        tile.node().SetLocalPosition(placed.position);
        tile.node().name = fmt::format("Row {} | Col {} --- Layer {}", placed.row, placed.col, placed.layer);
        tile.SetDepth(placed.position.z);
        tile.onClick = [this](BaseTile& clicked) { MoveTileToResult(clicked); };
        tile.onPress = [this](BaseTile& pressed) { return OnTilePressed(pressed); };
        tile.layer = placed.layer;
        listTiles.emplace_back(tile);
    }
    if (game.haveIntroAndEffect) StartRoutine(PlayIntro(m_serial));
    int layerNumber = 0;
    for (const auto& layer : layers) {
        ++layerNumber;
        const bool isLast = layerNumber == std::ssize(layers);
        layer->SetLocalPosition({layerNumber % 2 == 1 ? 10.0f : -10.0f, 0, 0});
        tween::MoveLocalX(layer, 0, kSpawnTime)
            .SetDelay(0.1f * static_cast<float>(layerNumber))
            .SetEase(Ease::OutBack)
            .SetId(tween::Id("TileLevel", node()))
            .OnComplete([this, isLast, serial = m_serial] {
                SoundController().PlaySound(Config().soundConfig->tilePick);
                if (isLast) OnLayersLanded(serial);
            });
    }
    if (layers.empty()) OnLayersLanded(m_serial);
    UpdateAllTileStatus();
}

void TileMatchGroup::OnLayersLanded(int serial) {
    if (serial != m_serial) return;
    isIntro = false;
    isPlaying = true;
    Log::Info("Move Done");
    UpdateAllTileStatus();
    tween::Delay(node(), 0.5f,
                 [this, serial] {
                     if (serial != m_serial) return;
                     if (ScreenInGame* screen = Screen()) screen->CheckHelperTutorial();
                 })
        .SetUnscaled()
        .SetId(tween::Id("TileLevel", node()));
}

// --- The first level's tutorial

void TileMatchGroup::StartTutorial() {
    const PlayerSecret& player = PlayerData();
    if (!((player.level == 1 && !player.isFinishTutorial) || Game().isTutorial) || !m_board) return;
    // The shipped version 0 and every other value but 1 play the text tutorial.
    const int variant = TutorialVariant(Game().levelDifficultyVer);
    if (variant == 1) {
        // The tiles exist already, so the first moves are made before any layer lands.
        for (int position : kTutorialFirstMoves) {
            if (position >= std::ssize(m_board->Board())) break;
            const int tile = m_board->Board()[position];
            const int slot = PlaceInTray(m_board->TrayIds(), m_board->TileAt(tile).placed.id);
            m_board->Tap(tile);
            FlyToTray(tile, slot, false, {});
        }
    } else if (ScreenInGame* screen = Screen()) {
        screen->ShowTutorialText("Tap 3 of the same tiles to clear");
        isTutorialVer2 = true;
    }
    Game().isTutorial = true;
    const std::vector<int>& board = m_board->Board();
    if (board.empty()) return;
    const int first = board[std::min<int>(kTutorialOpenPosition, static_cast<int>(board.size()) - 1)];
    m_tutorialSteps = TutorialOrder(*m_board, first);
    m_tutorialStep = 0;
    Game().tutorialStep = 1;
    UpdateAllTileStatus();
}

void TileMatchGroup::StopTutorial() {
    m_tutorialStep = -1;
    m_tutorialSteps.clear();
    Game().tutorialStep = 0;
    Game().isTutorial = false;
    PlayerData().isFinishTutorial = true;
    RaiseEvent(EventList::SAVE_DATA);
    hand->SetActive(false);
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
    if (rules.place == TileBoard::Place::Board && rules.lockLevel > 0 && !m_board->IsCovered(tile.index)) {
        tile.Shake();
    }
    return IsTappable(tile.index);
}

void TileMatchGroup::MoveTileToResult(BaseTile& tile) {
    const int index = tile.index;
    if (!m_board || !IsTappable(index)) return;
    const bool fromBoard = m_board->TileAt(index).place == TileBoard::Place::Board;
    const std::vector<int> trayBefore = m_board->Tray();
    const int slot = PlaceInTray(m_board->TrayIds(), m_board->TileAt(index).placed.id);
    if (!m_board->Tap(index)) return;
    SoundController().PlaySound(Config().soundConfig->tilePick);
    const bool isCleared = m_board->TileAt(index).place == TileBoard::Place::Gone;
    std::vector<int> clearedWith;
    if (isCleared && slot >= 2) clearedWith = {trayBefore[slot - 2], trayBefore[slot - 1]};
    FlyToTray(index, slot, isCleared, clearedWith);
    (void)fromBoard;

    if (Game().isTutorial && m_tutorialStep >= 0) {
        Services().PushEvent(TrackingEvent::CompleteStepTutorial{});
        ++m_tutorialStep;
        Game().tutorialStep = m_tutorialStep + 1;
        if (isTutorialVer2 && isCleared) {
            isTutorialVer2 = false;
            if (ScreenInGame* screen = Screen()) {
                screen->ShowTutorialText("Great! Continue collecting 3 of each tile to clear the board!");
            }
        }
        if (m_tutorialStep >= std::ssize(m_tutorialSteps)) StopTutorial();
    }
    // Counted here, where the move is made, so that a flight cut short still counts once.
    ++gamePlay->MoveCount;
    AfterMove();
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
        UpdatePositionResultGroup(kMoveTime);
        return;
    }
    for (int k = 0; k < std::ssize(clearedWith); ++k) {
        if (BaseTile* other = TileView(clearedWith[k])) other->MoveTo(SlotPosition(slot - 2 + k), kMoveTime);
    }
    view->MoveTo(SlotPosition(slot), kMoveTime, [this, serial, tile, clearedWith] {
        if (serial != m_serial) return;
        for (int each : clearedWith) {
            if (BaseTile* other = TileView(each)) other->Disappear(kDisappearTime);
        }
        if (BaseTile* self = TileView(tile)) self->Disappear(kDisappearTime);
        Later(kDisappearTime, [this] {
            SoundController().PlaySound(Config().soundConfig->tripeTileMatch);
            UpdatePositionResultGroup(kMoveTime);
        });
    });
}

void TileMatchGroup::UpdatePositionResultGroup(float seconds) {
    if (!m_board) return;
    const std::vector<int>& tray = m_board->Tray();
    for (int i = 0; i < std::ssize(tray); ++i) {
        if (BaseTile* view = TileView(tray[i])) view->MoveTo(SlotPosition(i), seconds);
    }
}

void TileMatchGroup::AfterMove() {
    UpdateAllTileStatus();
    if (ScreenInGame* screen = Screen()) screen->UpdateAllButtons();
    if (!Game().isTutorial && !isShowedPopupMidGame) {
        const MidGameCheck check{Game().isHavePopupMidGame,
                                 Game().isHaveBlindLevel,
                                 PlayerData().levelTracking,
                                 isShowedPopupMidGame,
                                 static_cast<int>(m_board->Board().size()),
                                 totalTile};
        if (IsMidGamePopupDue(check)) {
            // Considered once a level: when no advert may follow now, it is skipped for the rest of it.
            isShowedPopupMidGame = true;
            if (Services().IsCanShowFullAdsWithTime(Game().timeDelayFullAds)) UI().popups->PopupMidGame().Show();
        }
    }
    CheckGameOver();
}

void TileMatchGroup::UpdateAllTileStatus() {
    if (!m_board) return;
    const bool isBlindLevel = Game().isBlindLevel() && !Game().IsInDailyMode();
    for (const int tile : m_board->Board()) {
        BaseTile* view = TileView(tile);
        if (!view) continue;
        const TileBoard::Tile& rules = m_board->TileAt(tile);
        const bool isCovered = m_board->IsCovered(tile);
        // In the tutorial every tile but the one pointed at is dimmed.
        const bool isDimmed = isCovered || (Game().isTutorial && tile != TutorialTile());
        view->ShowState(isDimmed, rules.lockLevel, isBlindLevel && isCovered);
        view->EnableCollider(true);
        view->SetGlow(false);
    }
    const int pointed = TutorialTile();
    if (BaseTile* view = TileView(pointed); view && Game().isTutorial) {
        hand->SetActive(true);
        hand->SetPosition(view->node().Position() + Vec3{0.35f, -0.45f, -60});
    } else {
        hand->SetActive(false);
    }
}

// --- Ends

void TileMatchGroup::CheckWaring() {
    const int trayTiles = m_board ? static_cast<int>(m_board->Tray().size()) : 0;
    warningEffect->SetActive(trayTiles > kWarningShownAbove);
    if (trayTiles < kWarningPulseFrom || std::exchange(m_isWarningPending, true)) return;
    for (int tile : m_board->Tray()) {
        if (BaseTile* view = TileView(tile)) {
            view->StartWaringAnim();
        }
    }
    // One repetition at a time, however often the check runs.
    Later(kWarningRepeat, [this] {
        m_isWarningPending = false;
        CheckWaring();
    });
}

void TileMatchGroup::CheckGameOver() {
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
    const bool isOffered = result == GameOver::Lost && IsContinueOffered(offer);
    // The last flight and clear show before the end screen comes.
    Later(kMoveTime + kDisappearTime + 0.3f, [result, isOffered] {
        if (isOffered) return ScreenOfClass("PopupContinueReturnTiles").Show();
        RaiseEvent(result == GameOver::Won ? Events::LEVEL_WIN : Events::LEVEL_LOSE);
    });
}

void TileMatchGroup::ContinuePlay() {
    isPlaying = true;
}

void TileMatchGroup::OnGameOver(bool) {
    isPlaying = false;
    hand->SetActive(false);
}

void TileMatchGroup::Abandon() {
    ++m_serial;
    isPlaying = false;
}

void TileMatchGroup::ForceQuit() {
    Abandon();
}

// --- Helpers

bool TileMatchGroup::TryUndo() {
    if (!isPlaying || !m_board || m_board->History().empty()) return false;
    const int tile = m_board->History().back().tile;
    if (!m_board->TryUndo()) return false;
    if (BaseTile* view = TileView(tile)) {
        const TileBoard::Tile& rules = m_board->TileAt(tile);
        if (rules.place == TileBoard::Place::ReturnArea) {
            view->MoveTo(ReturnPosition(tile), kMoveTime);
        } else {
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
    const bool shuffled = m_board->Shuffle([](std::vector<Vec3>& positions) {
        auto& random = Random::Source();
        for (int i = static_cast<int>(positions.size()) - 1; i > 0; --i) {
            std::swap(positions[i], positions[random.Range(0, i + 1)]);
        }
    });
    if (!shuffled) return false;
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

bool TileMatchGroup::Hint() {
    if (!isPlaying || !m_board) return false;
    const auto chosen = m_board->GetHintTile(
        [](const std::vector<int>& faces) { return faces.at(Random::Range(0, static_cast<int>(faces.size()))); });
    if (!chosen) return false;
    ++hintsUsed;
    m_board->ClearHinted(*chosen);
    const Vec3 meet{0, SlotPosition(0).y + 2.5f, Config().RESULT_Z - 1};
    for (int k = 0; k < 3; ++k) {
        BaseTile* view = TileView((*chosen)[k]);
        if (!view) continue;
        view->EnableCollider(false);
        view->SetGlow(true);
        view->MoveTo(meet + Vec3{static_cast<float>(k - 1) * 1.1f, 0, 0}, 0.35f, [this, serial = m_serial, k, chosen] {
            if (serial != m_serial) return;
            if (BaseTile* self = TileView((*chosen)[k])) self->DisappearHint();
        });
    }
    UpdatePositionResultGroup(kMoveTime);
    UpdateAllTileStatus();
    if (ScreenInGame* screen = Screen()) screen->UpdateAllButtons();
    CheckGameOver();
    return true;
}

bool TileMatchGroup::OnTileReturn() {
    // The continue offer returns tiles of a level that has stopped.
    if (!m_board || !m_board->OnTileReturn()) return false;
    for (int tile : m_board->Return().Tiles()) {
        if (BaseTile* view = TileView(tile))
            view->MoveTo(ReturnPosition(tile), kMoveTime, [view] { view->EnableCollider(true); });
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
    camera.node().SetLocalPosition({0, kCameraY, kCameraZ});
    // A tile is a finger wide on a narrow phone, and the widest board still fits.
    camera.orthographicSize = 10.2f;

    Node& slots = node.AddChild("slotsParent");
    board.slotsParent = slots;
    Node& tray = slots.AddChild("tray").SetLocalPosition({0, 0, 2});
    auto& backing = tray.Add<SpriteRenderer>(Sprite("tile_tray"), -10);
    backing.size = {8.0f, 1.6f};
    for (int k = 0; k < 7; ++k) {
        Node& slot = slots.AddChild("slot" + std::to_string(k)).SetLocalPosition({static_cast<float>(k) - 3, 0, 1});
        slot.Add<SpriteRenderer>(Sprite("tile_slot"), -9).size = {0.96f, 1.04f};
        board.slotTrans.emplace_back(slot);
    }
    Node& warning = slots.AddChild("warningEffect").SetLocalPosition({0, 0, 1.5f}).SetActive(false);
    auto& glow = warning.Add<SpriteRenderer>(Sprite("tile_tray"), -11);
    glow.size = {8.3f, 1.9f};
    glow.color = Color::Rgb(0xff5a4a).WithAlpha(0.85f);
    board.warningEffect = warning;
    Node& returnArea = slots.AddChild("returnArea").SetLocalPosition({0, 1.2f, 2}).SetActive(false);
    returnArea.Add<SpriteRenderer>(Sprite("tile_return_area"), -10).size = {3.4f, 1.7f};
    board.returnAreaObj = returnArea;
    Node& hand = node.AddChild("hand").SetActive(false);
    Node& finger = hand.AddChild("TutorialHand");
    finger.Add<SpriteRenderer>(Sprite("hand"), 9000).size = {1.1f, 1.1f};
    tween::MoveLocalY(finger, 0.3f, 0.5f).SetLoops(Tween::kEndless, LoopType::Yoyo);
    board.hand = hand;
    board.LocateGroup();
    return board;
}

}  // namespace Qelv
