#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/spare_threads.h"
#include "platform/device/files.h"

namespace platform {

/// Named integers, floats and texts that outlive the run, in one SQLite file. Everything is read once and changed in
/// memory; Flush commits the changes in one transaction, so the file always holds a complete state.
///
/// Beside the file lies its backup, a copy of the store as a start found it sound (KeepBackup). A file that can't be
/// read, as one cut short by a failing disk, is kept aside and the store comes back from that copy: the player loses
/// what was played since that start, not the whole game.
class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    /// A damaged file is kept aside, and the store comes back from its backup, or when that is no good either starts
    /// empty. Throws StartupError when a sound one is unreadable.
    explicit PreferenceStore(std::string path, Durability durability = Durability::OnDisk);
    ~PreferenceStore();

    /// Whether something was ever flushed to that path: a file cut to nothing counts while it has a backup. Touches
    /// nothing.
    static bool Exists(const std::string& path);
    static std::string BackupPath(const std::string& path) { return path + ".backup"; }

    /// An entry of another kind reads as absent.
    int GetInt(const std::string& name, int defaultValue = 0) const;
    float GetFloat(const std::string& name, float defaultValue = 0) const;
    std::string GetString(const std::string& name, const std::string& defaultValue = {}) const;
    bool HasKey(const std::string& name) const { return m_Entries.contains(name); }

    void SetInt(const std::string& name, int value) { Set(name, value); }
    void SetFloat(const std::string& name, float value) { Set(name, value); }
    void SetString(const std::string& name, std::string value) { Set(name, std::move(value)); }
    /// The text itself, for reading a long one without a copy; null for none, or an entry of another kind. Good until
    /// the entry next changes.
    const std::string* FindString(const std::string& name) const;
    /// SetString that hands back the text it replaced, or nothing when it changed none: a long entry moves to its next
    /// place without a copy.
    std::string ExchangeString(const std::string& name, std::string value);
    void DeleteKey(const std::string& name);
    void DeleteAll();
    /// Ignores every further change, so that a reset isn't undone by whatever saves while the game quits.
    void Seal() { m_IsSealed = true; }

    /// A failure is logged and leaves the file as it was; everything stays in memory and the next flush writes it all.
    /// Waits for a write in the background first.
    bool Flush();
    /// Flush, but a store on disk writes on a thread of its own, so that waiting for the disk costs the frame nothing;
    /// what changes meanwhile goes with the next flush. Update takes in the outcome.
    void FlushInBackground();
    /// Takes in the outcome of a write in the background, once it is done. Called every frame.
    void Update();

    /// While one lives, Flush writes nothing and answers true, and FlushInBackground writes nothing: what changed waits
    /// for a later flush.
    class [[nodiscard]] HeldFlushes {
    public:
        explicit HeldFlushes(PreferenceStore& store) : m_Store(store) { ++store.m_Holding; }
        ~HeldFlushes() { --m_Store.m_Holding; }
        HeldFlushes(const HeldFlushes&) = delete;
        HeldFlushes& operator=(const HeldFlushes&) = delete;

    private:
        PreferenceStore& m_Store;
    };
    /// Why the last flush failed, in words for the player; empty once one has succeeded.
    const std::string& FailureReason() const { return m_FailureReason; }
    /// Makes every flush fail as a full disk would, to rehearse that without filling one.
    void SimulateFullDisk(bool isFull) { m_IsDiskFull = isFull; }
    /// Whether a flush waits for the disk, which is what makes writing in the background worth it.
    bool IsOnDisk() const { return m_Durability == Durability::OnDisk; }

    const std::map<std::string, Value>& Entries() const { return m_Entries; }
    /// Transactions committed in this run; a flush with nothing changed commits none.
    int CommitCount() const { return m_CommitCount; }
    /// Where a damaged file was put at start; empty when there was none.
    const std::string& DamagedCopy() const { return m_DamagedCopy; }
    /// Whether the store came back from its backup at this start, as the file was damaged.
    bool IsRestoredFromBackup() const { return m_IsRestored; }

    /// Makes the backup, from what the store read at its start: written under a temporary name, read back and
    /// checked, and only then put in place of the last one, so that a kill at any moment leaves a sound backup. Only
    /// once, and not for a store that read nothing or came back from the backup. A start calls it once it knows that
    /// the save is the player's.
    void KeepBackup();
    /// The work of KeepBackup, which that does on a spare thread, with its own copy of what it writes: it answers an
    /// error in words, or nothing once the backup is in place. Null when there is nothing to back up.
    std::function<std::string()> BackupWriter();

private:
    class Database;

    /// What one commit writes: every change, or with `rewriteAll` every entry. Nothing for a removed one.
    struct Batch {
        bool rewriteAll = false;
        bool isDiskFull = false;
        std::vector<std::pair<std::string, std::optional<Value>>> rows;
    };
    /// Empty, or the error and the reason for the player.
    struct Outcome {
        std::string error, reason;
        /// The long texts that the commit wrote, whose memory the next one copies into.
        std::vector<std::string> spent;
    };

    template <class T>
    T Get(const std::string& name, const T& defaultValue) const;
    void Set(const std::string& name, Value value);
    void SetDamagedFileAside();
    void MoveJournalsAside();
    bool RestoreBackup();
    /// An error in words, or empty once the backup is in place.
    static std::string WriteBackup(const std::string& path, const std::map<std::string, Value>& entries,
                                   Durability durability);
    void TakeInBackup();
    Batch TakeBatch();
    /// Touches nothing but the connection, so it may run on another thread.
    Outcome Commit(const Batch& batch);
    bool Settle(Outcome outcome);
    /// A copy of the entry's value for a batch, long texts in the memory of those that the last commit wrote.
    Value CopyForBatch(const Value& value);
    void AwaitBackground();

    std::string m_Path;
    Durability m_Durability;
    std::unique_ptr<Database> m_Database;
    std::map<std::string, Value> m_Entries;
    std::set<std::string> m_Changed;
    bool m_RewriteAll = false;
    bool m_IsSealed = false;
    bool m_IsDiskFull = false;
    int m_Holding = 0;
    int m_CommitCount = 0;
    std::string m_DamagedCopy;
    bool m_IsLoadedCleanly = false;
    bool m_IsRestored = false;
    engine::Beside<std::string> m_BackingUp;
    std::string m_FailureReason;
    std::future<Outcome> m_Background;
    /// A long record copied for every commit into new memory would fault in its pages anew, in the frame that hands it
    /// over.
    std::vector<std::string> m_SpareTexts;
};

}  // namespace platform
