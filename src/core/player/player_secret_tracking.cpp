// The per-level counters of the player's record.

#include "core/events/event_controller.h"
#include "core/player/player_secret.h"
#include "core/state/game.h"

namespace Qelv {
namespace {

using Entries = std::map<std::string, LevelTrackingData>;

constexpr int kNotDaily = -1;

// Balloon, Stuff and GoodSort keep their own kind even in daily mode, which is asked about only
// for the other modes.
GameType KindOfCurrentMode() {
    switch (Shared::Game().gameMode) {
        case GameMode::Balloon:
            return GameType::Balloon;
        case GameMode::Stuff:
            return GameType::Stuff;
        case GameMode::GoodSort:
            return GameType::GoodSort;
        default:
            // A tile-match level played as the calendar's challenge is tracked as a daily one.
            return Shared::Game().IsInDailyMode() ? GameType::Daily : GameType::TripleTile;
    }
}

/// How the text of every key that can equal this one begins. It spares a long save the reading of all its keys.
std::string CommonStart(const LevelKey& key) {
    // The cut depends on the order in which ToString writes the fields: whatever follows the
    // marker may differ between keys that are equal. If the marker is missing, find gives npos and
    // the whole text is kept.
    const std::string text = key.ToString();
    return text.substr(0, text.find(key.gameType == GameType::Daily ? "\"level\"" : "\"daily_levelId\""));
}

// The map is sorted by text, so the keys that share the start lie side by side and the loop can
// stop at the first one without it. Sharing it is not enough, so they are parsed and compared
// until one is equal. The returned reference stays valid when other entries are added later.
Entries::value_type& FindOrAdd(Entries& entries, const LevelKey& key) {
    const std::string start = CommonStart(key);
    for (auto entry = entries.lower_bound(start); entry != entries.end() && entry->first.starts_with(start); ++entry) {
        if (FromJson<LevelKey>(entry->first).Equals(key)) return *entry;
    }
    return *entries.try_emplace(key.ToString()).first;
}

std::string Describe(const Entries::value_type& entry) {
    return fmt::format("{}->{{\"playTime\":{}}}", entry.first, entry.second.playTime);
}

void NoteChange(const Entries::value_type& entry) {
    Log::Warning("AddLevelTracking " + Describe(entry));
    RaiseEvent(EventList::SAVE_DATA);
}

}  // namespace

// In Balloon mode with levelTracking at 12, the key is made of Balloon, 12, -1 and -1.
void PlayerSecret::AddLevelTrackingDataAuto(HelperType helper, AddType addType) {
    AddLevelTrackingData(KindOfCurrentMode(), helper, levelTracking, kNotDaily, kNotDaily, addType);
}

LevelTrackingData& PlayerSecret::GetLevelTrackingDataAuto(bool isDebug) {
    const GameType kind = KindOfCurrentMode();
    if (isDebug) Log::Info(fmt::format("GetLevelTrackingData:Level {}-{}", levelTracking, EnumName(kind)));
    return GetLevelTrackingData(kind, levelTracking, kNotDaily, kNotDaily);
}

void PlayerSecret::AddLevelTrackingData(GameType levelType, HelperType helper, int levelNumber, int dailyID,
                                        int dailyMonth, AddType addType) {
    auto& entry = FindOrAdd(OrCreate(LevelTrackingDatas), {levelType, levelNumber, dailyID, dailyMonth});
    // Marks the text stored in the map and not one built from the arguments, since an equal key
    // may be stored under a different text.
    m_TrackingChanges.Mark(entry.first);
    entry.second.AddData(helper, addType);
    // Comes after AddData, so that the log and the handlers of SAVE_DATA meet the new count.
    NoteChange(entry);
}

LevelTrackingData& PlayerSecret::GetLevelTrackingData(GameType levelType, int levelNumber, int dailyID,
                                                      int dailyMonth) {
    auto& entry = FindOrAdd(OrCreate(LevelTrackingDatas), {levelType, levelNumber, dailyID, dailyMonth});
    // Marked although nothing has changed yet, because the caller gets a reference that it can
    // write through. No SAVE_DATA is raised here.
    m_TrackingChanges.Mark(entry.first);
    Log::Info("GetLevelTracking " + Describe(entry));
    return entry.second;
}

void PlayerSecret::AddLevelTrackingPlayTime(GameType levelType, int levelNumber, int dailyID, int dailyMonth) {
    auto& entry = FindOrAdd(OrCreate(LevelTrackingDatas), {levelType, levelNumber, dailyID, dailyMonth});
    m_TrackingChanges.Mark(entry.first);
    entry.second.AddPlayTime();
    NoteChange(entry);
}

}  // namespace Qelv
