/*
 * Writes JSON by appending to one string, and reads it through views of a document that nlohmann's
 * library has parsed. The writer keeps one flag, whether a comma is due: values set it, and
 * opening brackets and keys clear it. A reader points at its value and at its parent reader, and
 * that chain is walked to name the place when something is refused. The document lives in Parse
 * and the parents on the stack, so a reader, or a copy of it, must not outlast the callback that
 * its parent was given to.
 */
#include "engine/records/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

const Json& ValueOf(const void* value) {
    return *static_cast<const Json*>(value);
}

template <class Number>
std::string NumberText(Number value) {
    // JSON has no such numbers, so they go out as quoted texts, which Number takes back unless the
    // reader is strict.
    if (std::isnan(value)) return "\"NaN\"";
    if (std::isinf(value)) return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    // Fixed notation spells out all digits: the largest double has 309 before the point, and the
    // smallest have over 300 places after it.
    char buffer[400];
    std::string text(buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr);
    return text.find('.') == std::string::npos ? text + ".0" : text;
}

}  // namespace

void JsonWriter::Integer(std::int64_t value) {
    char buffer[24];
    Raw({buffer, std::to_chars(buffer, std::end(buffer), value).ptr});
}

void JsonWriter::Number(float value) {
    Raw(NumberText(value));
}
void JsonWriter::Number(double value) {
    Raw(NumberText(value));
}

void JsonWriter::Text(std::string_view value) {
    // Control characters need escapes, and bytes from 0x80 up may be broken UTF-8, for which the
    // library puts a replacement character instead of throwing.
    if (std::ranges::any_of(value, [](unsigned char c) { return c < 0x20 || c >= 0x80; })) {
        return Raw(Json(value).dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    Raw("\"");
    // Copied a run at a time, between the characters that want a backslash before them.
    std::size_t run = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '"' && value[i] != '\\') continue;
        m_Text.append(value.substr(run, i - run));
        m_Text += '\\';
        // The next run starts at the escaped character itself, so it is copied right after its
        // backslash.
        run = i;
    }
    m_Text.append(value.substr(run));
    m_Text += '"';
}

void JsonWriter::Raw(std::string_view json) {
    if (m_NeedsComma) m_Text += ',';
    m_Text += json;
    m_NeedsComma = true;
}

void JsonWriter::Key(std::string_view name) {
    Text(name);
    m_Text += ':';
    m_NeedsComma = false;
}

void JsonWriter::Open(char bracket) {
    Raw({&bracket, 1});
    m_NeedsComma = false;
}

void JsonWriter::Close(char bracket) {
    // Bypasses Raw, as no comma may stand before a closing bracket.
    m_Text += bracket;
    m_NeedsComma = true;
}

void JsonReader::Parse(std::string_view json, ReadMode mode, const std::function<void(const JsonReader&)>& read) {
    Json document;
    try {
        document = Json::parse(json);
    } catch (const Json::exception& error) {
        const std::string message = error.what();
        // Drops the library's bracketed tag, up to the first space. Without a space, npos + 1
        // wraps to 0 and the whole message stays.
        throw JsonError(message.substr(message.find(' ') + 1));
    }
    read(JsonReader(&document, mode, nullptr, {}, -1));
}

bool JsonReader::IsNull() const {
    return ValueOf(m_Value).is_null();
}
bool JsonReader::IsText() const {
    return ValueOf(m_Value).is_string();
}
bool JsonReader::IsNumber() const {
    return ValueOf(m_Value).is_number();
}
bool JsonReader::IsList() const {
    return ValueOf(m_Value).is_array();
}
bool JsonReader::IsObject() const {
    return ValueOf(m_Value).is_object();
}

bool JsonReader::Bool() const {
    if (!ValueOf(m_Value).is_boolean()) Refuse("must be true or false");
    return ValueOf(m_Value).get<bool>();
}

std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const {
    const Json& value = ValueOf(m_Value);
    if (!value.is_number_integer()) Refuse("must be a whole number");
    const auto number = value.get<std::int64_t>();
    // An unsigned number too large for the signed type turns negative: 18446744073709551615
    // becomes -1, which could lie within min and max, so the sign is checked too.
    if (number < min || number > max || (value.is_number_unsigned() && number < 0)) Refuse("is out of range");
    return number;
}

double JsonReader::Number() const {
    const Json& value = ValueOf(m_Value);
    if (value.is_number()) return value.get<double>();
    if (!IsStrict() && (value == "NaN" || value == "Infinity" || value == "-Infinity")) return std::stod(Text());
    Refuse("must be a number");
}

std::string JsonReader::Text() const {
    if (!IsText()) Refuse("must be a text");
    return ValueOf(m_Value).get<std::string>();
}

void JsonReader::Numbers(float* values, int count) const {
    // Counted before the first write, so that values isn't overrun.
    if (std::ssize(ValueOf(m_Value)) != count) Refuse("must be a list of " + std::to_string(count) + " numbers");
    EachItem([&](const JsonReader& item) { *values++ = static_cast<float>(item.Number()); });
}

void JsonReader::EachItem(const std::function<void(const JsonReader&)>& read) const {
    if (IsNull() && !IsStrict()) return;
    if (!ValueOf(m_Value).is_array()) Refuse("must be a list");
    int index = 0;
    for (const Json& item : ValueOf(m_Value)) read(JsonReader(&item, m_Mode, this, {}, index++));
}

void JsonReader::EachMember(const std::function<void(const std::string&, const JsonReader&)>& read) const {
    if (!ValueOf(m_Value).is_object()) Refuse("must be an object");
    // The library keeps an object's members sorted by name, so they don't come in the text's
    // order. The reader's name is a view into the document.
    for (const auto& [name, value] : ValueOf(m_Value).get_ref<const Json::object_t&>()) {
        read(name, JsonReader(&value, m_Mode, this, name, -1));
    }
}

void JsonReader::Validate(const std::function<void()>& check) const {
    if (!IsStrict()) return;
    try {
        check();
    } catch (const JsonError& error) {
        // The check names a field relative to this value: "interval: must be above 0" becomes
        // "waves[2].interval: must be above 0".
        throw JsonError(m_Parent ? Path() + "." + error.what() : error.what());
    }
}

void JsonReader::Refuse(std::string_view problem) const {
    throw JsonError((m_Parent ? Path() + ": " : "") + std::string(problem));
}

std::string JsonReader::Path() const {
    if (!m_Parent) return {};
    const std::string above = m_Parent->Path();
    // An index of -1 marks a member. Member b of item 2 of member a gives "a[2].b".
    if (m_Index >= 0) return above + "[" + std::to_string(m_Index) + "]";
    return (above.empty() ? "" : above + ".") + std::string(m_Name);
}

}  // namespace engine
