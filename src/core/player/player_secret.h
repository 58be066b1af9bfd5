#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/player/decoration_types.h"
#include "core/player/level_tracking.h"
#include "core/player/level_tracking_text.h"
#include "core/player/purchase_records.h"
#include "core/player/reward.h"
#include "core/registry/shared.h"

namespace Qelv {

struct PlayfabSaveData;

/// For walking a collection of the record that may be null.
template <class Collection>
const Collection& OrEmpty(const std::optional<Collection>& collection) {
    static const Collection empty;
    return collection ? *collection : empty;
}

/// For adding to one.
template <class Collection>
Collection& OrCreate(std::optional<Collection>& collection) {
    return collection ? *collection : collection.emplace();
}

/// The player's save: progress, money, helpers, lives, settings and the marks of most features. Features change the
/// fields directly and raise SAVE_DATA; the operations here are those that several of them share. Every 64-bit field
/// is a local time in ticks, with 0 for never. The names are those of stored files, misspelt ones included.
class PlayerSecret : public IData {
public:
    using AddType = LevelTrackingData::AddType;
    static constexpr std::array<std::string_view, 4> DAILY_BUNDLES{"basichigh_1", "basichigh_2", "basiclow_1",
                                                                   "basiclow_2"};

    bool IsFirstTime() const { return session == 1; }
    bool isLiveUnlimit() const;
    /// -1 while lives are unlimited.
    int LiveWithLimit() const { return isLiveUnlimit() ? -1 : lives; }
    int LevelSessionCount() const { return session - sessionStartLevel + 1; }
    bool IsTutorial() const { return level == 1 && !isFinishTutorial; }
    bool IsFirstTimePlayGoodSort() const { return fixedGoodSortMonth == 0 && fixedGoodSortDay == 0; }
    int WinStreak() const { return winStreak; }
    void SetWinStreak(int value);

    // `action` names the source or use of a change for the tracking events; without one nothing is reported.
    // `isRA` marks a gain paid by a rewarded ad, `isIAP` one paid by the purchase of `iapID`.
    bool IsEnoughGold(int goldCheck) const { return gold >= goldCheck; }
    /// Gold never goes below 0.
    void AddGold(int goldAdd, const std::string& action = {}, bool isRA = false, bool isIAP = false,
                 const std::string& iapID = {});
    /// A count may go below 0: callers check it first.
    void AddItem(int amount, RewardType type, const std::string& action = {}, bool isRA = false, bool isIAP = false,
                 const std::string& iapID = {});
    void GetRewards(const Reward& reward, const std::string& action = {}, bool isRA = false, bool isIAP = false,
                    const std::string& iapID = {});
    /// The count that a goods-sort helper or booster reward adds to; null for other types.
    int* ItemCount(RewardType type);

    void AddLive(int liveAdd);
    void AddLiveUnlimitTime(int addSecondValue);

    /// Advances the tile-match level.
    void AddLevel();
    void OnNewLevel() { numAddSlot = 0; }
    void CompleteTutorial();
    static bool IsMilestoneRewardLevel(int level);
    static int GetNextMilestoneRewardLevel(int level);
    bool IsMilestoneNotOpen(int milestoneLevel) const;
    void OpenMilestoneReward();

    void SetMusicState(bool isOn);
    void SetSoundState(bool isOn);
    void SetVibrateState(bool isOn) { isVibrateOn = isOn; }

    void CompleteBalloonLevel(int balloonLevel);
    void IncreaseUndo(int balloonLevel) { ++listBalloonUndoCount[balloonLevel]; }
    void IncreaseUndoRA(int balloonLevel) { ++listBalloonUndoRACount[balloonLevel]; }
    void IncreaseContinueRA(int balloonLevel) { ++listBalloonContinueRACount[balloonLevel]; }
    int GetBalloonUndoCount(int balloonLevel) const;
    int GetBalloonUndoRACount(int balloonLevel) const;
    int GetBalloonCountContinueRA(int balloonLevel) const;

    // Each also selects what it unlocks.
    void UnlockTheme(int index);
    void UnlockBackground(int index);
    void UnlockChess(int index);
    void UnlockEnemy(int index);

    void UpdateBuiltDecoration(DecorType type) { ++builtDecoration[type]; }
    int GetBuiltDecoration(DecorType type) const;
    /// Starts the next pass through the scenes.
    void ClearDecorationData();
    void RandomLoopRewards();

    void OnShowInterAdsDone() { ++timeShow5Intern; }
    /// Draws today's two bundles, one dear and one cheap, unless that is done.
    void DailyBundlesInit();

