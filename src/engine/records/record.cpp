/*
 * Moves records to and from JSON by way of their field tables, and looks up the names of fields
 * and enumeration members. A table is bound to one record by the addresses of its members, so the
 * record must outlive it and stay in place. Writing follows the table's order; reading first
 * gathers the members of the text, puts them in that order, then checks each against its range and
 * hands it to its codec. Names come from the lists that the macros make of their arguments, and
 * are taken off the front one at a time.
 */
#include "engine/records/record.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/base/assets.h"
#include "engine/base/failure.h"

namespace engine {
namespace {

/// Takes the first name off a list such as "gold, lives". Every record that is written lists its members again, so
/// this is looked at a character at a time: the library's search for either of two characters asks for each one of
/// the list whether it is among them, which took a fifth of a save.
std::string_view NextName(std::string_view& names) {
    const auto isBetween = [](char c) { return c == ',' || c == ' '; };
    std::size_t end = 0;
    while (end < names.size() && !isBetween(names[end])) ++end;
    const std::string_view name = names.substr(0, end);
    while (end < names.size() && isBetween(names[end])) ++end;
    // The separators go with the name, so a list that has been used up is empty, which ends the
    // loops of the callers.
    names.remove_prefix(end);
    return name;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

/// Refuses the first number that lies outside the range, in a list or a table as well.
void CheckRange(const JsonReader& in, const Range& range) {
    // This looks at the JSON before the codec runs, so a refused number never reaches the member.
    // Texts, booleans and nulls pass, and are left to the codec.
    if (in.IsNumber()) {
        if (!range.Holds(in.Number())) in.Refuse(range.Problem());
    } else if (in.IsList()) {
        in.EachItem([&](const JsonReader& item) { CheckRange(item, range); });
    } else if (in.IsObject()) {
        in.EachMember([&](const std::string&, const JsonReader& value) { CheckRange(value, range); });
    }
}

}  // namespace

std::string Range::Problem() const {
    // Must come first: Above(0) has no upper limit either, and the next case would say "must not
    // be negative" though 0 is refused.
    if (!withMin) return fmt::format("must be above {}", min);
    if (max == std::numeric_limits<double>::infinity()) {
        return min == 0 ? "must not be negative" : fmt::format("must be at least {}", min);
    }
    return fmt::format("must be from {} to {}", min, max);
}

std::string Field::ToJson() const {
    JsonWriter out;
    write(out);
    return out.Take();
}

void Field::SetJson(std::string_view json) const {
    if (!read) throw JsonError(std::string(name) + " is computed");
    // Strict, so that the range is checked, and a list or map is replaced instead of added to.
    JsonReader::Parse(json, ReadMode::Strict, [this](const JsonReader& in) { ReadFrom(in); });
}

void Field::ReadFrom(const JsonReader& in) const {
    if (range && in.IsStrict()) CheckRange(in, *range);
    read(in);
}

void FieldTable::Bind(std::string_view name, Field::Kind kind, void* member, void (*write)(JsonWriter&, const void*),
                      void (*read)(const JsonReader&, void*)) {
    if (fields.empty()) fields.reserve(16);
    fields.push_back({name, kind, [=](JsonWriter& out) { write(out, member); },
                      [=](const JsonReader& in) { read(in, member); }, member});
}

void FieldTable::Restrict(const void* member, Range range) {
    // Found by address, so Limit needs the record's own member, not a copy, and has to come after
    // the member was added.
    const auto found = std::ranges::find(fields, member, &Field::member);
    if (found == fields.end()) throw std::logic_error("A range is given for a member that isn't listed");
    found->range = range;
}

std::string_view FieldTable::TakeName(std::string_view& names) {
    return NextName(names);
}

const Field* FieldTable::Find(std::string_view name) const {
    auto found = std::ranges::find(fields, name, &Field::name);
    if (found == fields.end()) {
        // Tried only when no name fits exactly, so with both Gold and gold listed, each is found
        // by its own spelling.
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
        // A computed field is known but has no read function, so even a strict reader passes over
        // it, and what Write gave can be read back.
        if (field && field->read) members.emplace_back(field, value);
    });
    // The fields lie in one vector, so their addresses sort into the table's order. Being stable,
    // the sort leaves two spellings of one field as they came, and the later is read last.
    std::ranges::stable_sort(members, {}, [](const auto& member) { return member.first; });
    for (const auto& [field, value] : members) field->ReadFrom(value);
}

void Require(bool holds, std::string_view field, std::string_view problem) {
    // The form "field: problem" lets JsonReader::Validate put the record's path and a dot in
    // front.
    if (!holds) throw JsonError(fmt::format("{}: {}", field, problem));
}

std::string detail::NameAt(std::string_view names, std::int64_t index) {
    for (std::int64_t i = 0; !names.empty(); ++i) {
        // In "Low, Mid, High", 1 gives Mid; 5 or -1 matches nothing, and comes back as digits.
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
    // The number must fill the whole text: "12a" stops early, and from_chars accepts no empty
    // text, leading blank or plus sign.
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
