#pragma once

#include <string>
#include <vector>

#include "core/engine.h"

namespace Qelv {

/// One runner of a race: the player or a bot.
struct CandidateSave {
    bool isBot = false;
    /// Levels won, 0 to 10.
    int progress = 0;
    /// 0 for the player, else the bot's row.
    int id = 0;
    /// The avatar's slot: the bots' draw order, 0 for the player.
    int index = 0;
    /// The finishing place from 1; -1 while running.
    int rankFinished = -1;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, isBot, progress, id, index, rankFinished); }
};

/// The level race's own record, saved beside the player's.
struct RaceSaveData {
    static constexpr int kFinish = 10;

    /// A race has ended and its result has not been paid or closed yet.
    bool isPendingEndEvent = false;
    /// Counts the wins to the next offer of a race; -2 when one is due, -1 during a race.
    int numPendingOpenEvent = 0;
    /// Why the last race ended: "time" or "rank".
    std::string loseType;
    /// The last day change seen, or the last pause.
    DateTime saveData;
    int raceCount = 0;
    DateTime timeStartRace;
    bool isRaceOn = false;
    /// A level gained that the home button hasn't shown yet.
    bool isPlayerUpdated = false;
    /// Bot, bot, player, bot, bot.
    std::vector<CandidateSave> candicates;
    bool isJoinRaceInDay = false;
    bool isCanShowRace = false;
    /// Races finished in the first three places.
    int eventWinCount = 0;
    int eventJoinCount = 0;

    bool IsNewDate() const;
    void SaveNewDate();
    void AddRaceCount() { ++raceCount; }
    void StartRace(const std::vector<int>& botsId);
    void EndRace();
    void AddPlayerProgress(int level);
    int GetProgressPlayer() const;
    int GetProgressCandicate(int id) const;
    /// 0 without a player's entry.
    int GetRankPlayer() const;
    bool IsHaveCandicateFinished() const;
    bool IsAllCandicateFinished() const;
    bool IsPlayerFinished() const;
    void CheckPlayerFinished();
    int GetRankFinished() const;
    void ResetNewDate();
    /// The place that the result pays: a player who didn't finish comes last.
    int PlaceOfPlayer() const;

    void Fields(FieldTable& table) {
        RECORD_FIELDS(table, isPendingEndEvent, numPendingOpenEvent, loseType, saveData, raceCount, timeStartRace,
                      isRaceOn, isPlayerUpdated, candicates, isJoinRaceInDay, isCanShowRace, eventWinCount,
                      eventJoinCount);
    }
};

}  // namespace Qelv
