#pragma once

#include <memory>
#include <optional>

#include "core/base_behaviour.h"
#include "core/level/level_in_play.h"
#include "modes/goods_sort/board/board_geometry.h"
#include "modes/goods_sort/shelves/stuff_item_virtual_data.h"

namespace engine {
class BoxCollider2D;
}

namespace Qelv {

class BoardEffects;
class HintGroup;
class StuffContainer;
class StuffContainerType2;
class StuffGroupScaler;
class StuffItem;
class StuffTutorial;
struct PopupMidgameSegmentData;

namespace StuffMode {
class StuffEmptyShelfGroup;
class StuffLevelMaker;
class StuffMovingShelfGroup;
struct StuffLevelData;
}  // namespace StuffMode

/// The one controller of a goods-sort level, blind daily levels included. It builds the shelves from a level record
/// and holds the state that the shelves, the helpers, the offers and the in-level screen read and change. Its
/// operations are spread over the stuff_mode_group_*.cpp files by topic, here and in helpers/.
class StuffModeGroup : public _BaseBehaviour, public IGroup, public LevelInPlay {
public:
    static constexpr Vec3 POS_ROOT{-3.35f, 5.33f, 0};
    static constexpr float SIZE_SHELF_X = StuffMode::kCellSize.x;
    static constexpr float SIZE_SHELF_Y = StuffMode::kCellSize.y;
    static constexpr float OFFSET_TUTORIAL_SHELF_Y = -3.8f;

    // --- Scene
    Ref<Node> objAllContainer;
    Ref<Camera> mainCamera;
    Ref<StuffGroupScaler> scaler;
    Ref<SpriteRenderer> m_wall;
    /// The picture and the words that praise a combo, side by side under one node.
    Ref<SpriteRenderer> m_txt_combo;
    Ref<Text> m_txt_comboWords;
    Ref<StuffTutorial> m_stuffTut;
    Ref<HintGroup> hintGroup;
    Ref<BoardEffects> effects;
    Ref<StuffMode::StuffMovingShelfGroup> stuffMovingShelfGroup;
    Ref<StuffMode::StuffEmptyShelfGroup> stuffEmptyShelfGroup;
    Ref<StuffMode::StuffLevelMaker> levelMaker;
    bool debugMode = false;
    int levelIndexDebug = 0;
    int itemIdDebug = 0;

    // --- The level
    /// Null before the first level.
    std::shared_ptr<StuffMode::StuffLevelData> currentLevel;
    std::vector<Ref<StuffContainer>> m_stuffContainers;
    std::vector<Ref<StuffContainerType2>> m_stuffContainersTyp2;
    Ref<StuffContainer> m_stuffContainerLockCurrent;
    /// The kinds of the level, and the index of each one's picture.
    std::vector<int> m_idsData, m_idsInGame;
    int TotalItems = 0;
    int MaxCombo = 0;
    int NumberUseHint = 0;
    Ref<StuffItem> HoldingItem;
    int LuckyWheelPointEarn = 0;
    int ContinueCounter = 0;
    int StuffUnlockCounter = 0;
    bool m_isStartGame = false;
    bool m_isPauseGame = false;
    /// The level has been won.
    bool m_isEndgame = false;
    bool m_isComboBuff = false;
    /// A helper is at work: the clock stands and dragging is refused.
    bool IsHinting = false;
    bool IsCombo10 = false;
    float m_timePlay = 0;
    float m_totalTimePlay = 0;
    int m_timePlayLastTime = 99;
    float m_FreezeTime = 0;
    Action m_OnFreezeDoneEvent;
    int m_goldEarn = 0;
    bool m_isBoosterx2Gold = false;
    int m_comboNumber = 0;
    float m_comboTimeMax = 0, m_comboTimeCurrent = 0;
    float m_showHintTmp = 0;
    bool m_isShowHint = false;
    std::shared_ptr<const PopupMidgameSegmentData> m_popupMidgameSegmentCurrentData;

