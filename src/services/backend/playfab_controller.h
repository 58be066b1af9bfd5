#pragma once

#include "core/base_behaviour.h"
#include "core/player/playfab_save_data.h"
#include "platform/standins/game_backend.h"

namespace Qelv {

struct UserInfo {
    std::string fb_id;
    std::string name;
};

/// The weekly board's side of the player's profile, which the client keeps in step when a profile arrives.
class IBackendProfileOwner {
public:
    virtual ~IBackendProfileOwner() = default;
    /// The name the player chose on the board, or empty.
    virtual std::string PlayerName() const = 0;
    virtual void UpdateUsername(const std::string& userName) = 0;
    virtual void LoadCurrentUserData() = 0;
};

/// The client of the game backend. It logs the device in, sends the player's two statistics, and reads the two online
/// boards, which it caches in the player record and reads again at most once in each quarter of the day. Its state
/// belongs to the run, so anybody may call it without holding the controller.
class PlayfabController : public BaseController<PlayfabController>, public IEventStart {
public:
    static constexpr int TIME_REFESH_DATA = 6;
    static constexpr const char* STATISTIC_BEST_LEVEL = "best_level";
    static constexpr const char* STATISTIC_WIN_STREAK = "win_streak";
    static constexpr std::array LeaderboardList = {STATISTIC_BEST_LEVEL, STATISTIC_WIN_STREAK};

    bool IsActive() const override { return true; }
    void BehaviourStart() override;
    /// Forgets the cache and the login, and starts again.
    void ReloadNewData();

    static bool IsLoggedIn();
    static bool IsLeaderboardsLoaded();
    /// Null until a profile has been read or taken from the cache.
    static platform::PlayerProfile* PlayerPlayfabData();
    /// A copy; empty for a board that is not held.
    static std::vector<platform::LeaderboardEntry> GetLeaderboard(const std::string& board);
    static bool IsNeedLoadData();

    /// These three do nothing unless the online boards are on and the player is logged in.
    static void SetPlayerGameStatistic();
    static void SetPlayerName(const std::string& playerName);
    static void SetPlayerAvatar(const std::string& avatar);

    static void Login(std::function<void(const platform::LoginResult&)> onSuccess = {},
                      std::function<void(const platform::BackendError&)> onFailed = {});
    static void GetPlayerData();
    static void UpdateStatistic(const std::string& stat, int value);
    static void UpdateStatistics(const platform::Statistics& values);
    /// The boards held are replaced only when the first page of each has arrived. A newer load cancels an older one.
    static void LoadLeaderboards(Action onSuccess = {}, Action onFailed = {});

private:
    Routine CheckLoop();
    static void TryToLoad();
    static void Synchronise();
};

}  // namespace Qelv
