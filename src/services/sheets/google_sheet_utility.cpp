/*
 * Imports a sheet into one list of a JSON configuration file. Rows come from a download or a local
 * CSV file, and both ways end in ParseCSVToConfigAsset. It matches header cells to the list's
 * fields, builds each record from the defaults, and has WriteList replace or add just that list
 * inside the text, so the rest of the file keeps its layout. Records travel as JSON texts with
 * defaults filled in, and lose them only when written. Failures are thrown as SheetError and
 * reported as false, and the asset's text changes only after its checks pass.
 */
#include "services/sheets/google_sheet_utility.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/utils/string_helper.h"
#include "engine/base/log.h"
#include "platform/device/files.h"

namespace Qelv {
namespace {

using engine::Field;
using engine::Log;
using Json = nlohmann::ordered_json;

std::string Trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// Takes out inner spaces too, but only spaces: tabs and line breaks are left for Trimmed, which
// clears them from the ends.
std::string WithoutSpaces(std::string_view text) {
    std::string plain(text);
    std::erase(plain, ' ');
    return plain;
}

/// "Reward Type (enum)" is "rewardtype".
std::string NormalisedHeader(std::string header) {
    const size_t open = header.find('(');
    const size_t close = open == std::string::npos ? open : header.find(')', open);
    // The brackets go only when closed and not empty, so "Reward Type ()" stays "rewardtype()" and
    // matches no field of the plain name.
    if (close != std::string::npos && close > open + 1) header.erase(open, close - open + 1);
    return StringHelper::ToLower(Trimmed(WithoutSpaces(header)));
}

// With exceptions turned off, the parser returns a discarded value for bad input. It becomes a
// SheetError here, the type that the import catches; `what` only names the culprit in the message.
Json Parse(std::string_view json, std::string_view what) {
    Json value = Json::parse(json, nullptr, false);
    if (value.is_discarded()) throw SheetError(fmt::format("{} is not JSON", what));
    return value;
}

/// The way the configuration files write a record: on one line, with a space after each colon and comma.
std::string Compact(const Json& value) {
    // The library's own dump of a nested value puts no spaces in, so objects and arrays are walked
    // by hand: {"a":[1,2]} becomes {"a": [1, 2]}. Names go through dump as well, to be quoted and
    // escaped.
    std::string text;
    if (value.is_object()) {
        for (const auto& [name, member] : value.items()) {
            text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", Json(name).dump(), Compact(member));
        }
        return "{" + text + "}";
    }
    if (value.is_array()) {
        for (const Json& item : value) text += (text.empty() ? "" : ", ") + Compact(item);
        return "[" + text + "]";
    }
    return value.dump();
}

/// The members that differ from a new record's, those of a member record too.
Json WithoutDefaults(const Json& value, const Json& defaults) {
    // {"a":1,"b":{"c":2,"d":0}} against {"a":1,"b":{"c":1,"d":0}} leaves {"b":{"c":2}}. A member
    // that the defaults lack is kept, and an array that differs is kept whole. When either side is
    // not an object there is nothing to compare by member, so the value returns unchanged.
    if (!value.is_object() || !defaults.is_object()) return value;
    Json kept = Json::object();
    for (const auto& [name, member] : value.items()) {
        const auto standard = defaults.find(name);
        if (standard == defaults.end()) {
            kept[name] = member;
        } else if (member != *standard) {
            kept[name] = member.is_object() ? WithoutDefaults(member, *standard) : member;
        }
    }
    return kept;
}

/// The record's enumeration members by name, as the files write them, where ToJson writes their numbers.
Json ByName(Json row, const SheetList& list) {
    for (const SheetField& field : list.fields) {
        const auto found = row.find(field.name);
        // A member that already holds a name is not an integer and passes through, so the
        // conversion can be applied twice.
        if (field.kind == Field::Kind::Enum && found != row.end() && found->is_number_integer()) {
            *found = engine::detail::NameAt(field.enumNames, found->get<std::int64_t>());
        }
    }
    return row;
}

/// Where a member of the file's top object stands: the start of its line, its key and its value.
struct MemberSpan {
    // Offsets into the searched text, useless once that text is edited. The key starts at its
    // opening quote, and valueEnd is one past the value.
    size_t lineStart = 0, keyStart = 0, valueStart = 0, valueEnd = 0;
};

/// The end of the string that starts at `at`.
size_t StringEnd(const std::string& text, size_t at) {
    // `at` must be the opening quote, and the result is one past the closing one. A backslash
    // skips the character behind it, so in "a\"b" the inner quote does not end the string. An
    // unclosed string runs to the end of the text.
    for (size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return text.size();
}

// Finds the end of the value starting at `at`, which must lie inside the text. A string ends at
// its quote, an array or object where the depth returns to zero, and a number or a word at the
// next comma, blank or closing bracket.
size_t ValueEnd(const std::string& text, size_t at) {
    if (text[at] == '"') return StringEnd(text, at);
    int depth = 0;
    for (size_t i = at; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Strings are jumped over so that brackets and commas inside them do not count; the
            // loop's own step makes up for the minus one.
            i = StringEnd(text, i) - 1;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            // At depth zero this bracket belongs to the enclosing object: in {"a": 5} the value
            // ends before the brace.
            if (depth == 0) return i;
            if (--depth == 0) return i + 1;
        } else if (depth == 0 && (c == ',' || c == ' ' || c == '\n' || c == '\r' || c == '\t')) {
            return i;
        }
    }
    return text.size();
}

// Searches the raw text rather than a parsed tree, because the caller needs positions to cut at.
// Only depth 1 counts: in {"x": {"list": []}, "list": [1]} it finds the second "list". The text
// must be valid JSON, as a value is taken for granted after the colon.
std::optional<MemberSpan> FindMember(const std::string& text, const std::string& member) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '"') {
            const size_t end = StringEnd(text, i);
            const size_t colon = text.find_first_not_of(" \t\r\n", end);
            const bool isKey = depth == 1 && colon != std::string::npos && text[colon] == ':';
            // The key is parsed before it is compared, so one written with escapes still matches
            // its plain name.
            if (isKey && Json::parse(text.substr(i, end - i), nullptr, false) == member) {
                const size_t valueStart = text.find_first_not_of(" \t\r\n", colon + 1);
                const size_t lineStart = text.rfind('\n', i);
                return MemberSpan{lineStart == std::string::npos ? 0 : lineStart + 1, i, valueStart,
                                  ValueEnd(text, valueStart)};
            }
            i = end - 1;
        }
    }
    return std::nullopt;
}

