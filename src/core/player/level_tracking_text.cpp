/*
 * Caches one encoded text per level entry, so that Freeze encodes only entries whose counters
 * differ from the cached copy. Freeze compares either the marked keys or the whole map, then
 * gathers the entries' texts into a Frozen. Those strings are shared and never edited, only
 * replaced, so an earlier Frozen stays valid while the cache moves on.
 */
#include "core/player/level_tracking_text.h"

namespace Qelv {
namespace {

const std::map<std::string, LevelTrackingData>& OrNone(const LevelTrackingText::Counters& counters) {
    static const std::map<std::string, LevelTrackingData> none;
    return counters ? *counters : none;
}

}  // namespace

void LevelTrackingText::Frozen::Write(JsonWriter& out) const {
    if (m_IsNull) return out.Null();
    out.BeginObject();
    for (const auto& entry : m_Entries) out.Raw(*entry);
    out.EndObject();
}

std::shared_ptr<const std::string> LevelTrackingText::Encode(const std::string& key,
                                                             const LevelTrackingData& counters) {
    JsonWriter out;
    out.Key(key);
    Codec<LevelTrackingData>::Write(out, counters);
    return std::make_shared<const std::string>(out.Take());
}

std::shared_ptr<const LevelTrackingText::Frozen> LevelTrackingText::Freeze(const Counters& counters,
                                                                           TrackingChanges& changes) {
    // Null and empty counters both read as no entries below, so a switch between them shows only
    // in this test.
    bool changed = !m_Frozen || m_Frozen->m_IsNull != !counters;
    if (changes.m_IsAll || m_Source != &counters) {
        // The call stands before `|| changed` so that short-circuiting can't skip the update of
        // the cache.
        changed = CompareAll(counters) || changed;
    } else {
        for (const std::string& key : changes.m_Keys) changed = CompareOne(counters, key) || changed;
    }
    m_Source = &counters;
    Clear(changes);
    if (!changed) return m_Frozen;

    // Builds a new object, because the previous one may still be in a writer's hands.
    auto frozen = std::make_shared<Frozen>();
    frozen->m_IsNull = !counters;
    frozen->m_Entries.reserve(m_Entries.size());
    for (const auto& [key, entry] : m_Entries) frozen->m_Entries.push_back(entry.text);
    m_Frozen = std::move(frozen);
    return m_Frozen;
}

void LevelTrackingText::Adopt(LevelTrackingText&& made, const Counters& counters) {
    *this = std::move(made);
    // The moved-in source is the copy's address; without this the next Freeze would compare every
    // entry.
    m_Source = &counters;
}

bool LevelTrackingText::CompareAll(const Counters& counters) {
    bool changed = false;
    // Walks both sorted maps in step. With cached a, b, d and live b, c, d, it erases a, compares
    // b, inserts c before d and compares d.
    auto cached = m_Entries.begin();
    for (const auto& [key, live] : OrNone(counters)) {
        int order = -1;
        while (cached != m_Entries.end() && (order = cached->first.compare(key)) < 0) {
            cached = m_Entries.erase(cached);
            changed = true;
        }
        if (cached != m_Entries.end() && order == 0) {
            if (!(cached->second.counters == live)) {
                cached->second = {.counters = live, .text = Encode(key, live)};
                changed = true;
            }
        } else {
            cached = m_Entries.emplace_hint(cached, key, Entry{.counters = live, .text = Encode(key, live)});
            changed = true;
        }
        // In both branches `cached` is now the entry for `key`, so this moves on to the first one
        // that sorts after it.
        ++cached;
    }
    // What remains sorts after the last live key, so its levels are gone.
    if (cached != m_Entries.end()) {
        m_Entries.erase(cached, m_Entries.end());
        changed = true;
    }
    return changed;
}

bool LevelTrackingText::CompareOne(const Counters& counters, const std::string& key) {
    const auto& entries = OrNone(counters);
    const auto live = entries.find(key);
    const auto cached = m_Entries.find(key);
    if (live == entries.end()) return cached != m_Entries.end() && (m_Entries.erase(cached), true);
    if (cached != m_Entries.end() && cached->second.counters == live->second) return false;
    m_Entries.insert_or_assign(key, Entry{.counters = live->second, .text = Encode(key, live->second)});
    return true;
}

}  // namespace Qelv
