#include "platform/device/preference_store.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>

#include "engine/base/log.h"
#include "platform/device/startup_error.h"

namespace platform {
namespace {

/// Texts at least this long are copied for a commit into the memory of those that the last one wrote.
constexpr std::size_t kLongText = 16 * 1024;

struct DatabaseError : std::runtime_error {
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    /// The plain error code is what a file with other tables than ours gives.
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    /// In the player's words.
    std::string Reason() const {
        switch (code & 0xff) {
            case SQLITE_FULL:
                return "the disk is full";
            case SQLITE_READONLY:
            case SQLITE_PERM:
                return "the save file is read-only";
            case SQLITE_CANTOPEN:
                return "the save file cannot be opened";
            case SQLITE_BUSY:
            case SQLITE_LOCKED:
                return "another program is using the save file";
            case SQLITE_IOERR:
                return "the disk could not be written";
            default:
                return what();
        }
    }

    int code;
};

struct Release {
    void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Release>;

std::string TextAt(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

PreferenceStore::Value ValueAt(const Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int(row.get(), column);
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(row.get(), column));
        default:
            return TextAt(row, column);
    }
}

int Bind(const Statement& statement, int index, int value) {
    return sqlite3_bind_int(statement.get(), index, value);
}

int Bind(const Statement& statement, int index, float value) {
    return sqlite3_bind_double(statement.get(), index, value);
}

int Bind(const Statement& statement, int index, const std::string& value) {
    return sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

/// The connection. Closing it rolls back an open transaction.
///
/// A commit that waits for the disk costs a frame or two with the usual journal and about a millisecond with a
/// write-ahead log. The log is therefore used from the first write, and folded back in at the end: a game that was
/// closed in order leaves one plain file, which can be copied alone and read in a read-only folder. A file written
/// once, as the backup, keeps the usual journal.
class PreferenceStore::Database {
public:
    enum class Journal { LogWhileOpen, Usual };

    Database(const std::string& path, Durability durability, Journal journal = Journal::LogWhileOpen)
        : m_Durability(durability), m_Journal(journal) {
        sqlite3* connection = nullptr;
        const int code = sqlite3_open(path.c_str(), &connection);
        m_Connection.reset(connection);
        Check(code);
        sqlite3_busy_timeout(connection, 100);
        // Merely looking at a damaged file must not write its log into it.
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        Run(durability == Durability::OnDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    }

    ~Database() {
        if (!m_HasWritten || m_Journal == Journal::Usual) return;
        // If this fails the log stays, and the next start reads it.
        sqlite3_db_config(m_Connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        sqlite3_exec(m_Connection.get(), "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    }

    void Begin() {
        if (!m_HasWritten && m_Durability == Durability::OnDisk && m_Journal == Journal::LogWhileOpen) {
            Run("PRAGMA journal_mode = WAL");
        }
        m_HasWritten = true;
        Run("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS prefs(name TEXT PRIMARY KEY, value)");
    }

    void Run(const char* sql) { Check(sqlite3_exec(m_Connection.get(), sql, nullptr, nullptr, nullptr)); }

    std::map<std::string, Value> ReadAll() {
        const Statement verdict = Prepare("PRAGMA integrity_check(1)");
        if (!Step(verdict) || TextAt(verdict, 0) != "ok") throw DatabaseError(SQLITE_CORRUPT, "inconsistent");

        std::map<std::string, Value> entries;
        // A run that was killed in its very first flush leaves a file with no table.
        if (!Step(Prepare("SELECT 1 FROM sqlite_master"))) return entries;
        const Statement rows = Prepare("SELECT name, value FROM prefs WHERE value IS NOT NULL");
        while (Step(rows)) entries[TextAt(rows, 0)] = ValueAt(rows, 1);
        return entries;
    }

    void Put(const std::string& name, const Value& value) {
        const Statement statement = Prepare("INSERT OR REPLACE INTO prefs(name, value) VALUES(?, ?)");
        Check(Bind(statement, 1, name));
        Check(std::visit([&](const auto& held) { return Bind(statement, 2, held); }, value));
        Step(statement);
    }

    void Remove(const std::string& name) {
        const Statement statement = Prepare("DELETE FROM prefs WHERE name = ?");
        Check(Bind(statement, 1, name));
        Step(statement);
    }

private:
    void Check(int code) const {
        if (code != SQLITE_OK) throw DatabaseError(code, sqlite3_errmsg(m_Connection.get()));
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_Connection.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    bool Step(const Statement& statement) {
        const int code = sqlite3_step(statement.get());
        if (code != SQLITE_ROW && code != SQLITE_DONE) Check(code);
        return code == SQLITE_ROW;
    }

    std::unique_ptr<sqlite3, Release> m_Connection;
    Durability m_Durability;
    Journal m_Journal;
    bool m_HasWritten = false;
};

PreferenceStore::PreferenceStore(std::string path, Durability durability)
    : m_Path(std::move(path)), m_Durability(durability) {
    if (!Exists(m_Path)) return;
    // Such a file reads as a new store, but Exists only lets it through when a backup says there was a save. One that
    // a kill in its first flush left is emptied only as it opens, when its journal is rolled back: it never held one.
    std::error_code missing;
    const bool isCutToNothing = std::filesystem::file_size(m_Path, missing) == 0 && !missing;
    try {
        m_Database = std::make_unique<Database>(m_Path, m_Durability);
        m_Entries = m_Database->ReadAll();
        if (isCutToNothing) throw DatabaseError(SQLITE_CORRUPT, "the file is empty");
        m_IsLoadedCleanly = !m_Entries.empty();
    } catch (const DatabaseError& error) {
        m_Database.reset();
        m_Entries.clear();
        if (!error.MeansDamage()) {
            throw StartupError(fmt::format("Cannot read the saved game {}: {}.", m_Path, error.what()));
        }
        if (RestoreBackup()) {
            engine::Log::Error(fmt::format("The saved game is damaged ({}); kept as {}, and put back from {}",
                                           error.what(), m_DamagedCopy, BackupPath(m_Path)));
            return;
        }
        SetDamagedFileAside();
        engine::Log::Error(fmt::format("The saved game is damaged ({}); kept as {}", error.what(), m_DamagedCopy));
    }
}

PreferenceStore::~PreferenceStore() {
    AwaitBackground();
    TakeInBackup();
}

bool PreferenceStore::Exists(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return error != std::errc::no_such_file_or_directory;
    if (size > 0) return true;
    const auto backupSize = std::filesystem::file_size(BackupPath(path), error);
    return !error && backupSize > 0;
}

void PreferenceStore::SetDamagedFileAside() {
    try {
        m_DamagedCopy = MoveAside(m_Path);
    } catch (const std::exception& error) {
        throw StartupError(fmt::format("The saved game is damaged: {}.", error.what()));
    }
    MoveJournalsAside();
}

void PreferenceStore::MoveJournalsAside() {
    // A journal belongs to its file, and may be what a repair needs.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::rename((m_Path + suffix).c_str(), (m_DamagedCopy + suffix).c_str());
    }
}

bool PreferenceStore::RestoreBackup() {
    const std::string backup = BackupPath(m_Path);
    std::error_code missing;
    const auto size = std::filesystem::file_size(backup, missing);
    if (missing || size == 0) return false;
    try {
        Database(backup, Durability::Cached, Database::Journal::Usual).ReadAll();
    } catch (const DatabaseError& error) {
        engine::Log::Error(fmt::format("The backup {} is damaged too ({})", backup, error.what()));
        return false;
    }
    try {
        const std::string copy = ReadFile(backup).value();
        // The damaged file stays in its place until the copy replaces it in one step: a kill in between finds it
        // damaged again at the next start.
        m_DamagedCopy = CopyAside(m_Path);
        MoveJournalsAside();
        WriteFile(m_Path, copy, m_Durability);
        m_Database = std::make_unique<Database>(m_Path, m_Durability);
        m_Entries = m_Database->ReadAll();
    } catch (const DatabaseError& error) {
        throw StartupError(
            fmt::format("Cannot read the saved game {} put back from {}: {}.", m_Path, backup, error.what()));
    } catch (const std::exception& error) {
        throw StartupError(
            fmt::format("The saved game is damaged and cannot be put back from {}: {}.", backup, error.what()));
    }
    m_IsRestored = true;
    return true;
}

void PreferenceStore::KeepBackup() {
    if (auto writer = BackupWriter()) m_BackingUp = engine::SpareThreads::Run(std::move(writer));
}

std::function<std::string()> PreferenceStore::BackupWriter() {
    if (!m_IsLoadedCleanly) return {};
    m_IsLoadedCleanly = false;
    return [path = BackupPath(m_Path), entries = m_Entries, durability = m_Durability] {
        return WriteBackup(path, entries, durability);
    };
}

std::string PreferenceStore::WriteBackup(const std::string& path, const std::map<std::string, Value>& entries,
                                         Durability durability) {
    const std::string draft = path + ".new";
    // Whatever a kill left of an earlier draft, its journal with it, would only be in the way.
    std::remove((draft + "-journal").c_str());
    std::remove(draft.c_str());
    try {
        {
            Database database(draft, durability, Database::Journal::Usual);
            database.Begin();
            for (const auto& [name, value] : entries) database.Put(name, value);
            database.Run("COMMIT");
            if (database.ReadAll() != entries) throw DatabaseError(SQLITE_CORRUPT, "it reads back otherwise");
        }
        if (std::rename(draft.c_str(), path.c_str()) != 0) throw DatabaseError(SQLITE_IOERR, "cannot be renamed");
        return {};
    } catch (const std::exception& error) {
        std::remove(draft.c_str());
        return fmt::format("Could not back up the saved game to {}: {}", path, error.what());
    }
}

void PreferenceStore::TakeInBackup() {
    if (!m_BackingUp.valid()) return;
    if (const std::string error = m_BackingUp.get(); !error.empty()) engine::Log::Error(error);
}

template <class T>
T PreferenceStore::Get(const std::string& name, const T& defaultValue) const {
    const auto found = m_Entries.find(name);
    const T* value = found == m_Entries.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

int PreferenceStore::GetInt(const std::string& name, int defaultValue) const {
    return Get(name, defaultValue);
}

float PreferenceStore::GetFloat(const std::string& name, float defaultValue) const {
    return Get(name, defaultValue);
}

std::string PreferenceStore::GetString(const std::string& name, const std::string& defaultValue) const {
    return Get(name, defaultValue);
}

void PreferenceStore::Set(const std::string& name, Value value) {
    const auto found = m_Entries.find(name);
    if (m_IsSealed || (found != m_Entries.end() && found->second == value)) return;
    m_Entries.insert_or_assign(name, std::move(value));
    m_Changed.insert(name);
}

const std::string* PreferenceStore::FindString(const std::string& name) const {
    const auto found = m_Entries.find(name);
    return found == m_Entries.end() ? nullptr : std::get_if<std::string>(&found->second);
}

std::string PreferenceStore::ExchangeString(const std::string& name, std::string value) {
    if (m_IsSealed) return {};
    const auto found = m_Entries.find(name);
    if (found == m_Entries.end()) {
        m_Entries.emplace(name, std::move(value));
    } else {
        std::string* held = std::get_if<std::string>(&found->second);
        if (held && *held == value) return {};
        std::string replaced = held ? std::move(*held) : std::string();
        found->second = std::move(value);
        value = std::move(replaced);
    }
    m_Changed.insert(name);
    return value;
}

void PreferenceStore::DeleteKey(const std::string& name) {
    if (!m_IsSealed && m_Entries.erase(name) > 0) m_Changed.insert(name);
}

void PreferenceStore::DeleteAll() {
    if (m_IsSealed) return;
    m_Entries.clear();
    m_RewriteAll = true;
}

bool PreferenceStore::Flush() {
    if (m_Holding > 0) return true;
    AwaitBackground();
    if (m_Changed.empty() && !m_RewriteAll) return m_FailureReason.empty();
    return Settle(Commit(TakeBatch()));
}

void PreferenceStore::FlushInBackground() {
    if (m_Holding > 0) return;
    // Without waiting for the disk, a commit takes no longer than handing it over would.
    if (!IsOnDisk()) {
        Flush();
        return;
    }
    AwaitBackground();
    if (m_Changed.empty() && !m_RewriteAll) return;
    m_Background = std::async(std::launch::async, [this, batch = TakeBatch()]() mutable {
        Outcome outcome = Commit(batch);
        for (auto& [name, value] : batch.rows) {
            std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
            if (text && text->size() >= kLongText) outcome.spent.push_back(std::move(*text));
        }
        return outcome;
    });
}

void PreferenceStore::Update() {
    if (m_BackingUp.ready()) TakeInBackup();
    if (m_Background.valid() && m_Background.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Settle(m_Background.get());
    }
}

void PreferenceStore::AwaitBackground() {
    if (m_Background.valid()) Settle(m_Background.get());
}

PreferenceStore::Batch PreferenceStore::TakeBatch() {
    Batch batch{.rewriteAll = m_RewriteAll, .isDiskFull = m_IsDiskFull};
    for (const auto& name : m_Changed) {
        if (!HasKey(name)) batch.rows.emplace_back(name, std::nullopt);
    }
    for (const auto& [name, value] : m_Entries) {
        if (m_RewriteAll || m_Changed.contains(name)) batch.rows.emplace_back(name, CopyForBatch(value));
    }
    m_Changed.clear();
    m_RewriteAll = false;
    return batch;
}

PreferenceStore::Outcome PreferenceStore::Commit(const Batch& batch) {
    try {
        if (batch.isDiskFull) throw DatabaseError(SQLITE_FULL, "database or disk is full");
        if (!m_Database) m_Database = std::make_unique<Database>(m_Path, m_Durability);
        m_Database->Begin();
        if (batch.rewriteAll) m_Database->Run("DELETE FROM prefs");
        for (const auto& [name, value] : batch.rows) {
            value ? m_Database->Put(name, *value) : m_Database->Remove(name);
        }
        m_Database->Run("COMMIT");
        return {};
    } catch (const DatabaseError& error) {
        // The file may be writable again, or gone, by the next try: that one starts from a new connection.
        m_Database.reset();
        return {.error = error.what(), .reason = error.Reason()};
    }
}

PreferenceStore::Value PreferenceStore::CopyForBatch(const Value& value) {
    const std::string* text = std::get_if<std::string>(&value);
    if (!text || text->size() < kLongText || m_SpareTexts.empty()) return value;
    // The smallest that holds it, or else the largest.
    const auto isBetter = [&](const std::string& spare, const std::string& chosen) {
        const bool holds = spare.capacity() >= text->size(), chosenHolds = chosen.capacity() >= text->size();
        if (holds != chosenHolds) return holds;
        return holds ? spare.capacity() < chosen.capacity() : spare.capacity() > chosen.capacity();
    };
    auto chosen = m_SpareTexts.begin();
    for (auto spare = m_SpareTexts.begin(); spare != m_SpareTexts.end(); ++spare) {
        if (isBetter(*spare, *chosen)) chosen = spare;
    }
    std::string copy = std::move(*chosen);
    m_SpareTexts.erase(chosen);
    copy.assign(*text);
    return copy;
}

bool PreferenceStore::Settle(Outcome outcome) {
    if (!outcome.spent.empty()) m_SpareTexts = std::move(outcome.spent);
    if (outcome.error.empty()) {
        m_FailureReason.clear();
        ++m_CommitCount;
        return true;
    }
    engine::Log::Error(fmt::format("Could not save to {}: {}", m_Path, outcome.error));
    m_FailureReason = outcome.reason;
    // What that commit held is only in memory now.
    m_RewriteAll = true;
    return false;
}

}  // namespace platform
