#pragma once

#include "core/engine.h"
#include "core/registry/shared.h"
#include "core/state/game_enums.h"

namespace Qelv {

/// The state of the level being played, and the switches that decide which features the game runs. It isn't saved:
/// the AB-test controller replaces it at every start, so read it through `Game()` at the moment of need.
class Game : public IData {
public:
    bool IsStuffGame() const { return gameMode == GameMode::Stuff || gameMode == GameMode::BlindMode; }
    bool IsInDailyMode() const { return false; }
    /// Whole seconds from the level's start to its end.
    int TimeFinishLevel() const;
    void SetTimeStartLevel();
    void SetTimeEndLevel();
    void OnNewLevel();

    // Flags that also depend on how far the player is.
    bool isStartLevelPopupCanShow() const;
    bool IsHaveWinStreak() const;
    bool IsHaveLuckyWheelStuff() const;
    bool isBlindLevel() const;
    bool isNeedShowDailyNotif() const;
    /// Whether any of the newer goods-sort level sets is on.
    bool IsNewLevelStuff() const;
    int unlockHelperStuffFreeze() const { return isHelperV2 ? 3 : 2; }
    /// Scales an amount of gold and rounds it to a multiple of 5.
    int GoldValueMultiply(int input) const;

    // Past its unlock level, a tile-match helper's tutorial is also marked as done.
    bool isUnlockedUndo() const;
    bool isUnlockedShuffle() const;
    bool isUnlockedHint() const;
    bool isUnlockedTileReturn() const;

    void Fields(FieldTable& table);

    // --- The level being played
    GameMode gameMode = GameMode::TripleTile;
    GameLoseType gameLoseType = GameLoseType::OutOfTime;
    int currentLevel = 0;  // level number now being built or played
    DateTime timeStartLevel;
    DateTime timeEndLevel;
    bool isMilestoneLevel = false;       // its chest is still to be collected
    int numUseContinue = 0;              // continues taken in this level
    bool isWinBalloonFirstTime = false;  // the balloon level just won had not been completed before
    int goldReward = 0;                  // what the win screen will credit

    // --- Goods sort
    bool isNewLevelStuff = false;
    bool isNewLevelStuffV2 = false;
    bool isNewLevelStuffV3 = false;
    bool isNewLevelStuffV4 = false;
    bool isNewLevelStuffV5 = false;
    bool isNewLevelStuffV6 = false;
    bool isNewLevelStuffV7 = false;
    bool isNewLevelStuffV8 = false;
    bool isNewLevelStuffV9 = false;
    bool isNewLevelStuffV10 = false;
    bool isNewLevelStuffV12 = false;
    bool isDefaultLevelV2 = false;            // second default goods-sort level list
    int unlockHelperStuffHint = 2;            // goods-sort level at which the hint helper unlocks
    int unlockHelperStuffClean = 4;           // level at which the clean-up helper unlocks
    int unlockHelperStuffRocket = 5;          // level at which the rocket helper unlocks
    bool isHelperV2 = false;                  // second helper rules
    bool isHaveHighlight = false;             // highlight of matching goods while dragging
    bool isHelperV3 = false;                  // third helper rules
    bool isHaveRemoveCombo10 = false;         // no combo-10 reward
    bool isFixedLevel = false;                // generated levels come out the same every time
    bool isHaveSoldOut = false;               // the sold-out rule of the goods-sort shelves
    bool isAddNewItem = false;                // extra goods kinds unlocked by level
    bool isNewAnim = false;                   // new lock and drop animations of shelves and goods
    bool isHaveUnlockShelfGold = false;       // locked shelves opened with gold
    bool isHaveComboRocketSetting = false;    // combo-rocket switch in the settings popups
    bool isHaveMovingShelf = false;           // moving shelves
    float movingShelfSpeed = 1;               // speed of moving shelves
    bool isHaveEmptyShelf = false;            // buyable empty shelves
    bool isHaveBlindModeV2 = false;           // second blind-mode rules
    bool isHaveLuckyWheelStuff = false;       // lucky-wheel goods inside goods-sort levels
    bool isHaveEndgameRewardBalance = false;  // balanced gold per cleared set

    // --- Tile match
    bool isDelayShowHint = false;      // the tile-match hint button is cooling down
    int tutorialStep = 0;              // step of the running tile-match tutorial
    bool isTutorial = false;           // a tile-match tutorial level is running
    int numTileReturn = 0;             // tile returns used in this level
    int numAddSlotLastTime = 0;        // extra tray slots carried over in tile match
    int numLoseBestNormalLevel = 0;    // losses counted at the best tile-match level
    int levelDifficultyVer = 0;        // tile-match difficulty table version
    bool useLevelV6 = false;           // no longer read
    bool isLevelDifficultyV7 = false;  // tile-match levels from levelConfigV7 instead of levelConfigV6
    bool haveAddSlot = false;          // tile match offers the extra tray slot
    bool haveAddSlotV2 = false;        // second rule set of the extra tray slot
    bool haveIntroAndEffect = false;   // tile-match level intro and tile effects
    bool haveLevelStack = false;       // tile-match levels may contain stacks
    bool haveLockMode = false;         // tile-match lock mode
    bool isSkipHelperTut = false;
    bool isHavePopupMidGame = false;   // the tile-match mid-level offer popup
    bool isHaveTileReturn = false;     // the tile-return helper and the temporary tile row
    int gameDefaultSlot = 7;           // tray slots of a tile-match level
    bool isHaveAddSlotRuleV2 = false;  // resets the carried extra slots on every new tile-match level
    bool isHaveBlindLevel = false;     // blind tile-match levels and the mid-level offer
    bool isHaveLevelDraw = false;      // tile-match levels from levelConfigDraw

