/*
 * Combines the feature switches held in Game with the player's progress from Shared::PlayerData to
 * answer what is open at this moment. The tile-match helper checks share one function that may
 * also write to the player's data, so asking is not free of effects even though the methods are
 * const. The level's duration comes from two stamps, so both setters have to run, start before
 * end, before TimeFinishLevel means anything.
 */
#include "core/state/game.h"

#include "core/config/game_config.h"
#include "core/player/player_secret.h"
#include "core/player/player_secret_daily_challenge.h"

namespace Qelv {
namespace {

// Decides by level first, then by the list of taught helpers. With an unlock level of 5, level 4
// gives false, level 5 gives true only if the helper is already listed, and level 6 adds it to the
// list and gives true.
bool IsHelperUnlocked(HelperType helper, int unlockLevel) {
    PlayerSecret& player = Shared::PlayerData();
    if (player.sagaMapLevel < unlockLevel) return false;
    // This comes after the level check, so skipping tutorials doesn't open a helper early, and it
    // leaves the taught list untouched.
    if (Shared::Game().isSkipHelperTut) return true;
    auto& taught = player.unlockHelperStepDatas;
    if (std::ranges::find(taught, helper) != taught.end()) return true;
    if (player.sagaMapLevel == unlockLevel) return false;
    // Reached only when the search above found nothing, so repeated calls don't add the helper
    // twice.
    taught.push_back(helper);
    return true;
}

}  // namespace

int Game::TimeFinishLevel() const {
    // The fraction is cut off, not rounded: 59.9 seconds count as 59.
    return TruncateToInt((timeEndLevel - timeStartLevel).TotalSeconds());
}

void Game::SetTimeStartLevel() {
    timeStartLevel = Time::Now();
}

void Game::SetTimeEndLevel() {
    timeEndLevel = Time::Now();
}

void Game::OnNewLevel() {
    // The time stamps are not touched here; they change only through their own setters.
    numTileReturn = 0;
    numUseContinue = 0;
}

bool Game::isStartLevelPopupCanShow() const {
    return isHaveStartLevelPopup && Shared::PlayerData().levelStuff > 4;
}

bool Game::IsHaveWinStreak() const {
    // Level 0 is enough here, while the lucky wheel below needs a level above 0.
    return isHaveWinStreak && Shared::PlayerData().bestLevelStuff >= 0;
}

bool Game::IsHaveLuckyWheelStuff() const {
    return isHaveLuckyWheelStuff && Shared::PlayerData().levelStuff > 0;
}

bool Game::isBlindLevel() const {
    const int level = Shared::PlayerData().level;
    // Gives level 6, then 10, 16, 22 and so on. Level 4 also leaves 4 when divided by 6, which is
    // why levels below 7 are tested separately.
    return isHaveBlindLevel && (level < 7 ? level == 6 : level % 6 == 4);
}

bool Game::isNeedShowDailyNotif() const {
    if (!isHaveDailyChallenge || Shared::PlayerData().sagaMapLevel <= 3) return false;
    const auto* calendar = Pool::Find<PlayerSecretDailyChallenge>();
    const DateTime today = Time::Now();
    // A player without a calendar record has completed no day, so the notice is due. The date is
    // read once, so month and day belong to the same moment.
    return !calendar || !calendar->IsCompletedDay(today.Month(), today.Day());
}

bool Game::IsNewLevelStuff() const {
    // A further level set counts as new only once its switch joins this chain; isDefaultLevelV2 is
    // not part of it.
    return isNewLevelStuff || isNewLevelStuffV2 || isNewLevelStuffV3 || isNewLevelStuffV4 || isNewLevelStuffV5 ||
           isNewLevelStuffV6 || isNewLevelStuffV7 || isNewLevelStuffV8 || isNewLevelStuffV9 || isNewLevelStuffV10 ||
           isNewLevelStuffV12;
}

int Game::GoldValueMultiply(int input) const {
    // Counts in units of 5 and rounds those: 12 gold at a factor of 1.5 is 3.6 units, rounded to
    // 4, which gives 20. A small amount can come out as 0, as 1 gold at a factor of 1 does.
    const float fives = static_cast<float>(input) * goldValueMultiply / 5;
    return TruncateToInt(RoundToInt(fives) * 5.0);
}

bool Game::isUnlockedUndo() const {
    return IsHelperUnlocked(HelperType::Undo, Shared::Config().UnlockLevelUndo());
}

bool Game::isUnlockedShuffle() const {
    return IsHelperUnlocked(HelperType::Shuffle, Shared::Config().UnLockLevelShuffle());
}

bool Game::isUnlockedHint() const {
    return IsHelperUnlocked(HelperType::Hint, Shared::Config().UnlockLevelHint());
}

bool Game::isUnlockedTileReturn() const {
    return IsHelperUnlocked(HelperType::ReturnTiles, Shared::Config().UnlockLevelReturn());
}

void Game::Fields(FieldTable& table) {
    // The table receives just the members named here, so a new one has to be added by hand.
    RECORD_FIELDS(
        table, gameMode, gameLoseType, isDebugReset, emptyData, abVersion, currentLevel, timeDelayFullAds,
        timeStartLevel, timeEndLevel, isDelayShowHint, tutorialStep, isTutorial, isMilestoneLevel, numTileReturn,
        numUseContinue, numAddSlotLastTime, isWinBalloonFirstTime, numLoseBestNormalLevel, isHaveSagaMap,
        levelDifficultyVer, useLevelV6, isLevelDifficultyV7, haveAddSlot, haveAddSlotV2, haveIntroAndEffect,
        haveLevelStack, haveLockMode, isSkipHelperTut, isHaveShop, isHaveEndGameReward, goldReward,
        isHaveDailyChallenge, isHavePopupMidGame, isHaveLuckyWheel, isHaveTileReturn, gameDefaultSlot, isDebugButton,
        isHaveAddSlotRuleV2, isHaveBalloonMode, isHaveBlindLevel, isHaveStuffMode, isTestTimeOut, isNewLevelStuff,
        isNewLevelStuffV2, isNewLevelStuffV3, isNewLevelStuffV4, isNewLevelStuffV5, isNewLevelStuffV6,
        isNewLevelStuffV7, isNewLevelStuffV8, isNewLevelStuffV9, isNewLevelStuffV10, isNewLevelStuffV12,
        isDefaultLevelV2, isHaveLeaderboard, isHaveEndGameLeaderboard, isHaveEndGameLeaderboardV2, isHaveDecoration,
        isHaveLevelDraw, unlockHelperStuffHint, unlockHelperStuffClean, unlockHelperStuffRocket, isHelperV2,
        isHaveDailyReward, isHaveDailyRewardV2, isHaveHighlight, isHaveStartLevelPopup, isHaveIAPShop,
        isDisableIAPShopPopup, goldValueMultiply, isLevelFlowUpdate, moveSpeedItem, isEndGameRewardV3,
        isHaveTreasureIsland, isHaveTreasureIslandV2, isHaveUserSegment, isHavePopupMidegameSegment,
        isHaveUserSegmentV2, isShowDebugPanel, isTestPopupMidgame, isHaveGoodSortMode, isHavePiggyBank, isHelperV3,
        isHaveLive, isHaveLiveV2, isHaveDailyQuest, isHaveDailyQuestV2, isHaveRemoveCombo10, isHaveMasterPass,
        isTestItemError, isFixedLevel, isHaveSoldOut, isHaveLevelRace, isHaveBlindMode, LevelStartSFA,
        isHaveEndlessTreasure, isHaveNewFlowEndGame, isHaveNewFlowEndGameV2, isAddNewItem, isNotiV2, isNewAnim,
        isLimitContinueRA, isHaveNavigation, isHaveUnlockShelfGold, isHaveEconomicBalance, isHaveWinStreak,
        isHaveRemoveDecorationReward, isHaveDecorationRewardProgress, isHaveComboRocketSetting, isHaveUnlockItem,
        isHaveMovingShelf, movingShelfSpeed, isHaveEventInfoInStartPopup, isHaveEmptyShelf, isHaveBlindModeV2,
        isHaveLuckyWheelStuff, isHaveAdsBreak, isHaveSFAv2, isHaveCollection, isHaveEndgameRewardBalance,
        isHaveDailyBundles, isHaveLeaderboardV3, isLeaderboardV3CheatUser);
}

}  // namespace Qelv
