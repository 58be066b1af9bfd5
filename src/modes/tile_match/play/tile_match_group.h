#pragma once

#include <memory>
#include <optional>

#include "core/base_behaviour.h"
#include "core/level/level_in_play.h"
#include "modes/tile_match/board/tile_board.h"
#include "modes/tile_match/levels/spawn_plan.h"
#include "modes/tile_match/play/board_camera.h"

namespace Qelv {

class BaseTile;
class ExtraSlot;
class GamePlayGroup;
class HintGroup;
class ScreenInGame;
class TutorialSprite;

/// The tile-match board on screen. Its rules are a `TileMatch::TileBoard`, which completes every move at once; this
/// shows the tiles, flies them to the tray and back, runs the helpers and the first-level tutorial, and ends the
/// level through the game's events. A new level cancels everything the last one left running.
class TileMatchGroup : public _BaseBehaviour, public LevelInPlay {
public:
    /// Seconds of a flight into the tray, of a triple's disappearance, and of a layer's slide-in.
    static constexpr float kMoveTime = 0.2f;
    static constexpr float kDisappearTime = 0.25f;
    static constexpr float kSpawnTime = 0.3f;
    /// A shuffle's flights, after which play goes on.
    static constexpr float kShuffleTime = 1.2f;
    /// A hinted tile's flight after the wand: to its point, a swing out and back, and in to the others.
    static constexpr float kHintToPoint = 0.5f;
    static constexpr float kHintToMeet = 1.0f;
    static constexpr float kHintEnd = 1.1f;
    /// About where the tray's middle lies in the board's world; the side stacks stand halfway to it.
    static constexpr float kTrayY = -6.6f;

    Ref<GamePlayGroup> gamePlay;
    Ref<Node> slotsParent, warningEffect, returnAreaObj;
    /// The first-level tutorial's driver.
    Ref<TutorialSprite> tutorial;
    /// The wand that plays before a hint, and the points where the hinted tiles gather.
    Ref<HintGroup> hintGroup;
    /// The tray slots in use, left to right; the first anchors the tray.
    std::vector<Ref<Node>> slotTrans;
    /// The seven slots every tray has, of which the level's default count is used.
    std::vector<Ref<Node>> defaultSlots;
    Ref<ExtraSlot> extraSlot, extraSlot2;
    std::vector<Ref<BaseTile>> listTiles;
    /// The level is lost when this many tray tiles lie outside finished triples.
    int maxResultCount = 7;

    // --- The level
    bool isPlaying = false;
    bool isIntro = false;
    bool isShowedPopupMidGame = false;
    int totalTile = 0;
    bool isDelayShowHint = false;
    int hintsUsed = 0;

    const TileMatch::TileBoard* Board() const { return m_board.get(); }
    const TileMatch::SpawnPlan& Plan() const { return m_plan; }
    int MaxResultCount() const { return maxResultCount; }
    /// Tiles not yet cleared: on the board, in the tray outside finished triples, and parked.
    int TileCount() const override;
    int TileCountResult() const { return m_board ? m_board->TileCountResult() : 0; }
    bool IsAllLock() const override { return m_board && !m_board->Board().empty() && m_board->IsAllLock(); }
    bool IsHaveHiddenTile() const override;
    /// Whether the tile may be tapped now: play is on, the rules take it, and a running tutorial points at it.
    bool IsTappable(int tile) const;
    /// The tile that the tutorial points at, or -1.
    int TutorialTile() const;
    /// During the tutorial, lets the first board tile at this place, and no other, take a tap.
    void SetActiveTile(int row, int col, int layer);
    BaseTile* TileView(int tile) const;
    Vec3 SlotPosition(int slot) const;

    void MoveTileToResult(BaseTile& tile);
    /// Shakes an ice tile; true when the tile would take a tap and may lift.
    bool OnTilePressed(BaseTile& tile);

