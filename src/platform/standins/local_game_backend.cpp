/*
 * Answers the backend calls of players and operators from account files in the data folder. Every
 * such call passes through Serve, which does the work on a later frame and turns a scripted fault
 * or an exception into a failed answer. Player calls act on the id stored by LoginWithDevice,
 * while operator calls name their player and show the server key. All changes to existing accounts
 * run through Edit. The accounts are read on a spare thread and taken over by Accounts() at first
 * use; switching servers drops them together with the login.
 */
#include "platform/standins/local_game_backend.h"

#include "platform/device/crypto.h"
#include "platform/device/data_folder.h"
#include "platform/device/preference_store.h"
#include "platform/device/settings.h"
#include "platform/platform.h"
#include "platform/script_registry.h"

namespace platform {
namespace {

constexpr const char* kDevelopmentKey = "Backend.IsDevelopment";

constexpr int kLargestPage = 100;
constexpr int kThrottleSeconds = 5;

// The member names are the JSON keys of the event body. One type covers both forms: a single
// stat_name with its value, or a map of stats.
struct StatisticEvent {
    std::string stat_name;
    int value = 0;
    Statistics stats;

    void Fields(engine::FieldTable& table) { RECORD_FIELDS(table, stat_name, value, stats); }
};

// Events with other names give no statistics, and their body is not even parsed. A body
// {"stat_name": "best_level", "value": 7} gives {best_level: 7}; if stats names the same
// statistic, the single value wins. Unreadable JSON throws, which refuses the call.
Statistics StatisticsIn(const std::string& event, const std::string& jsonBody) {
    if (event != "update_statistic" && event != "update_statistics") return {};
    auto body = engine::FromJson<StatisticEvent>(jsonBody);
    if (!body.stat_name.empty()) body.stats[body.stat_name] = body.value;
    return body.stats;
}

}  // namespace

LocalGameBackend::LocalGameBackend(Platform& platform) : m_Platform(platform) {
    ScriptRegistry& scripts = platform.Scripts();
    // Each choice is a whole Scripted with an empty failingBoard, not a change to a single flag.
    scripts.AddChoice("backend", m_Scripted,
                      {{"ok", {}}, {"fail", {.fails = true}}, {"throttle", {.throttles = true}}});
    scripts.AddWithValue("backend", "fail-board", [this](const std::string& name) { m_Scripted.failingBoard = name; });
    StartReadingAccounts();
}

template <class... Result, class Work>
void LocalGameBackend::Serve(BackendAnswer<Result...> answer, Work work) {
    m_Platform.Later([this, answer = std::move(answer), work = std::move(work)] {
        const auto refuse = [&](const BackendError& error) {
            if (answer.onFailed) answer.onFailed(error);
        };
        // Connection and script are checked when the answer falls due, not when the call was made.
        // Being unreachable comes before any scripted fault.
        if (!m_Platform.IsReachable()) return refuse({"The backend cannot be reached"});
        if (m_Scripted.fails) return refuse({"The backend is unavailable"});
        if (m_Scripted.throttles) return refuse({"Too many requests", kThrottleSeconds});

        // Only the work runs inside the try. An exception thrown by onSuccess therefore can't lead
        // to onFailed being called as well. For calls without results the tuple is empty and
        // std::apply passes no arguments.
        std::tuple<Result...> result;
        try {
            result = work();
        } catch (const std::exception& error) {
            return refuse({error.what()});
        }
        if (answer.onSuccess) std::apply(answer.onSuccess, result);
    });
}

void LocalGameBackend::LoginWithDevice(const DeviceLogin& login, BackendAnswer<LoginResult> answer) {
    Serve(std::move(answer), [this, login] {
        if (login.deviceId.empty()) throw std::runtime_error("The device id is missing");
        // The prefix keeps a device id and a custom id with the same text from hashing to the same
        // player.
        const LoginResult result = Login("device/" + login.deviceId, login.createAccount);
        // Reached only when Login didn't throw, so a refused login leaves the earlier player
        // logged in.
        m_PlayerId = result.playerId;
        return std::tuple(result);
    });
}

void LocalGameBackend::GetPlayerProfile(BackendAnswer<PlayerProfile> answer) {
    Serve(std::move(answer), [this] { return std::tuple(Player(LoggedInPlayer()).profile); });
}

void LocalGameBackend::GetLeaderboard(const std::string& statistic, int startPosition, int maxCount,
                                      BackendAnswer<std::vector<LeaderboardEntry>> answer) {
    Serve(std::move(answer), [=, this] {
        // Called only for its exception when nobody is logged in; the board itself doesn't depend
        // on the player.
        LoggedInPlayer();
        if (statistic == m_Scripted.failingBoard) throw std::runtime_error("The board is unavailable");
        // A request for 500 entries gets at most 100, and the caller isn't told of the cut.
        return std::tuple(Accounts().Board(statistic, startPosition, std::min(maxCount, kLargestPage)));
    });
}

void LocalGameBackend::WritePlayerEvent(const std::string& name, const std::string& jsonBody, BackendAnswer<> answer) {
    // An event without statistics still goes through Merge, so it needs a login and an existing
    // account, but changes no value.
    Serve(std::move(answer), [=, this] { return Merge(LoggedInPlayer(), StatisticsIn(name, jsonBody)); });
}

void LocalGameBackend::UpdateStatistics(const Statistics& statistics, BackendAnswer<> answer) {
    Serve(std::move(answer), [=, this] { return Merge(LoggedInPlayer(), statistics); });
}

void LocalGameBackend::UpdateDisplayName(const std::string& name, BackendAnswer<> answer) {
    Serve(std::move(answer),
          [=, this] { return Edit(LoggedInPlayer(), [&](Account& account) { account.profile.DisplayName = name; }); });
}

void LocalGameBackend::UpdateAvatarUrl(const std::string& url, BackendAnswer<> answer) {
    Serve(std::move(answer),
          [=, this] { return Edit(LoggedInPlayer(), [&](Account& account) { account.profile.AvatarUrl = url; }); });
}

void LocalGameBackend::LoginWithCustomId(const std::string& serverKey, const std::string& customId,
                                         BackendAnswer<LoginResult> answer) {
    Serve(std::move(answer), [=, this] {
        CheckServerKey(serverKey);
        // Doesn't touch m_PlayerId: an operator's login leaves the device's player as it was.
        return std::tuple(Login("custom/" + customId, true));
    });
}

void LocalGameBackend::SetDisplayName(const std::string& serverKey, const std::string& playerId,
                                      const std::string& name, BackendAnswer<> answer) {
    Serve(std::move(answer), [=, this] {
        CheckServerKey(serverKey);
        return Edit(playerId, [&](Account& account) { account.profile.DisplayName = name; });
    });
}

void LocalGameBackend::SetStatistics(const std::string& serverKey, const std::string& playerId,
                                     const Statistics& statistics, BackendAnswer<> answer) {
    Serve(std::move(answer), [=, this] {
        CheckServerKey(serverKey);
        return Merge(playerId, statistics);
    });
}

bool LocalGameBackend::IsDevelopment() const {
    return m_Platform.Prefs().GetInt(kDevelopmentKey) == 1;
}

void LocalGameBackend::SetDevelopment(bool isDevelopment) {
    // Stored first, because StartReadingAccounts picks the file by this setting. Calls already
    // waiting for their frame will run against the new server and, if they need a player, be
    // refused as not logged in.
    m_Platform.Prefs().SetInt(kDevelopmentKey, isDevelopment ? 1 : 0);
    m_Accounts.reset();
    m_PlayerId.clear();
    StartReadingAccounts();
}

std::string LocalGameBackend::AccountsFile() const {
    return m_Platform.Folder().File(IsDevelopment() ? "backend_dev.db" : "backend.db");
}

/// A hosted backend has its players at hand when the game first asks, so this one reads them beside the game's
/// frames rather than in the frame of the first answer.
void LocalGameBackend::StartReadingAccounts() {
    // Building a BackendAccounts can write rivals to its file, so two reads must not overlap.
    if (m_Reading.valid()) m_Reading.wait();
    m_ReadingFile = AccountsFile();
    // The task gets its own copy of the path and uses no member, so it shares no state with the
    // game's thread.
    m_Reading = engine::SpareThreads::Run([file = m_ReadingFile] {
        // Must exist before the accounts are built, so that warnings about skipped players are
        // collected here and written later by Accounts().
        engine::Log::Held held;
        Read read;
        try {
            read.accounts = std::make_unique<BackendAccounts>(file);
        } catch (const std::exception&) {
            // Read again when first asked, which refuses the call as before.
        }
        read.messages = held.Take();
        return read;
    });
}

BackendAccounts& LocalGameBackend::Accounts() {
    if (m_Accounts) return *m_Accounts;
    const std::string file = AccountsFile();
    if (m_Reading.valid()) {
        // A file that couldn't be read, or was read for the other server, is read again here.
        Read read = m_Reading.get();
        engine::Log::Held::WriteAll(read.messages);
        if (m_ReadingFile == file) m_Accounts = std::move(read.accounts);
    }
    // May throw inside Serve, which refuses that call; m_Accounts stays null, so the next call
    // tries again.
    if (!m_Accounts) m_Accounts = std::make_unique<BackendAccounts>(file);
    return *m_Accounts;
}

LoginResult LocalGameBackend::Login(const std::string& credential, bool createAccount) {
    const std::string playerId = BackendAccounts::PlayerIdFor(credential);
    const bool isNew = !Accounts().Find(playerId);
    if (isNew && !createAccount) throw std::runtime_error("There is no such account");
    // A new account has no name and no statistics, so it appears on no board until a value is
    // merged in.
    if (isNew) Accounts().Store({{.PlayerId = playerId, .Locations = {{"US"}}}});
    return {playerId, isNew};
}

LocalGameBackend::Account LocalGameBackend::Player(const std::string& playerId) {
    const Account* account = Accounts().Find(playerId);
    if (!account) throw std::runtime_error("There is no player " + playerId);
    return *account;
}

// Works on a copy, so a change that throws leaves the account as it was. The change must keep
// PlayerId, since Store files the account under it.
std::tuple<> LocalGameBackend::Edit(const std::string& playerId, const std::function<void(Account&)>& change) {
    Account account = Player(playerId);
    change(account);
    Accounts().Store(account);
    return {};
}

std::tuple<> LocalGameBackend::Merge(const std::string& playerId, const Statistics& statistics) {
    return Edit(playerId, [&](Account& account) {
        // Replaces values without comparing or adding: best_level 40 followed by 12 gives 12.
        // Statistics not named keep their values.
        for (const auto& [name, value] : statistics) account.statistics[name] = value;
    });
}

const std::string& LocalGameBackend::LoggedInPlayer() const {
    if (m_PlayerId.empty()) throw std::runtime_error("Not logged in");
    return m_PlayerId;
}

void LocalGameBackend::CheckServerKey(const std::string& key) const {
    // An empty key is refused before the comparison, as it would match settings that hold no key.
    if (key.empty() || !crypto::SecretsMatch(key, m_Platform.Settings().backendServerKey)) {
        throw std::runtime_error("The server key is not accepted");
    }
}

}  // namespace platform
