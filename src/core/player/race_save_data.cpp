/*
 * Runs the level race over a saved list of runners, in which the player's entry is told from the
 * bots' by isBot. StartRace fills the list, a finishing place is one more than the highest given
 * so far, and EndRace leaves the list in place so that the result can still be read. The date in
 * saveData is what a new day is measured against.
 */
#include "core/player/race_save_data.h"

#include <algorithm>

namespace Qelv {
namespace {

CandidateSave* PlayerEntry(std::vector<CandidateSave>& entries) {
    const auto entry = std::ranges::find(entries, false, &CandidateSave::isBot);
    return entry != entries.end() ? &*entry : nullptr;
}

const CandidateSave* PlayerEntry(const std::vector<CandidateSave>& entries) {
    const auto entry = std::ranges::find(entries, false, &CandidateSave::isBot);
    return entry != entries.end() ? &*entry : nullptr;
}

}  // namespace

bool RaceSaveData::IsNewDate() const {
    // Compares calendar days and not elapsed time, so 23:59 to 00:01 is a new date, and so is a
    // clock set back by a day.
    return Time::Now().Date() != saveData.Date();
}

void RaceSaveData::SaveNewDate() {
    saveData = Time::Now();
}

void RaceSaveData::StartRace(const std::vector<int>& botsId) {
    isRaceOn = isJoinRaceInDay = true;
    isPendingEndEvent = false;
    candicates.clear();
    numPendingOpenEvent = -1;
    for (std::size_t i = 0; i < botsId.size(); ++i) {
        candicates.push_back({.isBot = true, .progress = 0, .id = botsId[i], .index = static_cast<int>(i)});
    }
    // With four bots the player goes in at offset 2, the middle of five. With one bot the offset
    // is 1, as 2 would lie past the end.
    const auto at = candicates.begin() + std::min<std::ptrdiff_t>(2, std::ssize(candicates));
    candicates.insert(at, CandidateSave{});
}

void RaceSaveData::EndRace() {
    isRaceOn = false;
    numPendingOpenEvent = 8;
    isPendingEndEvent = true;
}

void RaceSaveData::AddPlayerProgress(int level) {
    if (CandidateSave* player = PlayerEntry(candicates)) player->progress += level;
}

int RaceSaveData::GetProgressPlayer() const {
    const CandidateSave* player = PlayerEntry(candicates);
    return player ? player->progress : 0;
}

int RaceSaveData::GetProgressCandicate(int id) const {
    const auto entry = std::ranges::find(candicates, id, &CandidateSave::id);
    return entry != candicates.end() ? entry->progress : 0;
}

int RaceSaveData::GetRankPlayer() const {
    const CandidateSave* player = PlayerEntry(candicates);
    return player ? player->rankFinished : 0;
}

int RaceSaveData::PlaceOfPlayer() const {
    const int place = GetRankPlayer();
    // A player still running has rank -1 and so takes the last place, 5 in a list of five.
    return place < 1 ? static_cast<int>(candicates.size()) : place;
}

bool RaceSaveData::IsHaveCandicateFinished() const {
    return std::ranges::any_of(candicates, [](const CandidateSave& entry) { return entry.progress == kFinish; });
}

bool RaceSaveData::IsAllCandicateFinished() const {
    // The player's entry is passed over, and a list without bots gives true.
    return std::ranges::all_of(candicates,
                               [](const CandidateSave& entry) { return !entry.isBot || entry.progress == kFinish; });
}

bool RaceSaveData::IsPlayerFinished() const {
    // AddPlayerProgress doesn't cap the sum, so 9 plus 2 gives 11 and still has to count as
    // finished.
    return std::ranges::any_of(candicates,
                               [](const CandidateSave& entry) { return !entry.isBot && entry.progress >= kFinish; });
}

void RaceSaveData::CheckPlayerFinished() {
    for (CandidateSave& entry : candicates) {
        if (!entry.isBot && entry.progress >= kFinish) entry.rankFinished = GetRankFinished();
    }
}

int RaceSaveData::GetRankFinished() const {
    // Runners at -1 don't raise this, so the first to finish gets 1; with places 1 and 2 taken,
    // the next is 3.
    int highest = 0;
    for (const CandidateSave& entry : candicates) highest = std::max(highest, entry.rankFinished);
    return highest + 1;
}

void RaceSaveData::ResetNewDate() {
    // A race that is running goes on: only the day's flags and the date change.
    isJoinRaceInDay = isCanShowRace = false;
    saveData = Time::Now();
}

}  // namespace Qelv