    // --- Helpers, as the in-level screen asks for them
    bool IsCanUndo() const { return m_board && !m_board->History().empty(); }
    /// The tray holds a tile; otherwise says why not.
    bool IsCanUseUndo() const;
    bool CanShuffle() const { return isPlaying && m_board && !m_board->Board().empty(); }
    /// The tray holds a tile and the return area has room; otherwise says which is missing.
    bool IsCanUseTileReturn() const;
    bool TryUndo();
    bool Shuffle();
    /// False, spending nothing, when no three tiles can be chosen. Otherwise the wand plays, and then the three tiles
    /// gather and go (`HandleHint`); tiles and buttons wait meanwhile.
    bool Hint();
    bool IsHinting() const { return m_isHinting; }
    /// Up to three tray tiles go to the return area; with `addNumber` (the helper's button) the use is counted for
    /// the level, which the continue offer's return is not.
    bool OnTileReturn(bool addNumber);
    /// Half the tiles still hidden on a blind level, rounded up, show their faces for good.
    void BlindModeReveal() override;
    /// After a lost level and a watched advert: one ice tile thaws, the last five tray tiles go back to the board,
    /// and the board is shuffled.
    void Revive();

    // --- Extra slots
    /// The burst over the slot being bought.
    void PlayAddSlotEffect();
    /// Lays the tray out with or without the extra slots, and puts the add button over the one to buy.
    void SlotSmartGenerate(bool isShowExtraSlot);
    /// Back to the default tray, its extra slots locked.
    void ResetExtraSlot();
    /// The slots bought on the last try of this level come back without an advert.
    void AddSlotUnlockDirectly();
    /// One more slot, once the player has paid for it; refused when every extra slot is open.
    void OnExtraSlotUnlocked();
    /// Other layouts of the tray: seven slots and no extra, or the first extra slot offered with the tray centred
    /// on the default slots, or the extra slot hidden.
    void SlotV2Generate();
    void SlotV3Generate();
    void HideExtraSlot();
    /// Where a slot lies, one unit apart, so that `maxSlot` slots are centred.
    static float GetMiddleOffsetPoint(int currentSlot, int maxSlot);

    /// After the continue offer: play goes on.
    void ContinuePlay();
    void CheckGameOver();

    // --- The level in play
    bool PlaysMode(GameMode mode) const override { return mode == GameMode::TripleTile; }
    void SetNewLevel(int level) override;
    void StartGameManual() override {}
    void UseStartBooster(HelperType) override {}
    void OnGameOver(bool isWin) override;
    void Abandon() override;
    void ForceQuit() override;
    bool IsPauseGame() const override { return false; }
    void OnPauseGame(bool) override {}
    void ShowTimeHeader() override {}
    void ResetCombo() override {}
    void CheckGold() override {}
    void LockButtons(bool isLocked) override;
    Node& GoldEarnTarget() override;
    float CompletePercentage() const override;
    int TimeInGame() const override;
    int GoldEarn() const override;
    int LuckyWheelPoints() const override { return 0; }
    int HintsUsed() const override { return hintsUsed; }
    int ShelvesUnlocked() const override { return 0; }
    void ActiveCamera(bool isActive) override;
    bool IsWin() const override;
    int TrackingId() const override;
    /// Tile levels of the daily challenge aren't built yet.
    bool IsDailyChallengeDay() const override { return false; }
    void UpdateButtons() override;
    /// Its only offer, the continue, is paid by an advert.
    void UpdateOfferGold() override {}

