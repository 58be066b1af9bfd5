#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/standins/backend_records.h"

namespace platform {

struct BackendError {
    std::string report;
    /// 0 when the backend names no time.
    int retryAfterSeconds = 0;
};

/// Where the answer to a backend call goes. Exactly one of the two is called, on a later frame; either may be empty.
template <class... Result>
struct BackendAnswer {
    std::function<void(const Result&...)> onSuccess;
    std::function<void(const BackendError&)> onFailed;
};

struct DeviceLogin {
    std::string deviceId;
    std::string deviceModel;
    std::string operatingSystem;
    bool createAccount = false;
};

struct LoginResult {
    std::string playerId;
    bool isNewAccount = false;
};

using Statistics = std::map<std::string, int>;

/// The hosted game backend as a player's device sees it. Every call but the login needs a login first.
class IGameBackend {
public:
    virtual ~IGameBackend() = default;

    /// Which of the two servers is used; the choice is stored. Each has its own players, so a switch logs out.
    virtual bool IsDevelopment() const = 0;
    virtual void SetDevelopment(bool isDevelopment) = 0;

    virtual void LoginWithDevice(const DeviceLogin& login, BackendAnswer<LoginResult> answer) = 0;
    virtual void GetPlayerProfile(BackendAnswer<PlayerProfile> answer) = 0;
    virtual void GetLeaderboard(const std::string& statistic, int startPosition, int maxCount,
                                BackendAnswer<std::vector<LeaderboardEntry>> answer) = 0;
    virtual void WritePlayerEvent(const std::string& name, const std::string& jsonBody, BackendAnswer<> answer) = 0;
    virtual void UpdateStatistics(const Statistics& statistics, BackendAnswer<> answer) = 0;
    virtual void UpdateDisplayName(const std::string& name, BackendAnswer<> answer) = 0;
    virtual void UpdateAvatarUrl(const std::string& url, BackendAnswer<> answer) = 0;
};

/// The backend's calls for operators, which act on any player and need the server key. The game makes none of them.
class IGameBackendServer {
public:
    virtual ~IGameBackendServer() = default;

    /// Creates the account when there is none.
    virtual void LoginWithCustomId(const std::string& serverKey, const std::string& customId,
                                   BackendAnswer<LoginResult> answer) = 0;
    virtual void SetDisplayName(const std::string& serverKey, const std::string& playerId, const std::string& name,
                                BackendAnswer<> answer) = 0;
    virtual void SetStatistics(const std::string& serverKey, const std::string& playerId, const Statistics& statistics,
                               BackendAnswer<> answer) = 0;
};

}  // namespace platform