    /// The normal shelves, then the stack shelves.
    std::vector<Ref<IStuffContainer>> AllShelves() const;
    int RemainItems() const;
    int NormalContainers() const;
    int LockContainers() const;
    /// From 0 to 1; 0 for a level with no goods.
    float CompletePercentage() const override;
    int TimeInGame() const override { return TruncateToInt(m_totalTimePlay - m_timePlay); }
    bool IsFreezing() const { return m_FreezeTime > 0; }
    int GoldEarnperItem() const { return m_isBoosterx2Gold ? 2 : 1; }
    bool IsPauseGame() const override { return m_isPauseGame; }
    int GoldEarn() const override { return m_goldEarn; }
    void SetGoldEarn(int gold) { m_goldEarn = gold; }
    /// A clear, a helper or the combo reward is still changing the board, and may yet win the level.
    bool IsBoardBusy() const { return m_runningClears > 0 || IsHinting || m_isComboBuff; }
    std::string ID_TWEEN_TXTCOMBO() const { return tween::Id("ID_TWEEN_TXTCOMBO", node()); }

    // --- Life of a level
    void LocateGroup() override;
    void SetNewLevel(int level) override;
    void CreateGame(const StuffMode::StuffLevelData& levelDataInput);
    void StartGameManual() override;
    void OnPauseGame(bool isPause) override;
    /// Ends a level that is given up or replayed. Its board may stay in view, but can no longer win or run out.
    void Abandon() override;
    void ForceQuit() override;
    void OnQuitMode();
    void ReleaseCurrentHoldingItem();
    /// Runs `action` after this much game time, unless the level is rebuilt or quit first.
    Tween Later(float seconds, Action action);

    // --- Goods
    StuffItem& GetNewStuffItem(int itemId);
    Sprite GetItemSpriteView(int itemId) const;
    /// Appends a picture index that `output` doesn't hold yet; throws when none is left.
    void GetRandomIds(std::vector<int>& output) const;
    void SetupBlindModeV2(const StuffMode::StuffLevelData& levelData);

    // --- Drops, clears and the combo
    bool OnStuffItemDrop(StuffItem& item);
    /// A shelf tells when its clear begins and when it has been scored.
    void OnClearStarted() { ++m_runningClears; }
    void OnClearFinished(StuffContainer& shelf);
    void OnPreEatScore();
    void OnEatScore(Ref<IStuffContainer> itemContainerEat, float delayUpdateGold, bool checkCombo, bool isAddScore,
                    int eatTime);
    void UseComboBuff();
    void ResetCombo() override;
    void CheckGlow(const BoxCollider2D& col, const StuffItem& itemTarget);
    /// Lights the shelf under a dragged good.
    void UpdateGlow(const StuffItem& item);
    void HideGlow();
    void SpawnLuckyWheelEffect(Vec3 pos);

    // --- Ends of a level
    void CheckOutOfSlot();
    void CheckSoldOutAll(Ref<StuffContainer> container, bool preCheck, bool isDelay);
    void SetSoldOutAll();
    void CheckErrorItem();
    void CheckPopupMidgameSegment();
    void OnGameOver(bool isWin) override;

    // --- Clock and idle hint
    void ShowHint(bool isShow, bool isForceShow);
    void ShowTimeHeader() override;

    // --- Helpers and boosters. Each callback may be empty, and runs once when the effect is over.
    void UseHelperHint(Action OnDoneEvent, bool isLogUseHint, bool isCheckCombo);
    void UseBoosterSuperWand(Action OnDoneEvent, bool isCheckCombo, bool isLogUseHint);
    void HandleHintAnimation(const std::vector<Ref<StuffItem>>& items, Action onComplete);
    void UseHelperFreeze(Action OnDoneEvent);
    void UseHelperAddTime(float time);
    void UseHelperContinue();
    void UseCleanUp(Action OnDoneEvent);
    void UseRocket(Action OnDoneEvent);
    void DoUseRocket(const GoodRecords& itemGots, Action OnDoneEvent);
    /// Up to nine goods in whole sets, and the kinds that were tried.
    void GetItemsForHelperCleanUpOrRocket(GoodRecords& itemGots, std::vector<int>& idsGot) const;
    /// A kind of the level that is not in `idsGot`, or one that is when there is no other.
    int GetItemIds(const std::vector<int>& idsGot) const;
    void UseBoosterx2Gold();
    void UseBoosterAddTime();

