#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/player/level_tracking.h"

namespace Qelv {

class LevelTrackingText;

/// Which of a record's per-level counters may have changed since their text was last brought up to date: the keys of
/// the entries handed out for a change, or any of them. A record that was copied, assigned or read into may differ in
/// all of them.
class TrackingChanges {
public:
    TrackingChanges() = default;
    TrackingChanges(const TrackingChanges& /*other*/) {}
    TrackingChanges& operator=(const TrackingChanges& /*other*/) {
        MarkAll();
        return *this;
    }
    void Mark(const std::string& key) {
        if (!m_IsAll) m_Keys.insert(key);
    }
    void MarkAll() {
        m_IsAll = true;
        m_Keys.clear();
    }

private:
    friend LevelTrackingText;
    bool m_IsAll = true;
    std::set<std::string> m_Keys;
};

/// The stored text of the per-level counters, kept entry by entry, so that a save beside the frame neither copies a
/// thousand levels' counters nor encodes them again when only one of them changed.
class LevelTrackingText {
public:
    using Counters = std::optional<std::map<std::string, LevelTrackingData>>;

    /// What the counters were when frozen, in their stored form. It never changes, so any thread may write it.
    class Frozen {
    public:
        /// As the counters' own JSON would be.
        void Write(JsonWriter& out) const;

    private:
        friend LevelTrackingText;
        bool m_IsNull = false;
        /// `"key":{...}` for each entry, in the order of the keys.
        std::vector<std::shared_ptr<const std::string>> m_Entries;
    };

    /// Whether every entry has its text, so that Freeze encodes only what changed.
    bool IsReady() const { return m_Frozen != nullptr; }
    /// The counters' text as they stand; only the entries that changed since the last call are encoded again. Looks
    /// at the entries that `changes` names, or compares every one when it names all or the counters are another
    /// record's; then forgets the changes.
    std::shared_ptr<const Frozen> Freeze(const Counters& counters, TrackingChanges& changes);
    /// A text made from a copy of `counters` as they stood when `changes` was last cleared, to go on from.
    void Adopt(LevelTrackingText&& made, const Counters& counters);
    /// Starts counting the changes after this moment, for a text that is being made from a copy.
    static void Clear(TrackingChanges& changes) {
        changes.m_IsAll = false;
        changes.m_Keys.clear();
    }

private:
    struct Entry {
        LevelTrackingData counters;
        std::shared_ptr<const std::string> text;
    };
    static std::shared_ptr<const std::string> Encode(const std::string& key, const LevelTrackingData& counters);
    /// Brings every entry up to date; whether any changed.
    bool CompareAll(const Counters& counters);
    /// Brings the one entry up to date; whether it changed.
    bool CompareOne(const Counters& counters, const std::string& key);

    std::map<std::string, Entry> m_Entries;
    std::shared_ptr<const Frozen> m_Frozen;
    /// The counters that the text is of.
    const Counters* m_Source = nullptr;
};

}  // namespace Qelv