// Reads into 64 bits first, so that 3000000000 is read in full and then refused by the range test.
// The whole cell must be used up: "12a" and "1.0" stop early and are refused.
int ParseInt(std::string_view cell) {
    const std::string text = Trimmed(cell);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !fits) {
        throw SheetError(fmt::format("'{}' is not a whole number", cell));
    }
    return static_cast<int>(value);
}

float ParseFloat(std::string_view cell) {
    const std::string text = Trimmed(cell);
    double value = 0;
    // from_chars takes no leading plus, so it is stepped over; a lone "+" then leaves nothing to
    // read and is refused.
    const char* from = text.data() + (text.starts_with('+') ? 1 : 0);
    const auto [end, error] = std::from_chars(from, text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw SheetError(fmt::format("'{}' is not a number", cell));
    }
    return static_cast<float>(value);
}

std::string JsonOf(const std::function<void(engine::JsonWriter&)>& write) {
    engine::JsonWriter out;
    write(out);
    return out.Take();
}

// An empty std::function throws when called, and the overload without a callback passes one.
void CallBack(const GoogleSheetUtility::OnLoadComplete& onLoadComplete, bool isImported) {
    if (onLoadComplete) onLoadComplete(isImported);
}

void Refuse(const GoogleSheetUtility::OnLoadComplete& onLoadComplete, const std::string& error) {
    Log::Error(error);
    CallBack(onLoadComplete, false);
}

}  // namespace

