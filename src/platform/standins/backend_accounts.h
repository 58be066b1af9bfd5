#pragma once

#include "platform/device/preference_store.h"
#include "platform/standins/game_backend.h"

namespace platform {

/// The players of the local game backend, one row each in a file of their own. A new file starts with a field of
/// made-up rivals, so that the boards are never empty.
class BackendAccounts {
public:
    struct Account {
        PlayerProfile profile;
        Statistics statistics;

        void Fields(engine::FieldTable& table) { RECORD_FIELDS(table, profile, statistics); }
    };

    static constexpr int kRivalCount = 120;

    explicit BackendAccounts(const std::string& path);

    /// The same credential always gives the same id.
    static std::string PlayerIdFor(const std::string& credential);

    const Account* Find(const std::string& playerId) const;
    void Store(const Account& account);
    /// Highest value first; players without the statistic are not on its board.
    std::vector<LeaderboardEntry> Board(const std::string& statistic, int startPosition, int maxCount) const;

private:
    void Put(const Account& account);
    void AddRivals();

    PreferenceStore m_File;
    std::map<std::string, Account> m_Accounts;
};

}  // namespace platform
