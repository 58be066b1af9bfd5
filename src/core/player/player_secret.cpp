/*
 * Implements the shared operations on the player's record: copying it for a save, bounding loaded
 * values, and changing progress, settings, unlocks and daily offers. Most methods change plain
 * fields in place; the few that raise an event do so after the change, so that handlers find the
 * new value. Both Snapshot forms leave the record as it was, and the one that takes a frozen text
 * builds on the plain one.
 */
#include "core/player/player_secret.h"

#include <algorithm>

#include "core/events/event_controller.h"
#include "core/player/playfab_save_data.h"
#include "core/random/seeded_generator.h"
#include "core/state/game.h"

namespace Qelv {
namespace {

constexpr std::array kEarlyMilestones{10, 30, 60, 100};
constexpr int kMilestoneInterval = 50;

void AddOnce(std::vector<int>& list, int item) {
    if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

template <class Key>
int CountOf(const std::map<Key, int>& counts, Key key) {
    // Uses find rather than operator[], so asking about a missing key gives 0 without adding an
    // entry to the saved map.
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

void Clamp(int& value, int lowest, int highest) {
    value = std::clamp(value, lowest, highest);
}

template <class Key>
void ClampAll(std::map<Key, int>& counts) {
    for (auto& [key, count] : counts) Clamp(count, 0, PlayerSecret::kMaxCount);
}

}  // namespace

PlayerSecret PlayerSecret::Snapshot() const {
    PlayerSecret copy = *this;
    // Fixes the copy's idea of now at the moment it was taken, however late it is written.
    copy.m_FrozenNowTicks = Time::Now().Ticks();
    if (playfabSaveData) {
        // Copying the record copies only the pointer, so the cache and the profile and boards
        // inside it are each cloned; otherwise play could change them while the copy is being
        // written.
        copy.playfabSaveData = std::make_shared<PlayfabSaveData>(*playfabSaveData);
        auto& cache = *copy.playfabSaveData;
        if (cache.PlayerPlayfabData)
            cache.PlayerPlayfabData = std::make_shared<platform::PlayerProfile>(*cache.PlayerPlayfabData);
        if (cache.LeaderboardData) cache.LeaderboardData = std::make_shared<Leaderboards>(*cache.LeaderboardData);
    }
    return copy;
}

PlayerSecret PlayerSecret::Snapshot(std::shared_ptr<const LevelTrackingText::Frozen> tracking) {
    // Emptying the field first lets the plain Snapshot copy a null in place of the large map.
    // Until it is put back, the record seems to have no counters, so nothing else may read it
    // meanwhile.
    LevelTrackingText::Counters aside = std::exchange(LevelTrackingDatas, std::nullopt);
    std::optional<PlayerSecret> copy;
    try {
        copy.emplace(Snapshot());
    } catch (...) {
        // A failed copy must not cost the player the counters, so they go back before the error
        // travels on.
        LevelTrackingDatas = std::move(aside);
        throw;
    }
    LevelTrackingDatas = std::move(aside);
    copy->m_FrozenTracking = std::move(tracking);
    return std::move(*copy);
}

void PlayerSecret::ClampCounts() {
    // With a ceiling of 1,000,000,000, two counts at their highest add up to 2,000,000,000, which
    // still fits a 32-bit int.
    for (int* count : {&session,
                       &purchaseTimes,
                       &gold,
                       &lives,
                       &joinTournamentTime,
                       &levelFirstTime,
                       &levelFirstTimeComplete,
                       &countPlayLevel,
                       &numUndo,
                       &numHint,
                       &numShuffle,
                       &numTileReturn,
                       &numAddSlot,
                       &numAddSlotLastTimeBestLevel,
                       &numHintStuff,
                       &numFreezeStuff,
                       &numCleanUpStuff,
                       &numRocketStuff,
                       &numBoosterX2GoldStuff,
                       &numBoosterAddTimeStuff,
                       &numBoosterSuperWand,
                       &undoUsed,
                       &hintUsed,
                       &shuffleUsed,
                       &sessionStartLevel,
                       &luckyWheelInDay,
                       &timeClaimDailyRewardToday,
                       &timeClaimDailyReward,
                       &countDecorLoop,
                       &currentHammer,
                       &IAPTime,
                       &timeShow5Intern,
                       &winStreak,
                       &winStreakBest,
                       &islandStep,
                       &islandJoinCount,
                       &islandWinCount,
                       &islandWinEventCount,
                       &piggyBankCoinLastTime,
                       &piggyBankCoinTotal,
                       &piggyBankCoin,
                       &piggyBankReturnHomeTime,
                       &piggyBankIAPTime,
                       &goodSortAddTime,
                       &timeDailyQuestComplete,
                       &adBreakShowToday,
                       &luckyWheelItemEatCount,
                       &luckyWheelNewEarn}) {
        Clamp(*count, 0, kMaxCount);
    }
    // These levels count from 1, so a stored 0 or -5 becomes 1; the next group counts from 0.
    for (int* from1 : {&level, &levelTracking, &sagaMapLevel}) Clamp(*from1, 1, kMaxLevel);
    for (int* from0 : {&levelStuff, &bestLevelStuff, &bestLevel, &bestLevelV2, &levelStartNonPay}) {
        Clamp(*from0, 0, kMaxLevel);
    }
    // Keeps -1 as a legal value, since it means never shown.
    Clamp(lastLevelMidgameSegmentShowRemoveAds, -1, kMaxLevel);
    ClampAll(listBalloonUndoCount);
    ClampAll(listBalloonUndoRACount);
    ClampAll(listBalloonContinueRACount);
    ClampAll(builtDecoration);
    // The loop below edits entries directly and marks no keys, so the next Freeze has to compare
    // all of them.
    m_TrackingChanges.MarkAll();
    if (!LevelTrackingDatas) return;
    for (auto& [key, counters] : *LevelTrackingDatas) {
        Clamp(counters.playTime, 0, kMaxCount);
        for (auto* counts : {&counters.continueNumber, &counters.getHelperByRANumber, &counters.useHelperNumber}) {
            ClampAll(*counts);
        }
    }
}

void PlayerSecret::SetWinStreak(int value) {
    KeepWinStreak(value);
    RaiseEvent(EventList::GamePlay::UPDATE_WIN_STREAK);
}

// Raises the best streak along with the current one but never lowers it: with a best of 7, a value
// of 0 ends the streak and leaves 7.
void PlayerSecret::KeepWinStreak(int value) {
    winStreakBest = std::max(winStreakBest, value);
    winStreak = value;
}

void PlayerSecret::AddLevel() {
    ++level;
    // Follows `level` upwards only; a map level that is already ahead stays.
    sagaMapLevel = std::max(sagaMapLevel, level);
}

void PlayerSecret::CompleteTutorial() {
    isFinishTutorial = true;
    RaiseEvent(EventList::SAVE_DATA);
}

bool PlayerSecret::IsMilestoneRewardLevel(int level) {
    // Past 100 the next-milestone lookup can't be used, as it gives a strictly higher level: for
    // 150 it returns 200. Divisibility by 50 decides instead.
    if (level > kEarlyMilestones.back()) return level % kMilestoneInterval == 0;
    return GetNextMilestoneRewardLevel(level) == level;
}

int PlayerSecret::GetNextMilestoneRewardLevel(int level) {
    const auto early = std::ranges::lower_bound(kEarlyMilestones, level);
    // lower_bound finds the first early milestone not below the level, so 10 gives 10 and 11 gives
    // 30. Beyond the table, 101 gives (101 / 50 + 1) * 50 = 150.
    return early != kEarlyMilestones.end() ? *early : (level / kMilestoneInterval + 1) * kMilestoneInterval;
}

bool PlayerSecret::IsMilestoneNotOpen(int milestoneLevel) const {
    return std::ranges::find(lstLevelCollectMileStone, milestoneLevel) == lstLevelCollectMileStone.end();
}

void PlayerSecret::SetMusicState(bool isOn) {
    isMusicTurnOn = isOn;
    RaiseEvent(EventList::GamePlay::ON_MUSIC_SETTING, {this, isOn});
}

void PlayerSecret::SetSoundState(bool isOn) {
    isSoundTurnOn = isOn;
    RaiseEvent(EventList::GamePlay::ON_SOUND_SETTING, {this, isOn});
}

void PlayerSecret::CompleteBalloonLevel(int balloonLevel) {
    AddOnce(listCompleteBalloonLevel, balloonLevel);
}

int PlayerSecret::GetBalloonUndoCount(int balloonLevel) const {
    return CountOf(listBalloonUndoCount, balloonLevel);
}

int PlayerSecret::GetBalloonUndoRACount(int balloonLevel) const {
    return CountOf(listBalloonUndoRACount, balloonLevel);
}

int PlayerSecret::GetBalloonCountContinueRA(int balloonLevel) const {
    return CountOf(listBalloonContinueRACount, balloonLevel);
}

void PlayerSecret::UnlockTheme(int index) {
    // Unlocking an index again adds no duplicate and just selects it; the three methods below work
    // the same way.
    AddOnce(listThemeUnlocked, index);
    themeSelected = index;
}

void PlayerSecret::UnlockBackground(int index) {
    AddOnce(listBackgroundUnlocked, index);
    backgroundSelected = index;
}

void PlayerSecret::UnlockChess(int index) {
    AddOnce(listChessUnlocked, index);
    chessSelected = index;
}

void PlayerSecret::UnlockEnemy(int index) {
    AddOnce(listEnemyUnlocked, index);
    enemySelected = index;
}

int PlayerSecret::GetBuiltDecoration(DecorType type) const {
    return CountOf(builtDecoration, type);
}

// Resets the scene and its built steps together, as the steps belong to the pass that ends here,
// while the loop count carries on.
void PlayerSecret::ClearDecorationData() {
    currentDecorationScene = DecorationScene::Beach;
    builtDecoration.clear();
    ++countDecorLoop;
}

void PlayerSecret::RandomLoopRewards() {
    using enum RewardType;
    currentLoopRewards = {CleanStuff,     FreezeStuff,   HintStuff,       RocketStuff,
                          BoosterAddTime, Boosterx2Gold, BoosterSuperwand};
    // Shuffling the seven distinct types and keeping the first few draws without repeats.
    SeededGenerator().Shuffle(currentLoopRewards);
    currentLoopRewards.resize(Shared::Game().isHaveCollection ? 3 : 4);
}

void PlayerSecret::DailyBundlesInit() {
    // A missing list, or one without exactly two ids, gets a fixed pair with no draw. Past this
    // test the list is known to exist and to hold two, which front and back rely on.
    if (OrEmpty(DailyBundlesIDS).size() != 2) {
        DailyBundlesIDS = std::vector<std::string>{"basiclow_2", "basichigh_1"};
    } else if (DateTime::Clamped(DailyBundlesLastTime).Date() == Time::Today()) {
        return;
    } else {
        // The list holds the two dear bundles, then the two cheap ones.
        SeededGenerator generator;
        DailyBundlesIDS->front() = DAILY_BUNDLES.at(generator.Next(0, 2));
        DailyBundlesIDS->back() = DAILY_BUNDLES.at(generator.Next(2, 4));
        // Mixes the order, so that the dear bundle isn't always first.
        generator.Shuffle(*DailyBundlesIDS);
    }
    // Reached only when the pair was set or redrawn; it keeps later calls on the same day from
    // drawing again.
    DailyBundlesLastTime = Time::Now().Ticks();
}

void PlayerSecret::AddUserVersion(const std::string& version, const std::string& abVersion, bool isForceSet) {
    // The first variant stored for a version stays, so a later call can't move the player to
    // another one unless forced.
    if (isForceSet || !dictUserVersion.contains(version)) dictUserVersion[version] = abVersion;
}

void PlayerSecret::SaveLastPlayTime() {
    // Shifts the latest save time into the previous one, then takes the clock. Neither goes
    // backwards: with a latest save at 100 and a clock set back to 90, both become 100.
    lastTickPlayTime = std::max(lastTickPlayTime, startTickPlayTime);
    startTickPlayTime = std::max(lastTickPlayTime, Time::Now().Ticks());
}

DateTime PlayerSecret::GetLastPlayDateTime() const {
    // A record with no earlier save answers with now, so no time seems to have passed since the
    // last play.
    return lastTickPlayTime != 0 ? DateTime::Clamped(lastTickPlayTime) : Time::Now();
}

}  // namespace Qelv
