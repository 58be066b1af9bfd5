/*
 * Keeps a device login, the player's profile and the online boards in step with the game backend.
 * A login leads to Synchronise, which asks for the profile, sends the statistics and loads the
 * boards, and CheckLoop tries again while data is due. The state in Client() lasts for the run,
 * whereas Cache() lies in the player record; once data arrives, both point to the same objects.
 * Answers come through callbacks, so nothing may count on data right after a request.
 */
#include "services/backend/playfab_controller.h"

#include "core/core.h"
#include "core/utils/string_helper.h"
#include "platform/device/device_info.h"
#include "platform/device/guid_source.h"
#include "platform/platform.h"
#include "services/backend/leaderboard_load.h"

namespace Qelv {

namespace {

using platform::BackendError;
using platform::LeaderboardEntry;
using platform::Platform;

constexpr float kCheckSeconds = 10;

struct ClientState {
    std::shared_ptr<platform::PlayerProfile> profile;
    std::shared_ptr<Leaderboards> boards;
    // Owned here so that putting a new load in its place, or resetting the state, drops the
    // answers still due to the old one.
    std::unique_ptr<LeaderboardLoad> load;
    bool isLoggedIn = false;
    // Set by a load that succeeded in this run or by a cache that is still current. Boards merely
    // shown from the cache at the start leave it false.
    bool isLeaderboardsLoaded = false;
};

struct StatisticEvent {
    std::string stat_name;
    int value = 0;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, stat_name, value); }
};

ClientState& Client() {
    return RunLocal<ClientState>();
}

platform::IGameBackend& Backend() {
    return Platform::Current().Backend();
}

// Creates the record on first use, so callers need no null check.
PlayfabSaveData& Cache() {
    auto& cache = Shared::PlayerData().playfabSaveData;
    if (!cache) cache = std::make_shared<PlayfabSaveData>();
    return *cache;
}

// A login alone isn't enough: the game's setting for the boards must be on too.
bool IsOnline() {
    return Shared::Game().isHaveLeaderboardV3 && Client().isLoggedIn;
}

void LogFailure(const BackendError& error) {
    Log::Error(error.report);
}

void WriteEvent(const std::string& name, const std::string& body) {
    Backend().WritePlayerEvent(name, body, {[=] { Log::Info(fmt::format("Sent {} {}", name, body)); }, LogFailure});
}

void TakeAsFresh(std::shared_ptr<Leaderboards> boards) {
    // Both point to one set of lists, so pages that arrive later reach the cache as well as the
    // client.
    Client().boards = Cache().LeaderboardData = std::move(boards);
    Cache().lastUpdateTime = Time::Now();
    RaiseEvent(EventList::SAVE_DATA);
    Client().isLeaderboardsLoaded = true;
}

/// Lets a tester see a full board without a thousand real players.
void PadWithCopies(std::vector<LeaderboardEntry>& entries) {
    // Fixed before the loop, so that the growing list doesn't widen the draw to its own copies: 5
    // entries give 4, and a single one gives 1.
    const int sources = std::max(static_cast<int>(entries.size()) - 1, 1);
    while (!entries.empty() && entries.size() < LeaderboardLoad::kMostEntries) {
        LeaderboardEntry copy = entries.at(Random::Range(0, sources));
        copy.DisplayName = "FakeData " + Platform::Current().Guids().Next().substr(0, 5);
        copy.PlayerId = "123";
        entries.push_back(std::move(copy));
    }
}

}  // namespace

void PlayfabController::BehaviourStart() {
    const PlayfabSaveData& cache = Cache();
    if (cache.PlayerPlayfabData) Client().profile = cache.PlayerPlayfabData;
    if (cache.LeaderboardData) Client().boards = cache.LeaderboardData;
    if (Game().isHaveLeaderboardV3) Login();
    StartRoutine(CheckLoop());
}

void PlayfabController::ReloadNewData() {
    PlayerData().playfabSaveData = std::make_shared<PlayfabSaveData>();
    RaiseEvent(EventList::SAVE_DATA);
    // The profile is kept, so a pointer handed out by PlayerPlayfabData stays valid across the
    // reset. The rest, a running load included, is dropped.
    Client() = {.profile = Client().profile};
    BehaviourStart();
}

bool PlayfabController::IsLoggedIn() {
    return Client().isLoggedIn;
}

bool PlayfabController::IsLeaderboardsLoaded() {
    return Client().isLeaderboardsLoaded;
}

platform::PlayerProfile* PlayfabController::PlayerPlayfabData() {
    return Client().profile.get();
}

std::vector<LeaderboardEntry> PlayfabController::GetLeaderboard(const std::string& board) {
    const auto& boards = Client().boards;
    if (!boards || !boards->contains(board)) return {};
    std::vector<LeaderboardEntry> entries = boards->at(board);
    // Pads the copy, so the fake entries don't get into the cache.
    if (Game().isLeaderboardV3CheatUser) PadWithCopies(entries);
    return entries;
}