void GoogleSheetUtility::ParseGoogleDocToConfigAsset(const std::string& docUrl, ConfigAsset& configAsset,
                                                     const SheetList& listToParse) {
    ParseGoogleDocToConfigAsset(docUrl, configAsset, {}, listToParse);
}

// The header row is asked for as well, since the columns are matched by it. Outside the import
// tool this logs and returns without calling back.
void GoogleSheetUtility::ParseGoogleDocToConfigAsset(const std::string& docUrl, ConfigAsset& configAsset,
                                                     const OnLoadComplete& onLoadComplete,
                                                     const SheetList& listToParse) {
    if (!EditorToolHelper::IsEditor()) return Log::Error(EditorToolHelper::kEditTimeOnly);
    // The callbacks hold references to this call's arguments. That works because the download
    // calls back before it returns; a deferred callback would find them gone.
    DownLoadCsvEditor(
        docUrl, false,
        [&](SheetRows rows) { ParseCSVToConfigAsset(std::move(rows), configAsset, onLoadComplete, listToParse); },
        [&](const std::string&) { CallBack(onLoadComplete, false); });
}

void GoogleSheetUtility::ImportAtEditTime(const std::string& docUrl, SheetTable table) {
    // The callback drops the result, so the outcome shows only in the log and in the asset.
    ParseGoogleDocToConfigAsset(
        docUrl, table.asset, [](bool) {}, table.list);
}

void GoogleSheetUtility::DownLoadCsvEditor(const std::string& url, bool skipFirstLine,
                                           const GoogleSheetToCSV::OnComplete& onComplete,
                                           const GoogleSheetToCSV::OnError& onError) {
    // Unlike the import functions, this one also reports the refusal through onError, which
    // therefore must be set.
    if (!EditorToolHelper::IsEditor()) {
        Log::Error(EditorToolHelper::kEditTimeOnly);
        return onError(EditorToolHelper::kEditTimeOnly);
    }
    GoogleSheetToCSV::DownLoadCsv(url, skipFirstLine, onComplete, onError);
}

void GoogleSheetUtility::ParseLocalCsvToConfigAsset(const std::string& localUrl, ConfigAsset& configAsset,
                                                    const OnLoadComplete& onLoadComplete,
                                                    const SheetList& listToParse) {
    if (!EditorToolHelper::IsEditor()) return Log::Error(EditorToolHelper::kEditTimeOnly);
    std::optional<std::string> text;
    try {
        text = platform::ReadFile(localUrl);
    } catch (const std::exception& error) {
        return Refuse(onLoadComplete, fmt::format("Cannot read {}: {}", localUrl, error.what()));
    }
    if (!text) return Refuse(onLoadComplete, "There is no file " + localUrl);
    // An empty text would parse as one row with one empty cell and fail later for want of a known
    // column, so it is refused here with a clearer message.
    if (text->empty()) return Refuse(onLoadComplete, localUrl + " is empty");
    SheetRows rows;
    try {
        rows = GoogleSheetToCSV::ParseCSV(*text, false);
    } catch (const SheetError& error) {
        return Refuse(onLoadComplete, fmt::format("{}: {}", localUrl, error.what()));
    }
    // Outside the try block because this call catches its own SheetError and calls back itself.
    ParseCSVToConfigAsset(std::move(rows), configAsset, onLoadComplete, listToParse);
}

