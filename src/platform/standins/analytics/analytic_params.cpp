/*
 * Keeps event parameters in a vector searched by key, so that ToJson writes them in the order of
 * their first setting.
 */
#include "platform/standins/analytics/analytic_params.h"

#include "engine/records/record.h"

namespace platform {

AnalyticParams::AnalyticParams(std::initializer_list<Entry> entries) {
    // Through Set, a repeated key keeps its first place and takes its last value: a=1, b=2, a=3
    // becomes a=3, b=2.
    for (const auto& [key, value] : entries) Set(key, value);
}

void AnalyticParams::Set(std::string_view key, Value value) {
    const auto found = std::ranges::find(m_Entries, key, &Entry::first);
    if (found == m_Entries.end()) {
        m_Entries.emplace_back(key, std::move(value));
    } else {
        found->second = std::move(value);
    }
}

// The result points into the vector; don't hold it across a Set, which may move the entries.
const AnalyticParams::Value* AnalyticParams::Find(std::string_view key) const {
    const auto found = std::ranges::find(m_Entries, key, &Entry::first);
    return found == m_Entries.end() ? nullptr : &found->second;
}

std::string AnalyticParams::ToJson() const {
    engine::JsonWriter out;
    out.BeginObject();
    for (const auto& [key, value] : m_Entries) {
        out.Key(key);
        std::visit([&]<class T>(const T& held) { engine::Codec<T>::Write(out, held); }, value);
    }
    out.EndObject();
    return out.Take();
}

}  // namespace platform
