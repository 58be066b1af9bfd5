#pragma once

#include <future>
#include <memory>

#include "engine/base/log.h"
#include "engine/base/spare_threads.h"
#include "platform/standins/backend_accounts.h"

namespace platform {

class Platform;

/// A game backend that lives in backend.db in the data folder. Like the hosted one, it turns the player events
/// "update_statistic" and "update_statistics" into statistics. Its server key is `backendServerKey` of the settings.
/// Its development server is backend_dev.db.
/// Scripted as "backend": ok, fail, throttle (try again in 5 s), and "fail-board NAME".
class LocalGameBackend final : public IGameBackend, public IGameBackendServer {
public:
    explicit LocalGameBackend(Platform& platform);

    bool IsDevelopment() const override;
    void SetDevelopment(bool isDevelopment) override;

    void LoginWithDevice(const DeviceLogin& login, BackendAnswer<LoginResult> answer) override;
    void GetPlayerProfile(BackendAnswer<PlayerProfile> answer) override;
    void GetLeaderboard(const std::string& statistic, int startPosition, int maxCount,
                        BackendAnswer<std::vector<LeaderboardEntry>> answer) override;
    void WritePlayerEvent(const std::string& name, const std::string& jsonBody, BackendAnswer<> answer) override;
    void UpdateStatistics(const Statistics& statistics, BackendAnswer<> answer) override;
    void UpdateDisplayName(const std::string& name, BackendAnswer<> answer) override;
    void UpdateAvatarUrl(const std::string& url, BackendAnswer<> answer) override;

    void LoginWithCustomId(const std::string& serverKey, const std::string& customId,
                           BackendAnswer<LoginResult> answer) override;
    void SetDisplayName(const std::string& serverKey, const std::string& playerId, const std::string& name,
                        BackendAnswer<> answer) override;
    void SetStatistics(const std::string& serverKey, const std::string& playerId, const Statistics& statistics,
                       BackendAnswer<> answer) override;

private:
    using Account = BackendAccounts::Account;

    struct Scripted {
        bool fails = false;
        bool throttles = false;
        std::string failingBoard;
    };

    /// Does the work on a later frame. It returns the results as a tuple, or throws to refuse the call.
    template <class... Result, class Work>
    void Serve(BackendAnswer<Result...> answer, Work work);

    std::string AccountsFile() const;
    void StartReadingAccounts();
    BackendAccounts& Accounts();
    LoginResult Login(const std::string& credential, bool createAccount);
    Account Player(const std::string& playerId);
    std::tuple<> Edit(const std::string& playerId, const std::function<void(Account&)>& change);
    std::tuple<> Merge(const std::string& playerId, const Statistics& statistics);
    const std::string& LoggedInPlayer() const;
    void CheckServerKey(const std::string& key) const;

    Platform& m_Platform;
    Scripted m_Scripted;
    std::unique_ptr<BackendAccounts> m_Accounts;
    /// The file being read beside the game's frames, and what it will hold.
    std::string m_ReadingFile;
    struct Read {
        std::unique_ptr<BackendAccounts> accounts;
        std::vector<engine::Log::Held::Message> messages;
    };
    engine::Beside<Read> m_Reading;
    std::string m_PlayerId;
};

}  // namespace platform