// Rebuilds the list from the sheet instead of merging: a field without a column gets its default
// in every record, whatever the file held before.
void GoogleSheetUtility::ParseCSVToConfigAsset(SheetRows csvData, ConfigAsset& configAsset,
                                               const OnLoadComplete& onLoadComplete, const SheetList& listToParse) {
    try {
        EditorToolHelper::Open(configAsset);
        // Read for the change count, but it also proves that the text is a JSON object before
        // WriteList cuts into it.
        const std::vector<std::string> originalList = ReadList(configAsset.text, listToParse);
        if (csvData.empty()) throw SheetError(fmt::format("The sheet for {} has no header row", configAsset.name));

        // Pairs of a column's index and its field. Columns with an unknown header are ignored.
        // When two columns name one field, both are applied from left to right. The pointers lead
        // into listToParse.fields, which must stay unchanged meanwhile.
        std::vector<std::pair<size_t, const SheetField*>> columns;
        for (size_t j = 0; j < csvData.front().size(); ++j) {
            const std::string header = NormalisedHeader(csvData.front()[j]);
            const auto field = std::ranges::find_if(listToParse.fields, [&](const SheetField& candidate) {
                return StringHelper::ToLower(candidate.name) == header;
            });
            if (field != listToParse.fields.end()) columns.emplace_back(j, &*field);
        }
        if (columns.empty()) {
            throw SheetError(
                fmt::format("No column of the sheet is a field of {}'s {}", configAsset.name, listToParse.member));
        }

        const Json defaults = Parse(DefaultRow(listToParse), "A new record");
        std::vector<std::string> newList;
        for (size_t i = 1; i < csvData.size(); ++i) {
            // Rows may be shorter than the header; cells beyond their end read as empty.
            const auto cellAt = [&](size_t j) { return j < csvData[i].size() ? csvData[i][j] : std::string(); };
            const bool hasCell = std::ranges::any_of(
                columns, [&](const auto& column) { return !StringHelper::IsBlank(cellAt(column.first)); });
            // A row with text only in unmatched columns is skipped as well. Without this, blank
            // rows at the end of a sheet would become records of defaults.
            if (!hasCell) continue;
            Json record = defaults;
            for (const auto& [j, field] : columns) {
                std::string value;
                try {
                    // False means that the cell sets nothing, and the record keeps its default.
                    if (SetFieldValue(*field, cellAt(j), value)) record[field->name] = Parse(value, field->name);
                } catch (const SheetError& error) {
                    // Index 0 is the header, so i = 1 is reported as row 2, the number seen in the
                    // sheet. Skipped rows count too.
                    throw SheetError(fmt::format("Row {}, {}: {}", i + 1, field->name, error.what()));
                }
            }
            try {
                if (listToParse.check) listToParse.check(record.dump());
            } catch (const engine::JsonError& error) {
                throw SheetError(fmt::format("Row {}: {}", i + 1, error.what()));
            }
            newList.push_back(record.dump());
        }

        Log::Info(fmt::format("{} Change Count: {}", configAsset.name, CalculateChange(&originalList, &newList)));
        std::string text = WriteList(configAsset.text, listToParse.member, newList, defaults.dump());
        try {
            // Deriving comes first so that the check sees the text that will be stored.
            if (configAsset.derive) text = configAsset.derive(text);
            if (configAsset.check) configAsset.check(text);
        } catch (const engine::JsonError& error) {
            throw SheetError(
                fmt::format("The game would refuse {} after the import: {}", configAsset.path, error.what()));
        }
        // Compared before the assignment below, which would make both texts equal. An asset that
        // was already dirty stays so even when the import changes nothing.
        configAsset.isDirty = configAsset.isDirty || text != configAsset.text;
        configAsset.text = text;
        SetDirty(configAsset);
    } catch (const SheetError& error) {
        return Refuse(onLoadComplete, error.what());
    }
    // Outside the try block, so a SheetError thrown by the callback does not lead to a second call
    // with false.
    CallBack(onLoadComplete, true);
}

