/*
 * Keeps the players in a map that answers every lookup and board, with the file as its stored
 * copy. The constructor loads the rows, and Put is the one place that changes an account
 * afterwards, writing map and file together. Store adds the flush that makes a change last. Boards
 * are not stored but ranked anew from the map on each request.
 */
#include "platform/standins/backend_accounts.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/log.h"
#include "platform/device/crypto.h"

namespace platform {
namespace {

using Account = BackendAccounts::Account;

// Makes the same rival for the same number each time, since all of it derives from the number and
// its hash. The 12 first and 10 second words give 120 different names, just enough for
// kRivalCount: number 14 takes words 14 % 12 = 2 and 14 / 12 = 1, "LuckyMaple".
Account Rival(int number) {
    static constexpr const char* kFirst[] = {"Sunny", "Tidy",  "Lucky", "Swift", "Cosy",  "Merry",
                                             "Minty", "Brave", "Jolly", "Nifty", "Peppy", "Dandy"};
    static constexpr const char* kSecond[] = {"Otter", "Maple", "Panda", "Robin", "Mango",
                                              "Fox",   "Bean",  "Poppy", "Koala", "Wren"};
    static constexpr const char* kCountries[] = {"US", "GB", "DE", "FR", "BR", "JP", "VN", "IN", "ES", "CA", "IT"};

    const std::string credential = fmt::format("rival/{}", number);
    const std::string noise = crypto::Md5(credential);
    // Bytes 0 to 7 of the hash already form the player id, so the rolls use bytes from 8 on. The
    // cast keeps a byte above 127 from giving a negative index.
    const auto roll = [&](int which, int sides) { return static_cast<unsigned char>(noise.at(which)) % sides; };
    // A product of two rolls gives many beginners and few veterans.
    const int level = 3 + roll(8, 32) * roll(9, 20) + roll(10, 10);
    // The streak lies between 1 and the smaller of level and 60, so it never exceeds the level.
    return {{.PlayerId = BackendAccounts::PlayerIdFor(credential),
             .DisplayName = std::string(kFirst[number % std::size(kFirst)]) +
                            kSecond[number / std::size(kFirst) % std::size(kSecond)],
             .AvatarUrl = std::to_string(roll(11, 8)),
             .Locations = {{kCountries[roll(12, std::size(kCountries))]}}},
            {{"best_level", level}, {"win_streak", 1 + roll(13, std::min(level, 60))}}};
}

}  // namespace

BackendAccounts::BackendAccounts(const std::string& path) : m_File(path, Durability::Cached) {
    for (const auto& [playerId, row] : m_File.Entries()) {
        try {
            m_Accounts[playerId] = engine::FromJson<Account>(m_File.GetString(playerId));
        } catch (const engine::JsonError&) {
            engine::Log::Warning("The local backend skips the unreadable player " + playerId);
        }
    }
    // Also true when the file has rows but none of them could be read.
    if (m_Accounts.empty()) AddRivals();
}

std::string BackendAccounts::PlayerIdFor(const std::string& credential) {
    return crypto::ToHex(crypto::Md5(credential).substr(0, 8));
}

const Account* BackendAccounts::Find(const std::string& playerId) const {
    const auto found = m_Accounts.find(playerId);
    return found == m_Accounts.end() ? nullptr : &found->second;
}

void BackendAccounts::Store(const Account& account) {
    Put(account);
    if (!m_File.Flush()) throw std::runtime_error("The backend cannot write its data");
}

void BackendAccounts::Put(const Account& account) {
    m_Accounts[account.profile.PlayerId] = account;
    m_File.SetString(account.profile.PlayerId, engine::ToJson(account));
}

void BackendAccounts::AddRivals() {
    // Put without Store, so that 120 rivals cost one flush instead of 120.
    for (int number = 0; number < kRivalCount; ++number) Put(Rival(number));
    m_File.Flush();
}

std::vector<LeaderboardEntry> BackendAccounts::Board(const std::string& statistic, int startPosition,
                                                     int maxCount) const {
    std::vector<std::pair<int, const PlayerProfile*>> ranking;
    for (const auto& [playerId, account] : m_Accounts) {
        const auto value = account.statistics.find(statistic);
        if (value != account.statistics.end()) ranking.emplace_back(value->second, &account.profile);
    }
    // Equal values keep the map's order, by player id, so successive pages agree on who stands
    // where.
    std::ranges::stable_sort(ranking, [](const auto& a, const auto& b) { return a.first > b.first; });

    std::vector<LeaderboardEntry> page;
    // A start past the end or a maxCount of 0 or less gives an empty page. With 120 ranked
    // players, start 100 and maxCount 100 give positions 100 to 119.
    for (int position = std::max(startPosition, 0); position < std::ssize(ranking) && std::ssize(page) < maxCount;
         ++position) {
        const auto& [value, profile] = ranking[position];
        page.push_back({profile->PlayerId, profile->DisplayName, value, position, *profile});
    }
    return page;
}

}  // namespace platform