    void LocateGroup();

private:
    void Update() override;
    /// Sizes and places the board's camera so that the board fills what the window leaves it between the level's
    /// buttons and the tray. True when the view changed.
    bool FitCamera();
    /// The lowest the board may reach up to on the screen, as a viewport height: under the level's buttons and the
    /// first level's words.
    float BoardTopLine(const ScreenInGame& screen) const;
    /// Half the width of the widest tray this level may show, its extra slots included.
    float WidestTrayHalfWidth() const;
    /// The tray follows its place on the screen; with `force` it is laid out again even where it hasn't moved.
    void SetScreenRatioResult(bool force = false);
    Vec3 ReturnPosition(int tile) const;
    ScreenInGame* Screen() const;
    void OnResetAll();
    void SpawnLevel(int level);
    /// What the log tells of a level being laid out: its name and difficulty, its seed, how high it reaches, the
    /// window's shape and whether the camera makes room for it.
    void LogSpawn(const LevelData& level, float screenRatio) const;
    /// A view for every tile of the plan, each on its layer; the layers in the order first met.
    std::vector<Ref<Node>> SpawnAllTiles();
    Node& SpawnLayer(int layer, std::vector<Ref<Node>>& layers);
    BaseTile& SpawnTile(int index, Node& layer);
    void OnLayersLanded(int serial);
    /// Shuffles without asking whether play is on, as the revive does.
    bool ShuffleBoard();
    void SetMaxResultCount(int count);
    void StartExtraSlots(int level);
    /// Places the active slots at these offsets from their index, and sizes the tray under them.
    void LayOutSlots(float offset);
    /// The wood under this many slots.
    static float TrayWidth(int slots) { return static_cast<float>(slots) + (slots > 8 ? 0.3f : 1.0f); }
    std::vector<Node*> ActiveSlots() const;
    int DefaultSlotCount() const;
    void ShowAddSlotButton(ExtraSlot* slot);
    void AddToTray(ExtraSlot& slot);
    /// With intros on, the tiles drop in from above one a frame, lowest first, while the layers slide in.
    Routine PlayIntro(int serial);
    void ShowHiddenTilesTutorial();
    void StartTutorial();
    /// What the tutorial's last step brings: the board is the player's.
    void OnDoneTutorial();
    void UpdateAllTileStatus();
    void UpdatePositionResultGroup(float seconds);
    void FlyToTray(int tile, int slot, bool isCleared, std::vector<int> clearedWith);
    /// A triple's tiles go, and the tray closes up behind them.
    void RemoveListTile(const std::vector<int>& tiles);
    /// What follows a move: the mid-game popup's check, a triple's buzz, and the end.
    void CheckCompleteTile(bool isCleared);
    void CheckShowPopupMidGame();
    /// Darkens the return area's tiles that a tile of the next row covers.
    void TempTileReOrder();
    void HandleHint(const std::array<int, 3>& tiles);
    void MoveTileToHintPos(int tile, int index);
    void EndHint();
    /// A tray tile flies back to where it rested on the board, as the revive sends it.
    void RevertTile(int tile);
    /// Reports the use of a helper when the analytics table names that count.
    static void PushHelperUse(const std::vector<int>& reported, std::string_view name, int used);
    void SetWarningEffect(bool isShow);
    void CheckWaring();
    void EndLevel(TileMatch::GameOver result);
    /// Runs `action` after this much game time, unless another level has begun by then.
    void Later(float seconds, Action action);

    std::unique_ptr<TileMatch::TileBoard> m_board;
    TileMatch::SpawnPlan m_plan;
    /// Where the level's tiles reach, which the camera fits.
    TileMatch::BoardExtent m_extent;
    /// Counts the levels begun, so that work left over from an earlier one does nothing.
    int m_serial = 0;
    int m_level = 0;
    float m_timeStart = 0;
    float m_timeEnd = -1;
    /// The one tile that takes a tap during the tutorial, or -1.
    int m_activeTile = -1;
    bool isTutorialVer2 = false;
    bool m_isWarningPending = false;
    bool m_isHinting = false;
    /// The counts of undo, hint and shuffle uses that the analytics table reports.
    std::vector<int> m_ListUseUndoAdjust, m_ListUseHintAdjust, m_ListUseShuffleAdjust;
    Ref<SpriteRenderer> m_trayBacking, m_warningGlow;
    /// The slot that the add button lies over, or none.
    Ref<ExtraSlot> m_slotWithButton;

    friend TileMatchGroup& BuildTileMatchBoard(GamePlayGroup& gamePlay);
};

/// Builds the board under the gameplay root and makes it known as a level that can be in play.
TileMatchGroup& BuildTileMatchBoard(GamePlayGroup& gamePlay);

}  // namespace Qelv
