#pragma once

#include <map>
#include <vector>

#include "core/engine.h"

namespace Qelv {

/// A map of maps. Indexing with the first key creates the inner map when it is missing.
template <class K1, class K2, class V>
struct MultiKeyDictionary : std::map<K1, std::map<K2, V>> {
    bool ContainsKey(const K1& key1, const K2& key2) const {
        const auto inner = this->find(key1);
        return inner != this->end() && inner->second.contains(key2);
    }
};

/// A map that is stored as two parallel lists, so that its keys may be of any type that JSON can hold as a value.
template <class K, class V>
struct SerializedDictionary : std::map<K, V> {};

}  // namespace Qelv

template <class K, class V>
struct engine::Codec<Qelv::SerializedDictionary<K, V>> {
    struct Lists {
        std::vector<K> keyData;
        std::vector<V> valueData;

        void Fields(FieldTable& table) { RECORD_FIELDS(table, keyData, valueData); }
    };

    static void Write(JsonWriter& out, const Qelv::SerializedDictionary<K, V>& entries) {
        Lists lists;
        for (const auto& [key, value] : entries) {
            lists.keyData.push_back(key);
            lists.valueData.push_back(value);
        }
        Codec<Lists>::Write(out, lists);
    }
    /// Pairs up to the shorter list; a repeated key takes its later value.
    static void Read(const JsonReader& in, Qelv::SerializedDictionary<K, V>& entries) {
        Lists lists;
        Codec<Lists>::Read(in, lists);
        entries.clear();
        for (std::size_t i = 0; i < std::min(lists.keyData.size(), lists.valueData.size()); ++i) {
            entries.insert_or_assign(lists.keyData[i], lists.valueData[i]);
        }
    }
};
