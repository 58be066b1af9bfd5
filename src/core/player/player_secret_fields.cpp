/*
 * Builds the field table through which the player's record is written, read and edited. The stored
 * members are registered first, then the level tracking gets one of two treatments: a live record
 * marks all of its entries as changed, while a record that holds m_FrozenTracking has that
 * member's writer replaced. Last come the values worked out by methods, which look at the record
 * at the time they are asked.
 */
#include "core/player/player_secret.h"

#include "core/player/playfab_save_data.h"

namespace Qelv {

void PlayerSecret::Fields(FieldTable& table) {
    RECORD_FIELDS(
        table, lastTimeOpenGame, lastTickPlayTime, startTickPlayTime, lastVersion, session, purchaseTimes, isNoAds,
        gold, lastTimeLive, lives, liveUnlimitTime, joinTournamentTime, level, levelTracking, levelFirstTime,
        levelFirstTimeComplete, countPlayLevel, sagaMapLevel, numUndo, numHint, numShuffle, numTileReturn, numAddSlot,
        numAddSlotLastTimeBestLevel, numHintStuff, numFreezeStuff, numCleanUpStuff, numRocketStuff,
        numBoosterX2GoldStuff, numBoosterAddTimeStuff, numBoosterSuperWand, undoUsed, hintUsed, shuffleUsed, isSoundOn,
        isMusicOn, isSoundTurnOn, isMusicTurnOn, isVibrateOn, isComboRocketOn, isFinishTutorial, sessionStartLevel,
        isShowBlindTutorial, isShowBlindLevelTutorial, bestLevel, bestLevelV2, bestLevelHaveExtraSlot,
        haveUnlockAddSlotSkill, lstLevelCollectMileStone, themeSelected, listThemeUnlocked, backgroundSelected,
        listBackgroundUnlocked, chessSelected, listChessUnlocked, enemySelected, listEnemyUnlocked,
        listCompleteBalloonLevel, listBalloonUndoCount, listBalloonUndoRACount, listBalloonContinueRACount, levelStuff,
        bestLevelStuff, isShowStuffDecoTut, isAutoShowGetMore, isPopupStuffShowed, isStuffUnlocked, unlockHelperStep,
        unlockHelperStepDatas, luckyWheelInDay, lastTimeResetLuckyWheel, isCheatHelperPack, stepUnlockLuckyWheel,
        lastTimeClaimDailyReward, timeClaimDailyRewardToday, timeClaimDailyReward, isRADailyRewardToday,
        isShowDailyRewardTutorial, isShowDailyRewardRemindTutorial, dailyRewardClaimed, isShowTutBoosterx2Gold,
        isShowTutBoosterAddTime, isShowTutBoosterSuperWand, hasRated, dictUserVersion, LevelTrackingDatas,
        unlockDecorStep, countDecorLoop, currentHammer, currentDecorationScene, builtDecoration, currentLoopRewards,
        stuffLevelMakerlastIndex, stuffLevelMakerlastTypeValue, isUnlockedStuffHint, isUnlockedStuffFreeze,
        isUnlockedStuffClean, isUnlockedStuffRocket, loginDays, IAPTime, IAPPackHistory, IAPPackHistoryV2,
        IAPPopupShowToday, timeShow5Intern, winStreak, winStreakBest, islandStep, islandJoinCount, islandWinCount,
        islandLastGameResult, islandIsUpdate, islandIsJoinedEvent, islandIsPendingQuitEvent, islandTimeEndEvent,
        islandLastTimeOpenGame, islandListLevelFinishNotJoinEvent, islandWinEventCount, islandPlayerRemainList,
        IAPDynamicOffetCurrent, piggyBankCoinLastTime, piggyBankCoinTotal, piggyBankCoin, piggyBankShowFirstTime,
        piggyBankReturnHomeTime, piggyBankIAPTime, lastLevelMidgameSegmentShowRemoveAds, levelStartNonPay,
        segmentsHistories, goodSortAddTime, fixedGoodSortMonth, fixedGoodSortDay, timeDailyQuestComplete, isUpgradeLive,
        adBreakLastTime, adBreakShowToday, luckyWheelItemEatCount, luckyWheelIsJoin, luckyWheelNewEarn, DailyBundlesIDS,
        DailyBundlesLastTime, playfabSaveData);
    // A table may be read into, or edited field by field.
    if (!m_FrozenTracking) m_TrackingChanges.MarkAll();
    // A frozen record writes its tracking from m_FrozenTracking and not from LevelTrackingDatas.
    // The field is found by the member's address, so this loop has to come after RECORD_FIELDS has
    // filled the table. The writer holds its own copy of the pointer and does not reach back
    // through this.
    if (m_FrozenTracking) {
        for (Field& field : table.fields) {
            if (field.member == &LevelTrackingDatas) {
                field.write = [tracking = m_FrozenTracking](JsonWriter& out) { tracking->Write(out); };
            }
        }
    }
    // The AddComputed entries have a getter and no setter. Each callback captures this, which
    // means that the table must not be used after the record is gone.
    table.AddComputed("IsFirstTime", [this] { return IsFirstTime(); });
    table.AddComputed("LiveWithLimit", [this] { return LiveWithLimit(); });
    // With m_FrozenNowTicks set, this compares against that moment instead of the running clock,
    // so the answer doesn't drift between two reads of a frozen record.
    table.AddComputed("isLiveUnlimit", [this] { return isLiveUnlimit(); });
    table.AddComputed("LevelSessionCount", [this] { return LevelSessionCount(); });
    table.AddComputed("IsTutorial", [this] { return IsTutorial(); });
    // Unlike its neighbours, this value can also be set. A new number goes through KeepWinStreak
    // instead of straight into the winStreak member, whose name differs only in the case of its
    // first letter.
    table.AddProperty(
        "WinStreak", [this] { return WinStreak(); }, [this](int value) { KeepWinStreak(value); });
    table.AddComputed("IsFirstTimePlayGoodSort", [this] { return IsFirstTimePlayGoodSort(); });
}

}  // namespace Qelv