bool PlayfabController::IsNeedLoadData() {
    const PlayfabSaveData& cache = Cache();
    if (!cache.PlayerPlayfabData || !cache.LeaderboardData) return true;
    const DateTime now = Time::Now();
    // Integer division numbers the quarters of a day from 0 to 3. A load at 05:50 and a check at
    // 06:10 give 0 and 1, so data is due; 06:10 and 11:50 both give 1.
    return now.Date() != cache.lastUpdateTime.Date() ||
           now.Hour() / TIME_REFESH_DATA != cache.lastUpdateTime.Hour() / TIME_REFESH_DATA;
}

void PlayfabController::SetPlayerGameStatistic() {
    if (!IsOnline()) return;
    UpdateStatistic(STATISTIC_BEST_LEVEL, PlayerData().levelStuff);
    UpdateStatistic(STATISTIC_WIN_STREAK, PlayerData().WinStreak());
}

void PlayfabController::SetPlayerName(const std::string& playerName) {
    if (IsOnline()) Backend().UpdateDisplayName(playerName, {});
}

void PlayfabController::SetPlayerAvatar(const std::string& avatar) {
    if (IsOnline()) Backend().UpdateAvatarUrl(avatar, {});
}

void PlayfabController::Login(std::function<void(const platform::LoginResult&)> onSuccess,
                              std::function<void(const BackendError&)> onFailed) {
    const auto loggedIn = [onSuccess](const platform::LoginResult& result) {
        Log::Info("Login completed.");
        // Has to come before Synchronise, whose statistics are sent only when the client counts as
        // logged in.
        Client().isLoggedIn = true;
        Invoke(onSuccess, result);
        Synchronise();
    };
    const auto failed = [onFailed](const BackendError& error) {
        Log::Error("Login failed.");
        LogFailure(error);
        Invoke(onFailed, error);
    };
    platform::DeviceInfo& device = Platform::Current().Device();
    Backend().LoginWithDevice({device.UniqueId(), device.Model(), device.OperatingSystem(), true}, {loggedIn, failed});
}

void PlayfabController::GetPlayerData() {
    const auto onProfile = [](const platform::PlayerProfile& profile) {
        Client().profile = Cache().PlayerPlayfabData = std::make_shared<platform::PlayerProfile>(profile);
        auto* owner = Pool::Find<IBackendProfileOwner>();
        // Without an owner the name is empty, which also keeps the branch below from using the
        // null owner.
        const std::string name = owner ? owner->PlayerName() : std::string();
        if (!StringHelper::IsBlank(name) && name != Client().profile->DisplayName) {
            Client().profile->DisplayName = name;
            owner->UpdateUsername(name);
        }
        Log::Error(ToJson(*Client().profile));
        if (owner) owner->LoadCurrentUserData();
    };
    Backend().GetPlayerProfile({onProfile, LogFailure});
}

void PlayfabController::UpdateStatistic(const std::string& stat, int value) {
    WriteEvent("update_statistic", ToJson(StatisticEvent{stat, value}));
}

void PlayfabController::UpdateStatistics(const platform::Statistics& values) {
    WriteEvent("update_statistics", ToJson(std::map<std::string, platform::Statistics>{{"stats", values}}));
}

void PlayfabController::LoadLeaderboards(Action onSuccess, Action onFailed) {
    if (!IsNeedLoadData()) {
        // The cache is current, so it counts as this run's load and no request is sent.
        TakeAsFresh(Cache().LeaderboardData);
        Invoke(onSuccess);
        return Log::Error("<color=green>PlayFab loadLeaderboard </color>: SKIP");
    }
    Log::Error("<color=green>PlayFab loadLeaderboard </color>: Processing...");
    const auto onLoaded = [onSuccess](std::shared_ptr<Leaderboards> boards) {
        TakeAsFresh(std::move(boards));
        Invoke(onSuccess);
    };
    Client().load = std::make_unique<LeaderboardLoad>(LeaderboardList, onLoaded, std::move(onFailed));
}

Routine PlayfabController::CheckLoop() {
    while (true) {
        co_await Seconds(kCheckSeconds);
        if (IsNeedLoadData()) {
            Log::Error("<color=green>Playfab LOADING DATAs</color>");
            TryToLoad();
        } else {
            Log::Error("<color=green>Playfab Skip LOADING DATAs</color>");
        }
    }
}

// Picks up at the step that is missing. Login synchronises by itself when it succeeds, hence the
// return; once boards have loaded in this run, nothing is done.
void PlayfabController::TryToLoad() {
    if (!IsLoggedIn()) return Login();
    if (!IsLeaderboardsLoaded()) Synchronise();
}

void PlayfabController::Synchronise() {
    GetPlayerData();
    SetPlayerGameStatistic();
    LoadLeaderboards();
}

}  // namespace Qelv