// Turns a cell into JSON text in `value`. It returns false, leaving `value` alone, only for a
// blank enumeration cell. An empty cell of a number is 0, but one holding just spaces is refused
// as not a number.
bool GoogleSheetUtility::SetFieldValue(const SheetField& field, std::string_view cell, std::string& value) {
    const bool isEmpty = cell.empty();
    switch (field.kind) {
        case Field::Kind::Number: {
            const float number = isEmpty ? 0.f : ParseFloat(cell);
            // The range applies to the 0 of an empty cell too, so a range without zero makes the
            // cell compulsory.
            if (field.range && !field.range->Holds(number)) throw SheetError(field.range->Problem());
            value = JsonOf([&](auto& out) { out.Number(number); });
            return true;
        }
        case Field::Kind::Integer: {
            const int number = isEmpty ? 0 : ParseInt(cell);
            if (field.range && !field.range->Holds(number)) throw SheetError(field.range->Problem());
            value = JsonOf([&](auto& out) { out.Integer(number); });
            return true;
        }
        case Field::Kind::Bool:
            // Empty and "false" in any case are false; any other text, "0" included, is true.
            value = JsonOf([&](auto& out) { out.Bool(!isEmpty && StringHelper::ToLower(Trimmed(cell)) != "false"); });
            return true;
        case Field::Kind::Text:
            value = JsonOf([&](auto& out) { out.Text(cell); });
            return true;
        case Field::Kind::Enum: {
            // Spaces and case do not matter: "daily gift" finds a member DailyGift, and the
            // declared spelling is what gets stored.
            const std::string name = Trimmed(WithoutSpaces(cell));
            if (name.empty()) return false;
            for (std::int64_t i = 0;; ++i) {
                const std::string member = engine::detail::NameAt(field.enumNames, i);
                // A name equal to its own number is taken as the end of the names; without this
                // stop an unknown name would loop on.
                if (member == std::to_string(i)) break;
                if (StringHelper::ToLower(member) == StringHelper::ToLower(name)) {
                    value = JsonOf([&](auto& out) { out.Text(member); });
                    return true;
                }
            }
            throw SheetError(fmt::format("'{}' is not one of {}", cell, field.enumNames));
        }
        case Field::Kind::Other:
            break;
    }
    // A member that the configuration names by a text, such as a picture, takes the cell as that name. Any other
    // goes back to its value in a new record.
    const Json standard = Parse(field.defaultJson, field.name);
    const bool isNamed = standard.is_null() || standard.is_string();
    // With a default of null the cell "gem" becomes the text "gem"; with a default of [] the cell
    // is ignored and [] stays.
    value = isNamed && !isEmpty ? JsonOf([&](auto& out) { out.Text(cell); }) : field.defaultJson;
    return true;
}

// Compares by position and adds the difference in length: a, b, c against a, x makes 2. A row
// inserted at the top therefore shifts the others and can count them all. With one list null the
// other's size is returned, with both null 0.
int GoogleSheetUtility::CalculateChange(const std::vector<std::string>* originalList,
                                        const std::vector<std::string>* newList) {
    if (!originalList || !newList) {
        return static_cast<int>(originalList ? originalList->size() : newList ? newList->size() : 0);
    }
    const size_t shorter = std::min(originalList->size(), newList->size());
    int changes = static_cast<int>(std::max(originalList->size(), newList->size()) - shorter);
    for (size_t i = 0; i < shorter; ++i) changes += (*originalList)[i] != (*newList)[i] ? 1 : 0;
    return changes;
}

void GoogleSheetUtility::SetDirty(ConfigAsset& configAsset) {
    EditorToolHelper::SetDirtyAndSave(configAsset);
}

std::string GoogleSheetUtility::DefaultRow(const SheetList& list) {
    Json row = Json::object();
    for (const SheetField& field : list.fields) row[field.name] = Parse(field.defaultJson, field.name);
    // Enumerations are named here as well, so that defaults and records can be compared member by
    // member.
    return ByName(row, list).dump();
}

