#pragma once

#include <vector>

#include "core/base_behaviour.h"
#include "core/level/level_in_play.h"

namespace Qelv {

struct GoodSortLevelModel;
class GoodSortItem;
class GoodSortShelf;
class GoodSortSpecialShelf;

enum class GoodSortGameState { Pause, Playing };
enum class GoodSortLoseType { OutOfTime, OutOfSlot };

/// The board of a good-sort level: a grid of coloured shelves, one item on each but one, most of them on a shelf of
/// another colour. The player drags items onto empty shelves of their own colour against the clock; the level is won
/// when every item is home. The clock running out, or no item left that fits the empty shelf, offers a continue.
/// Every level is the one of a calendar day.
class GoodSortGroup : public _BaseBehaviour, public IGroup, public LevelInPlay {
public:
    glm::ivec2 normalizeSize{7, 8};
    Vec2 space{1.38f, 1.87f};
    Vec2 offset{0, 1};
    glm::ivec2 referenceSize{1080, 2340};
    Ref<Camera> mainCamera;
    Ref<Node> shelvesParent;
    Ref<GoodSortSpecialShelf> specialShelf;
    Ref<Image> background;

    GoodSortGameState GameState = GoodSortGameState::Pause;
    /// The item picked up last.
    Ref<GoodSortItem> HoldingItem;

    // Called from outside the board
    /// Picks the level of that day and builds it; with none, nothing changes.
    void SetNewLevel(int month, int day);
    void DisableGroup();
    void EnableGroup();
    void PauseGame() { SetGameState(true); }
    void ResumeGame() { SetGameState(false); }
    void ResumeGameAddTime();
    void ResumeGameUnlockShelf();
    void FreezeTime();

    // Inside the mode
    void SetGameState(bool isLock);
    /// Counts the right shelves and shows it; wins when all are. True when won.
    bool CheckCompleteAll(bool isInit);
    /// Declares the level stuck when no item fits the empty shelf.
    void CheckOutOfMove();
    void OnGameOver(GoodSortLoseType loseType);
    void OnGameWin();
    void GenerateLevel(const GoodSortLevelModel& level);
    void SetupCamera(const GoodSortLevelModel& level);
    void ShuffleItems(float wrongPercent);
    void ResetTime(float time) { _counter = time + 1; }
    void ResetState();
    Vec3 CalculateStartPos(int row, int col) const;

    const std::vector<Ref<GoodSortShelf>>& Shelves() const { return _shelves; }
    const std::vector<Ref<GoodSortItem>>& Items() const { return _items; }
    int ShelvesCount() const;
    int ItemsCount() const;
    int GetCorrectShelfCount() const;
    float Counter() const { return _counter; }
    float FreezeCounter() const { return _freezeCounter; }
    /// Whether any item that isn't home fits the first empty shelf, or the special shelf is open.
    bool HasMove() const;
    bool IsFrozen() const { return _freezeCounter > 0; }

    // The level in play
    bool PlaysMode(GameMode mode) const override { return mode == GameMode::GoodSort; }
    void LocateGroup() override;
    void SetNewLevel(int day) override;
    void StartGameManual() override {}
    void UseStartBooster(HelperType /*booster*/) override {}
    /// The level is closed: it holds still, whoever closed it.
    void OnGameOver(bool isWin) override;
    void Abandon() override;
    void ForceQuit() override { Abandon(); }
    bool IsPauseGame() const override { return GameState == GoodSortGameState::Pause; }
    void OnPauseGame(bool isPause) override { isPause ? PauseGame() : ResumeGame(); }
    void ShowTimeHeader() override;
    void ResetCombo() override {}
    void CheckGold() override {}
    bool IsDailyChallengeDay() const override { return true; }
    void UpdateButtons() override;
    void UpdateOfferGold() override {}
    void LockButtons(bool /*isLocked*/) override {}
    Node& GoldEarnTarget() override { return node(); }
    float CompletePercentage() const override;
    int TimeInGame() const override { return TruncateToInt(_timeInGameTrack); }
    int GoldEarn() const override { return 0; }
    int LuckyWheelPoints() const override { return 0; }
    int HintsUsed() const override { return 0; }
    int ShelvesUnlocked() const override;
    /// Shows or hides the whole board, as the end screens over it come and go.
    void ActiveCamera(bool isActive) override;
    bool IsWin() const override { return m_isWon; }
    int TrackingId() const override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    GoodSortShelf& AddShelf(int id, Vec3 position);
    void CreateEmptyShelf(int colours);
    void BreakCorrectShelves();
    void RepairToTarget(int target);
    /// Moves the source's item onto the target when that is empty and of its colour.
    bool CheckToSwap(GoodSortShelf& source, GoodSortShelf& target);
    /// When no item that isn't home fits the empty grid shelf, moves one that leaves a fit behind it.
    bool MakeAMove();
    GoodSortShelf* EmptyGridShelf() const;
    void SetupSpecialShelf(int row, int col);
    void ClearHeader();
    int ColourCount(const GoodSortLevelModel& level) const;

    std::vector<Ref<GoodSortShelf>> _shelves;
    std::vector<Ref<GoodSortItem>> _items;
    float _originalCameraSize = 0;
    float _counter = 0;
    float _freezeCounter = 0;
    float _timeTrack = 0;
    float _timeInGameTrack = 0;
    int _gridShelves = 0;
    bool m_isWon = false;
    /// Set at the level's close, so that a win or a loss is declared once.
    bool m_isOver = false;
};

/// The good-sort board, which only its own mode's parts reach.
GoodSortGroup& GoodSortBoard();

}  // namespace Qelv
