#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/records/json.h"
#include "engine/time/date_time.h"

/// Names members of a record: `void Fields(FieldTable& table) { RECORD_FIELDS(table, gold, lives); }`.
#define RECORD_FIELDS(table, ...) (table).AddAll(#__VA_ARGS__, __VA_ARGS__)

/// Names the members of an enumeration that counts from 0, beside it in its namespace. Configuration may then give
/// them by name, and EnumName and ParseEnum work.
#define ENUM_NAMES(Type, ...)                       \
    constexpr std::string_view EnumNameList(Type) { \
        return #__VA_ARGS__;                        \
    }

namespace engine {

/// How a type is written to and read from JSON. Specialise it for a type that isn't a record.
template <class T>
struct Codec;

/// The numbers that a member may hold. On a list or a table it holds for every number inside.
struct Range {
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    /// Whether `min` itself is allowed.
    bool withMin = true;

    bool Holds(double value) const { return (withMin ? value >= min : value > min) && value <= max; }
    /// Such as "must be above 0", for the line that refuses a value.
    std::string Problem() const;
};

/// For counts, quantities, timers and speeds that 0 would break.
constexpr Range Above(double min) {
    return {min, std::numeric_limits<double>::infinity(), false};
}
/// For prices that may be free, delays that may be none, and levels that count from 1.
constexpr Range AtLeast(double min) {
    return {min, std::numeric_limits<double>::infinity(), true};
}
/// Both ends included, for shares and codes.
constexpr Range Between(double min, double max) {
    return {min, max, true};
}

/// One member of one record, bound to that record.
struct Field {
    enum class Kind { Bool, Integer, Number, Text, Enum, Other };

    std::string_view name;
    Kind kind = Kind::Other;
    std::function<void(JsonWriter&)> write;
    /// Empty for a computed value.
    std::function<void(const JsonReader&)> read;
    /// The member itself; null for a computed value.
    const void* member = nullptr;
    /// What a strict reader lets in; a stored record is read as it is.
    std::optional<Range> range;

    std::string ToJson() const;
    /// Replaces the value; throws JsonError when the text doesn't fit.
    void SetJson(std::string_view json) const;
    /// Reads the value, refusing one outside the range when the reader is strict.
    void ReadFrom(const JsonReader& in) const;
};

/// The members of a record by name. A saved or configured type lists them once, in `void Fields(FieldTable&)`, and
/// that serves JSON and the editors. The range of a number is declared there too, once, beside the list:
/// `table.Limit(quantity, Above(0))`; the configuration files and the editors then refuse what lies outside it. A
/// configured type may also have `void Validate() const`, which runs when it has been read and refuses with Require
/// what no single field's range can say, such as two fields in the wrong order.
class FieldTable {
public:
    template <class T>
    void Add(std::string_view name, T& member) {
        Bind(name, KindOf<T>(), &member, &WriteErased<T>, &ReadErased<T>);
    }
    template <class... Members>
    void AddAll(std::string_view names, Members&... members) {
        (Add(TakeName(names), members), ...);
    }
    /// Written, and skipped when read.
    template <class Getter>
    void AddComputed(std::string_view name, Getter get) {
        using T = std::decay_t<decltype(get())>;
        fields.push_back({name, KindOf<T>(), [get](JsonWriter& out) { Codec<T>::Write(out, get()); }, {}});
    }
    /// Declares the numbers that a listed member may hold.
    template <class T>
    FieldTable& Limit(const T& member, Range range) {
        Restrict(&member, range);
        return *this;
    }
    template <class Getter, class Setter>
    void AddProperty(std::string_view name, Getter get, Setter set) {
        AddComputed(name, get);
        fields.back().read = [set](const JsonReader& in) {
            std::decay_t<decltype(get())> value{};
            Codec<decltype(value)>::Read(in, value);
            set(value);
        };
    }

    /// By exact name, else without regard to case; null when there is none.
    const Field* Find(std::string_view name) const;
    void Write(JsonWriter& out) const;
    void Read(const JsonReader& in) const;

    std::vector<Field> fields;

private:
    template <class T>
    static constexpr Field::Kind KindOf() {
        using enum Field::Kind;
        return std::is_same_v<T, bool>          ? Bool
               : std::is_integral_v<T>          ? Integer
               : std::is_floating_point_v<T>    ? Number
               : std::is_same_v<T, std::string> ? Text
               : std::is_enum_v<T>              ? Enum
                                                : Other;
    }
    template <class T>
    static void WriteErased(JsonWriter& out, const void* value) {
        Codec<T>::Write(out, *static_cast<const T*>(value));
    }
    template <class T>
    static void ReadErased(const JsonReader& in, void* value) {
        Codec<T>::Read(in, *static_cast<T*>(value));
    }
    void Bind(std::string_view name, Field::Kind kind, void* member, void (*write)(JsonWriter&, const void*),
              void (*read)(const JsonReader&, void*));
    void Restrict(const void* member, Range range);
    static std::string_view TakeName(std::string_view& names);
};

/// For Validate: unless `holds`, the load fails with a line such as "config/lives.json: interval: must be above 0".
void Require(bool holds, std::string_view field, std::string_view problem);

namespace detail {
std::string NameAt(std::string_view names, std::int64_t index);
std::optional<std::int64_t> IndexOfName(std::string_view names, std::string_view name);
std::optional<std::int64_t> ParseInteger(std::string_view text);
void ReadConfig(std::string_view path, const std::function<void(const JsonReader&)>& read);
}  // namespace detail

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    EnumNameList(value);
};
template <class T>
concept Record = requires(T value, FieldTable table) {
    value.Fields(table);
};

/// The member's name, or its number when it has none.
template <NamedEnum T>
std::string EnumName(T value) {
    return detail::NameAt(EnumNameList(value), static_cast<std::int64_t>(value));
}
template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view name) {
    const auto index = detail::IndexOfName(EnumNameList(T{}), name);
    return index ? std::optional(static_cast<T>(*index)) : std::nullopt;
}

template <Record T>
FieldTable FieldsOf(T& record) {
    FieldTable table;
    record.Fields(table);
    return table;
}

/// One line of JSON.
template <class T>
std::string ToJson(const T& value) {
    JsonWriter out;
    Codec<T>::Write(out, value);
    return out.Take();
}
/// Reads into an existing value; throws JsonError, and may have changed the value by then.
template <class T>
void ReadJson(std::string_view json, T& value, ReadMode mode = ReadMode::Stored) {
    JsonReader::Parse(json, mode, [&](const JsonReader& in) { Codec<T>::Read(in, value); });
}
template <class T>
T FromJson(std::string_view json, ReadMode mode = ReadMode::Stored) {
    T value{};
    ReadJson(json, value, mode);
    return value;
}
/// Reads an asset such as "config/lives.json" strictly. A fault is a FatalError that names the file and the field.
template <class T>
void LoadConfig(std::string_view path, T& value) {
    detail::ReadConfig(path, [&](const JsonReader& in) { Codec<T>::Read(in, value); });
}
template <class T>
T LoadConfig(std::string_view path) {
    T value{};
    LoadConfig(path, value);
    return value;
}

}  // namespace engine

#include "engine/records/codecs.h"