    void AddUserVersion(const std::string& version, const std::string& abVersion, bool isForceSet = false);
    /// Runs after every load. Nothing needs mending yet: a list that was stored as null already reads as empty.
    void AfterInit() {}
    /// Puts every count of a record edited by hand back within what play can reach: none is negative, and adding to
    /// any cannot overflow. Runs after every load, before the start is counted.
    void ClampCounts();
    /// A copy that shares nothing with this record and reads the clock no more, so that another thread may write it
    /// out while play goes on.
    PlayerSecret Snapshot() const;
    /// As Snapshot, but without copying the per-level counters: the copy writes `tracking` in their place, which must
    /// be what they hold now. They are set aside while the rest is copied, and are back before this returns.
    PlayerSecret Snapshot(std::shared_ptr<const LevelTrackingText::Frozen> tracking);
    /// What changed in the per-level counters since their text was last taken.
    TrackingChanges& TrackingChangesSinceSave() { return m_TrackingChanges; }
    /// Counts never pass this, and levels never pass kMaxLevel.
    static constexpr int kMaxCount = 1'000'000'000;
    static constexpr int kMaxLevel = 1'000'000;
    /// Runs before every write.
    void SaveLastPlayTime();
    DateTime GetLastPlayDateTime() const;

    // The Auto forms take the current mode and level.
    void AddLevelTrackingDataAuto(HelperType helper, AddType addType);
    LevelTrackingData& GetLevelTrackingDataAuto(bool isDebug = false);
    void AddLevelTrackingData(GameType levelType, HelperType helper, int levelNumber, int dailyID, int dailyMonth,
                              AddType addType);
    /// The entry counts as changed for the next save: change it through the reference at once, and keep that no longer.
    LevelTrackingData& GetLevelTrackingData(GameType levelType, int levelNumber, int dailyID, int dailyMonth);
    void AddLevelTrackingPlayTime(GameType levelType, int levelNumber, int dailyID, int dailyMonth);

    void Fields(FieldTable& table);

    // --- Starts, money and lives
    std::int64_t lastTimeOpenGame = 0;
    std::int64_t lastTickPlayTime = 0;   // the save before the latest
    std::int64_t startTickPlayTime = 0;  // the latest save
    std::optional<std::string> lastVersion;
    int session = 0;  // 1 during the first launch
    int purchaseTimes = 0;
    bool isNoAds = false;
    int gold = 0;
    std::int64_t lastTimeLive = 0;  // where regeneration counts from
    int lives = 5;
    std::int64_t liveUnlimitTime = 0;  // when unlimited lives end
    int joinTournamentTime = 0;        // tournaments joined

    // --- Progress as the tracking events see it
    int level = 1;                   // tile match, from 1
    int levelTracking = 1;           // levelStuff + 1
    int levelFirstTime = 0;          // highest level whose first play was reported
    int levelFirstTimeComplete = 0;  // the same for its first completion
    int countPlayLevel = 0;          // tries of the current level
    int sagaMapLevel = 1;

    // --- Tile-match helpers held
    int numUndo = 2;
    int numHint = 2;
    int numShuffle = 2;
    int numTileReturn = 2;
    int numAddSlot = 0;
    int numAddSlotLastTimeBestLevel = 0;

    // --- Goods-sort helpers and boosters held
    int numHintStuff = 2;
    int numFreezeStuff = 2;
    int numCleanUpStuff = 3;
    int numRocketStuff = 3;
    int numBoosterX2GoldStuff = 2;
    int numBoosterAddTimeStuff = 2;
    int numBoosterSuperWand = 2;

    // --- Tile-match helpers used in all
    int undoUsed = 0;
    int hintUsed = 0;
    int shuffleUsed = 0;

    // --- Settings
    bool isSoundOn = false;  // obsolete, but still stored
    bool isMusicOn = false;  // obsolete, but still stored
    bool isSoundTurnOn = false;
    bool isMusicTurnOn = false;
    bool isVibrateOn = false;
    bool isComboRocketOn = true;  // every tenth combo fires a rocket

    // --- Tutorials and best levels
    bool isFinishTutorial = false;
    int sessionStartLevel = 0;  // the launch in which the current level was first played
    bool isShowBlindTutorial = false;
    bool isShowBlindLevelTutorial = false;
    int bestLevel = 0;
    int bestLevelV2 = 0;
    bool bestLevelHaveExtraSlot = false;
    bool haveUnlockAddSlotSkill = false;

    // --- Milestones and cosmetics
    std::vector<int> lstLevelCollectMileStone;
    int themeSelected = 0;
    std::vector<int> listThemeUnlocked;
    int backgroundSelected = 0;
    std::vector<int> listBackgroundUnlocked;
    int chessSelected = 0;
    std::vector<int> listChessUnlocked;
    int enemySelected = 0;
    std::vector<int> listEnemyUnlocked;

    // --- Balloon mode, by level
    std::vector<int> listCompleteBalloonLevel;
    std::map<int, int> listBalloonUndoCount;
    std::map<int, int> listBalloonUndoRACount;
    std::map<int, int> listBalloonContinueRACount;

    // --- Goods sort
    int levelStuff = 0;      // from 0; the player sees one more
    int bestLevelStuff = 0;  // gates unlocks, offers and segments
    bool isShowStuffDecoTut = false;
    bool isAutoShowGetMore = false;
    bool isPopupStuffShowed = false;
    bool isStuffUnlocked = false;