std::string GoogleSheetUtility::Written(const std::string& json, const SheetList& list) {
    // Names must be put in before defaults are dropped; an enumeration still held as a number
    // would never equal the default's name and would always be written.
    return Compact(WithoutDefaults(ByName(Parse(json, list.member), list), Parse(DefaultRow(list), "A new record")));
}

std::vector<std::string> GoogleSheetUtility::ReadList(const std::string& text, const SheetList& list) {
    const Json file = Parse(text, "The file");
    if (!file.is_object()) throw SheetError("The file is not a JSON object");
    const auto found = file.find(list.member);
    // A file without the list, or with null for it, has no records yet; this is not an error.
    if (found == file.end() || found->is_null()) return {};
    if (!found->is_array()) throw SheetError(fmt::format("{} in the file is not a list", list.member));
    const Json defaults = Parse(DefaultRow(list), "A new record");
    std::vector<std::string> rows;
    for (const Json& item : *found) {
        // Laying the members over the defaults keeps the defaults' order, so these texts can be
        // compared with those built from the sheet. An item that is not an object counts as a new
        // record.
        Json row = defaults;
        if (item.is_object()) {
            for (const auto& [name, value] : item.items()) row[name] = value;
        }
        rows.push_back(row.dump());
    }
    return rows;
}

std::string GoogleSheetUtility::WriteList(const std::string& text, const std::string& member,
                                          const std::vector<std::string>& rows, const std::string& defaultRow) {
    const Json defaults = Parse(defaultRow, "A new record");
    // The span decides between two edits: a list already in the file is replaced in place, any
    // other is added behind the last member.
    const auto span = FindMember(text, member);
    // The members of the top object are indented by one step, and the records by two.
    const auto keyIndent = [&](const MemberSpan& at) { return text.substr(at.lineStart, at.keyStart - at.lineStart); };
    const Json file = Parse(text, "The file");
    // An empty object has no first member whose key could be asked for.
    const auto first = file.empty() ? std::nullopt : FindMember(text, file.begin().key());
    // In a one-line file this is the text in front of the key, such as "{", which is how isOneLine
    // tells. An empty object falls back to two spaces and is written over several lines.
    const std::string indent = span ? keyIndent(*span) : first ? keyIndent(*first) : "  ";
    // A file written on one line keeps the list on that line too.
    const bool isOneLine = indent.find_first_not_of(" \t") != std::string::npos;

    std::string list = "[]";
    if (!rows.empty()) {
        std::vector<std::string> lines;
        for (const std::string& row : rows) {
            const std::string record = Compact(WithoutDefaults(Parse(row, member), defaults));
            lines.push_back(isOneLine ? record : indent + indent + record);
        }
        // With an indent of two spaces, records stand at four and the closing bracket at two, in
        // line with the key.
        list = isOneLine ? fmt::format("[{}]", fmt::join(lines, ", "))
                         : fmt::format("[\n{}\n{}]", fmt::join(lines, ",\n"), indent);
    }
    if (span) return text.substr(0, span->valueStart) + list + text.substr(span->valueEnd);
    // The last brace closes the top object. What stands before it, blanks aside, is either the end
    // of a member, which needs a comma, or the opening brace of an empty object, which does not.
    const size_t close = text.rfind('}');
    const size_t last = text.find_last_not_of(" \t\r\n", close - 1);
    const bool isEmpty = text[last] == '{';
    const std::string memberText = Json(member).dump() + ": " + list;
    if (isOneLine) return text.substr(0, last + 1) + (isEmpty ? "" : ", ") + memberText + text.substr(close);
    // Blanks before the closing brace are replaced by one line break, while whatever follows the
    // brace is kept: {} becomes "{", the indented member and "}" on three lines when the list is
    // empty.
    return text.substr(0, last + 1) + (isEmpty ? "\n" : ",\n") + indent + memberText + "\n" + text.substr(close);
}

}  // namespace Qelv
