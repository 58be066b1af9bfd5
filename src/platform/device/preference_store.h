#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "platform/device/files.h"

namespace platform {

/// Named integers, floats and texts that outlive the run, in one SQLite file. Everything is read once and changed in
/// memory; Flush commits the changes in one transaction, so the file always holds a complete state.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    /// A damaged file is moved aside and the store starts empty. Throws StartupError when a sound one is unreadable.
    explicit PreferenceStore(std::string path, Durability durability = Durability::OnDisk);
    ~PreferenceStore();

    /// Whether something was ever flushed to that path. Touches nothing.
    static bool Exists(const std::string& path);

    /// An entry of another kind reads as absent.
    int GetInt(const std::string& name, int defaultValue = 0) const;
    float GetFloat(const std::string& name, float defaultValue = 0) const;
    std::string GetString(const std::string& name, const std::string& defaultValue = {}) const;
    bool HasKey(const std::string& name) const { return m_Entries.contains(name); }

    void SetInt(const std::string& name, int value) { Set(name, value); }
    void SetFloat(const std::string& name, float value) { Set(name, value); }
    void SetString(const std::string& name, std::string value) { Set(name, std::move(value)); }
    void DeleteKey(const std::string& name);
    void DeleteAll();
    /// Ignores every further change, so that a reset isn't undone by whatever saves while the game quits.
    void Seal() { m_IsSealed = true; }

    /// A failure is logged and leaves the file as it was; everything stays in memory and the next flush writes it all.
    bool Flush();
    /// Why the last flush failed, in words for the player; empty once one has succeeded.
    const std::string& FailureReason() const { return m_FailureReason; }
    /// Makes every flush fail as a full disk would, to rehearse that without filling one.
    void SimulateFullDisk(bool isFull) { m_IsDiskFull = isFull; }

    const std::map<std::string, Value>& Entries() const { return m_Entries; }
    /// Transactions committed in this run; a flush with nothing changed commits none.
    int CommitCount() const { return m_CommitCount; }
    /// Where a damaged file was put at start; empty when there was none.
    const std::string& DamagedCopy() const { return m_DamagedCopy; }

private:
    class Database;

    template <class T>
    T Get(const std::string& name, const T& defaultValue) const;
    void Set(const std::string& name, Value value);
    void SetDamagedFileAside();
    void Commit();

    std::string m_Path;
    Durability m_Durability;
    std::unique_ptr<Database> m_Database;
    std::map<std::string, Value> m_Entries;
    std::set<std::string> m_Changed;
    bool m_RewriteAll = false;
    bool m_IsSealed = false;
    bool m_IsDiskFull = false;
    int m_CommitCount = 0;
    std::string m_DamagedCopy;
    std::string m_FailureReason;
};

}  // namespace platform
