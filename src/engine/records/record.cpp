#include "engine/records/record.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/base/assets.h"
#include "engine/base/failure.h"

namespace engine {
namespace {

/// Takes the first name off a list such as "gold, lives".
std::string_view NextName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

std::string Field::ToJson() const {
    JsonWriter out;
    write(out);
    return out.Take();
}

void Field::SetJson(std::string_view json) const {
    if (!read) throw JsonError(std::string(name) + " is computed");
    JsonReader::Parse(json, ReadMode::Strict, read);
}

void FieldTable::Bind(std::string_view name, Field::Kind kind, void* member, void (*write)(JsonWriter&, const void*),
                      void (*read)(const JsonReader&, void*)) {
    if (fields.empty()) fields.reserve(16);
    fields.push_back(
        {name, kind, [=](JsonWriter& out) { write(out, member); }, [=](const JsonReader& in) { read(in, member); }});
}

std::string_view FieldTable::TakeName(std::string_view& names) {
    return NextName(names);
}

const Field* FieldTable::Find(std::string_view name) const {
    auto found = std::ranges::find(fields, name, &Field::name);
    if (found == fields.end()) {
        found = std::ranges::find_if(fields, [&](const Field& field) { return EqualsIgnoringCase(field.name, name); });
    }
    return found == fields.end() ? nullptr : &*found;
}

void FieldTable::Write(JsonWriter& out) const {
    out.BeginObject();
    for (const Field& field : fields) {
        out.Key(field.name);
        field.write(out);
    }
    out.EndObject();
}

void FieldTable::Read(const JsonReader& in) const {
    // In the table's order and not the text's, so that a property's setter sees the fields listed before it.
    std::vector<std::pair<const Field*, JsonReader>> members;
    in.EachMember([&](const std::string& name, const JsonReader& value) {
        const Field* field = Find(name);
        if (!field && in.IsStrict()) value.Refuse("there is no such field");
        if (field && field->read) members.emplace_back(field, value);
    });
    std::ranges::stable_sort(members, {}, [](const auto& member) { return member.first; });
    for (const auto& [field, value] : members) field->read(value);
}

void Require(bool holds, std::string_view field, std::string_view problem) {
    if (!holds) throw JsonError(fmt::format("{}: {}", field, problem));
}

std::string detail::NameAt(std::string_view names, std::int64_t index) {
    for (std::int64_t i = 0; !names.empty(); ++i) {
        if (const std::string_view name = NextName(names); i == index) return std::string(name);
    }
    return std::to_string(index);
}

std::optional<std::int64_t> detail::IndexOfName(std::string_view names, std::string_view name) {
    for (std::int64_t i = 0; !names.empty(); ++i) {
        if (NextName(names) == name) return i;
    }
    return std::nullopt;
}

std::optional<std::int64_t> detail::ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void detail::ReadConfig(std::string_view path, const std::function<void(const JsonReader&)>& read) {
    try {
        JsonReader::Parse(Assets::Read(path), ReadMode::Strict, read);
    } catch (const JsonError& error) {
        throw FatalError(fmt::format("{}: {}", path, error.what()));
    }
}

}  // namespace engine