    // --- Tile-match helper tutorials
    int unlockHelperStep = 0;  // obsolete, but still stored
    std::vector<HelperType> unlockHelperStepDatas;

    // --- Lucky wheel and the first daily reward
    int luckyWheelInDay = 0;  // spins left today
    DateTime lastTimeResetLuckyWheel;
    bool isCheatHelperPack = false;
    int stepUnlockLuckyWheel = 0;
    std::int64_t lastTimeClaimDailyReward = 0;
    int timeClaimDailyRewardToday = 0;
    int timeClaimDailyReward = 0;  // claims in all
    bool isRADailyRewardToday = false;
    bool isShowDailyRewardTutorial = false;
    bool isShowDailyRewardRemindTutorial = false;
    std::optional<std::vector<RewardClaimedData>> dailyRewardClaimed;

    // --- One-time prompts
    bool isShowTutBoosterx2Gold = false;
    bool isShowTutBoosterAddTime = false;
    bool isShowTutBoosterSuperWand = false;
    bool hasRated = false;

    // --- AB-test variants and per-level counters
    std::map<std::string, std::string> dictUserVersion;
    std::optional<std::map<std::string, LevelTrackingData>> LevelTrackingDatas;

    // --- Decoration
    UnlockDecorStep unlockDecorStep = UnlockDecorStep::Lock;
    int countDecorLoop = 0;  // completed passes through all scenes
    int currentHammer = 0;
    DecorationScene currentDecorationScene = DecorationScene::Beach;
    std::map<DecorType, int> builtDecoration;  // steps built in this pass
    std::vector<RewardType> currentLoopRewards;

    // --- The goods-sort generator and helper tutorials
    int stuffLevelMakerlastIndex = 0;
    int stuffLevelMakerlastTypeValue = 0;
    bool isUnlockedStuffHint = false;
    bool isUnlockedStuffFreeze = false;
    bool isUnlockedStuffClean = false;
    bool isUnlockedStuffRocket = false;

    // --- Purchases and offers
    std::optional<std::vector<std::int64_t>> loginDays;
    int IAPTime = 0;  // purchases made
    std::optional<std::vector<std::string>> IAPPackHistory;
    std::optional<std::vector<IAPHistory>> IAPPackHistoryV2;
    std::optional<std::vector<std::string>> IAPPopupShowToday;
    int timeShow5Intern = 0;  // interstitials since the last no-ads offer

    // --- Win streak
    int winStreak = 0;  // write it through SetWinStreak
    int winStreakBest = 0;

    // --- Treasure island
    int islandStep = 0;
    int islandJoinCount = 0;
    int islandWinCount = 0;
    bool islandLastGameResult = false;
    bool islandIsUpdate = false;
    bool islandIsJoinedEvent = false;
    bool islandIsPendingQuitEvent = false;
    DateTime islandTimeEndEvent;
    std::int64_t islandLastTimeOpenGame = 0;
    std::optional<std::vector<int>> islandListLevelFinishNotJoinEvent;
    int islandWinEventCount = 0;
    std::optional<std::vector<int>> islandPlayerRemainList;

    // --- Segment offers and the piggy bank
    std::optional<IAPOfferHistory> IAPDynamicOffetCurrent;
    int piggyBankCoinLastTime = 0;
    int piggyBankCoinTotal = 0;
    int piggyBankCoin = 0;
    bool piggyBankShowFirstTime = false;
    int piggyBankReturnHomeTime = 0;
    int piggyBankIAPTime = 0;                       // piggy banks bought
    int lastLevelMidgameSegmentShowRemoveAds = -1;  // -1 is never
    int levelStartNonPay = 0;
    std::optional<std::vector<SegmentType>> segmentsHistories;

    // --- Good-sort puzzle
    int goodSortAddTime = 1;
    int fixedGoodSortMonth = 0;
    int fixedGoodSortDay = 0;

    // --- Quests, ad breaks, wheel points and daily bundles
    int timeDailyQuestComplete = 0;  // quests completed in all
    bool isUpgradeLive = false;
    std::int64_t adBreakLastTime = 0;
    int adBreakShowToday = 0;
    int luckyWheelItemEatCount = 0;  // wheel points
    bool luckyWheelIsJoin = false;
    int luckyWheelNewEarn = 0;  // points not yet shown on the home button
    std::optional<std::vector<std::string>> DailyBundlesIDS;
    std::int64_t DailyBundlesLastTime = 0;
    std::shared_ptr<PlayfabSaveData> playfabSaveData;  // cached online profile and boards

private:
    /// As SetWinStreak, untold: the record's own value, read while the screens that show it are still being made.
    void KeepWinStreak(int value);

    /// For a snapshot, the time that stands for now; 0 means the clock.
    std::int64_t m_FrozenNowTicks = 0;
    /// For a snapshot, the stored text of the per-level counters, which it then doesn't hold; null means they are here.
    std::shared_ptr<const LevelTrackingText::Frozen> m_FrozenTracking;
    /// What changed in the per-level counters since a save last took their text.
    mutable TrackingChanges m_TrackingChanges;

public:
};

}  // namespace Qelv