    // --- The level in play, as the rest of the game sees it
    bool PlaysMode(GameMode mode) const override;
    bool IsDailyChallengeDay() const override;
    void UpdateButtons() override;
    void UpdateOfferGold() override;
    void UseStartBooster(HelperType booster) override;
    void CheckGold() override;
    void LockButtons(bool isLocked) override;
    Node& GoldEarnTarget() override;
    int LuckyWheelPoints() const override { return LuckyWheelPointEarn; }
    int HintsUsed() const override { return NumberUseHint; }
    int ShelvesUnlocked() const override;
    bool IsWin() const override;
    int TrackingId() const override;
    void ActiveCamera(bool isActive) override;

    // --- For developers
    void TestCreateGame();
    void DebugItemsID() const;
    void FindItemByID() const;

protected:
    void Start() override;

private:
    /// With this little time left the screen turns red.
    static constexpr int kWarningSeconds = 10;
    struct WandPayout;

    bool IsSceneClosing() const;
    void CancelRunningWork();
    void ResetLevelState();
    void ReportLevelStart();
    void ChoosePictures();
    void TakePicturesOfTheDay();
    void RemoveBoard();
    void BuildGrid();
    void BuildCell(int column, int row, std::size_t& cursor);
    void ArrangeBoard();
    void FrameBoard();
    void SetUpClock();
    void ResetScreen();
    void StartTutorials();

    bool IsComboRewardOn() const;
    void OpenLocks(int count);
    void RaiseCombo(Ref<IStuffContainer> shelf, int sets);
    void ShowPraise(Vec3 position, const std::string& text, Sprite picture);
    void StartComboHelper(bool isRocket);
    void EndComboReward();
    void WithdrawComboAnnouncement();
    void ShowGoldEarn();

    bool HasLayersLeft() const;
    void Win();
    void StopForOffer();

    void Update() override;
    void TickFreeze(float dt);
    void TickClock(float dt);
    void TickIdleHint(float dt);
    void TickCombo(float dt);
    void ShowTimeAndWarning();
    void OnTimeOut();
    void HighlightHelper(bool isShow);

    void BeginHelper();
    void EndHelper();
    /// Wraps a callback that is handed to the UI, so that it does nothing once this level is over.
    Action ForThisLevel(Action action) const;
    std::vector<Ref<IStuffContainer>> HelperCandidates() const;
    void WaveWand(bool isSuper, Action then);
    Ref<StuffItem> LiftOut(IStuffContainer& shelf, int kind);
    std::vector<Ref<StuffItem>> GatherHintSet();
    std::vector<Ref<StuffItem>> GatherSuperWandSets();
    void PayGathered(const std::vector<Ref<StuffItem>>& items, const WandPayout& payout);
    void ChangeGoods(const GoodRecords& goods, int kind);
    void OnRocketHit(const GoodRecord& good, int order, int goldBefore);

    /// Owns every delayed step of the level, so that replacing it cancels them all.
    std::unique_ptr<Object> m_levelScope = std::make_unique<Object>();
    /// The pictures open in this level.
    std::vector<Sprite> m_pictures;
    int m_runningClears = 0;
    int m_runningHelpers = 0;
    bool m_isSlotCheckDue = false;
    bool m_isClearingStuckGoods = false;
};

namespace StuffMode {
/// The goods-sort board: the gameplay root's, or else the first in the scene. Only the mode's own folder, and the
/// tools that play it, know the board by its type; everything else asks `Shared::Level()`.
Qelv::StuffModeGroup& Board();
}  // namespace StuffMode

}  // namespace Qelv
