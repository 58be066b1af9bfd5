/*
 * Pairs C++ types with their JSON forms through static Write and Read functions, picked at compile
 * time by the type. The codecs of containers and pointers call the codec of what they hold, and a
 * record goes through the table that its Fields method fills, so nested types need no code of
 * their own. Read works on an existing value, and the reader's mode decides whether lists and maps
 * are emptied first. A refusal is thrown midway, so the value may be half changed by then.
 */
#pragma once

// The JSON forms of the standard and engine types. Included by record.h.

#include "engine/records/record.h"

namespace engine {

#define ENGINE_DECLARE_CODEC(Type)                             \
    template <>                                                \
    struct Codec<Type> {                                       \
        static void Write(JsonWriter& out, const Type& value); \
        static void Read(const JsonReader& in, Type& value);   \
    }

class Sprite;

ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(int);
ENGINE_DECLARE_CODEC(std::int64_t);
ENGINE_DECLARE_CODEC(float);
ENGINE_DECLARE_CODEC(double);
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(DateTime);  // ISO 8601
ENGINE_DECLARE_CODEC(Vec2);      // [x, y]
ENGINE_DECLARE_CODEC(Vec3);      // [x, y, z]
ENGINE_DECLARE_CODEC(Color);     // "#rrggbb" or "#rrggbbaa"
ENGINE_DECLARE_CODEC(Sprite);    // the picture's name, which must exist; null for none

template <Record T>
struct Codec<T> {
    // The table binds members for reading too, so Fields takes a record that isn't const. Fields
    // must therefore change nothing itself, or writing would alter the record.
    static void Write(JsonWriter& out, const T& value) { FieldsOf(const_cast<T&>(value)).Write(out); }
    static void Read(const JsonReader& in, T& value) {
        FieldsOf(value).Read(in);
        // Runs once the fields are in, so that a check can compare them with one another. A nested
        // record is checked before the one that holds it.
        if constexpr (requires { value.Validate(); }) in.Validate([&] { value.Validate(); });
    }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    // Written as a number even when the members have names, so stored data outlives a renaming but
    // not a reordering.
    static void Write(JsonWriter& out, T value) { out.Integer(static_cast<std::int64_t>(value)); }
    static void Read(const JsonReader& in, T& value) {
        if constexpr (NamedEnum<T>) {
            if (in.IsText()) {
                const auto named = ParseEnum<T>(in.Text());
                if (!named) in.Refuse("must be one of " + std::string(EnumNameList(value)));
                value = *named;
                return;
            }
        }
        value = static_cast<T>(in.Integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
};

/// A value that may be null.
template <class T>
struct Codec<std::optional<T>> {
    static void Write(JsonWriter& out, const std::optional<T>& value) {
        value ? Codec<T>::Write(out, *value) : out.Null();
    }
    static void Read(const JsonReader& in, std::optional<T>& value) {
        if (in.IsNull()) return value.reset();
        // A value that is already there is read in place, so the fields that a stored text leaves
        // out keep what they had.
        if (!value) value = T();
        Codec<T>::Read(in, *value);
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Write(JsonWriter& out, const std::shared_ptr<T>& value) {
        value ? Codec<T>::Write(out, *value) : out.Null();
    }
    static void Read(const JsonReader& in, std::shared_ptr<T>& value) {
        if (in.IsNull()) return value.reset();
        if (!value) value = std::make_shared<T>();
        Codec<T>::Read(in, *value);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Write(JsonWriter& out, const std::vector<T>& items) {
        out.BeginArray();
        for (const T& item : items) Codec<T>::Write(out, item);
        out.EndArray();
    }
    static void Read(const JsonReader& in, std::vector<T>& items) {
        // A stored list is added to what is there: reading [3] into 1, 2 gives 1, 2, 3. Strictly
        // read, it gives 3 alone.
        if (in.IsStrict() || in.IsNull()) items.clear();
        in.EachItem([&](const JsonReader& itemIn) {
            T item{};
            Codec<T>::Read(itemIn, item);
            items.push_back(std::move(item));
        });
    }
};

/// Keys are texts, whole numbers or named enumerations.
template <class K, class V, class Less>
struct Codec<std::map<K, V, Less>> {
    static void Write(JsonWriter& out, const std::map<K, V, Less>& entries) {
        out.BeginObject();
        for (const auto& [key, value] : entries) {
            out.Key(KeyText(key));
            Codec<V>::Write(out, value);
        }
        out.EndObject();
    }
    static void Read(const JsonReader& in, std::map<K, V, Less>& entries) {
        if (in.IsStrict() || in.IsNull()) entries.clear();
        // EachMember refuses a null, so a stored one has to leave here; a strict one goes on and
        // is refused.
        if (in.IsNull() && !in.IsStrict()) return;
        in.EachMember([&](const std::string& name, const JsonReader& valueIn) {
            V value{};
            Codec<V>::Read(valueIn, value);
            // An entry with the same key is replaced whole, and the others stay when the reader
            // isn't strict.
            entries.insert_or_assign(ParseKey(name, valueIn), std::move(value));
        });
    }

private:
    static std::string KeyText(const K& key) {
        if constexpr (NamedEnum<K>) {
            return EnumName(key);
        } else if constexpr (std::is_integral_v<K>) {
            return std::to_string(key);
        } else {
            return key;
        }
    }
    static K ParseKey(const std::string& name, const JsonReader& in) {
        if constexpr (std::is_same_v<K, std::string>) {
            return name;
        } else {
            if constexpr (NamedEnum<K>) {
                if (const auto named = ParseEnum<K>(name)) return *named;
            }
            // A named key may be a number as well, since KeyText writes digits for a value that
            // has no name.
            const auto number = detail::ParseInteger(name);
            if (!number) in.Refuse("is not a key of this table");
            return static_cast<K>(*number);
        }
    }
};

}  // namespace engine