    // --- Level flow and end screens
    bool isHaveSagaMap = false;          // the saga map is the hub between levels
    bool isHaveEndGameReward = true;     // end-of-level gold reward on the win screens
    bool isHaveStuffMode = false;        // goods sort is on the saga map and in the win screen's progress
    bool isHaveDecoration = false;       // the decoration scene and hammers
    bool isHaveStartLevelPopup = false;  // the level-start popup with boosters
    float goldValueMultiply = 1;         // factor applied to gold amounts by GoldValueMultiply
    bool isLevelFlowUpdate = false;      // updated level flow
    bool isEndGameRewardV3 = false;      // third end-of-level reward animation
    bool isHaveNewFlowEndGame = false;   // new end-of-level flow
    bool isHaveNewFlowEndGameV2 = false;
    bool isLimitContinueRA = false;
    bool isHaveNavigation = false;
    bool isHaveEconomicBalance = false;  // balanced economy tables
    bool isHaveWinStreak = false;
    bool isHaveRemoveDecorationReward = false;
    bool isHaveDecorationRewardProgress = false;
    bool isHaveUnlockItem = false;             // popup of newly unlocked goods after a win
    bool isHaveEventInfoInStartPopup = false;  // event teaser in the level-start popup

    // --- Ads
    float timeDelayFullAds = 0;   // seconds between interstitials
    int LevelStartSFA = 3;        // first level with interstitials
    bool isHaveAdsBreak = false;  // ad breaks on return to the game
    bool isHaveSFAv2 = false;     // second interstitial timing rules

    // --- Shop and offers
    bool isHaveShop = false;    // no longer read
    bool isHaveIAPShop = true;  // the shop and the gold buttons that lead to it
    bool isDisableIAPShopPopup = false;
    bool isHaveUserSegment = false;           // pay segments
    bool isHavePopupMidegameSegment = false;  // mid-level offer popups by segment
    bool isHaveUserSegmentV2 = false;         // second segment rules and product visibility
    bool isHavePiggyBank = false;
    bool isHaveDailyBundles = false;

    // --- Features around the levels
    bool isHaveDailyChallenge = false;  // the daily-challenge button of the saga map and its notice
    bool isHaveLuckyWheel = false;      // the lucky wheel and its daily popup at start
    bool isHaveBalloonMode = false;     // shows the balloon special levels on the saga map
    bool isHaveDailyReward = false;     // first daily-reward variant
    bool isHaveDailyRewardV2 = false;
    bool isHaveGoodSortMode = false;
    bool isHaveLive = false;    // lives: a level start costs a life, none left blocks it
    bool isHaveLiveV2 = false;  // second lives configuration
    bool isHaveDailyQuest = false;
    bool isHaveDailyQuestV2 = false;
    bool isHaveBlindMode = false;   // the blind goods-sort daily challenge
    bool isNotiV2 = false;          // second reminder notification rules
    bool isHaveCollection = false;  // picture-card albums

    // --- Competitions and timed events
    bool isHaveLeaderboard = false;
    bool isHaveEndGameLeaderboard = false;    // the leaderboard panel on the win screen
    bool isHaveEndGameLeaderboardV2 = false;  // second end-of-level leaderboard
    bool isHaveTreasureIsland = false;
    bool isHaveTreasureIslandV2 = false;  // second treasure-island rules and rewards
    bool isHaveMasterPass = false;
    bool isHaveLevelRace = false;
    bool isHaveEndlessTreasure = false;
    bool isHaveLeaderboardV3 = false;  // online leaderboards through the hosted backend

    // --- Debugging
    bool isDebugReset = false;  // nothing is saved while set
    int emptyData = 0;
    int abVersion = 0;  // version of the AB test applied at start
    bool isDebugButton = false;
    bool isTestTimeOut = false;             // goods-sort clock starts at 15 s and added time gives 10 s
    float moveSpeedItem = 0.9f;             // item move speed shown and edited in the debug panel
    bool isShowDebugPanel = false;          // debug panel switch
    bool isTestPopupMidgame = false;        // forces the segment mid-level popup
    bool isTestItemError = false;           // level maker test of item errors
    bool isLeaderboardV3CheatUser = false;  // fills online leaderboards with test entries
};

}  // namespace Qelv
