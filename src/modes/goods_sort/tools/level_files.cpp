/*
 * Writes the level tables as JSON text. The Save overloads turn each record into a one-line object
 * through OneLine, Lines gathers those into an indented array, and Write puts the named members
 * into a file. Values reach Write as finished JSON, so it quotes only the names.
 */
#include "level_files.h"

#include <fstream>

#include "core/engine.h"

namespace levels {
namespace {

// Compares the JSON text of each field with that of a freshly built record, so a field set to its
// default by hand is left out too. A record with nothing changed becomes {}.
template <class Record>
std::string OneLine(Record& record) {
    Record blank;
    const engine::FieldTable defaults = engine::FieldsOf(blank);
    std::vector<std::string> members;
    for (const engine::Field& field : engine::FieldsOf(record).fields) {
        const std::string json = field.ToJson();
        if (json != defaults.Find(field.name)->ToJson()) members.push_back(fmt::format("\"{}\": {}", field.name, json));
    }
    return fmt::format("{{{}}}", fmt::join(members, ", "));
}

// The indent is that of the line holding the array: at 2, records start at column 4 and the
// closing bracket at 2.
template <class Record>
std::string Lines(std::vector<Record>& records, int indent = 2) {
    if (records.empty()) return "[]";
    std::vector<std::string> lines;
    for (Record& record : records) lines.push_back(std::string(indent + 2, ' ') + OneLine(record));
    return fmt::format("[\n{}\n{}]", fmt::join(lines, ",\n"), std::string(indent, ' '));
}

// Flushing before the test lets a failed write show up as well as a file that didn't open.
void Write(const std::string& path, const std::vector<std::pair<const char*, std::string>>& members) {
    std::vector<std::string> lines;
    for (const auto& [name, json] : members) lines.push_back(fmt::format("  \"{}\": {}", name, json));
    std::ofstream file(path);
    file << fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n")) << std::flush;
    if (!file) engine::Fail("can't write " + path);
}

}  // namespace

void Save(const std::string& path, Qelv::StuffMode::StuffLevelDataInput list) {
    Write(path, {{"Items", Lines(list.Items)}});
}

void Save(const std::string& path, StuffLevelMakerConfig set) {
    Write(path, {{"levelStartChange", std::to_string(set.levelStartChange)},
                 {"levelLoopStart", std::to_string(set.levelLoopStart)},
                 {"levelLoopStartValue", std::to_string(set.levelLoopStartValue)},
                 {"levelMakerDatas", Lines(set.levelMakerDatas)},
                 {"shelfLayoutData", Lines(set.shelfLayoutData)},
                 {"customLayoutData", Lines(set.customLayoutData)}});
}

void Save(const std::string& path, Qelv::BlindModeConfig calendar) {
    std::vector<std::string> months;
    for (auto& month : calendar.months) months.push_back("    {\"levels\": " + Lines(month.levels, 4) + "}");
    Write(path, {{"unlockLevel", std::to_string(calendar.unlockLevel)},
                 {"firstLevel", OneLine(calendar.firstLevel)},
                 {"months", fmt::format("[\n{}\n  ]", fmt::join(months, ",\n"))}});
}

}  // namespace levels
