#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/record.h"
#include "services/sheets/editor_tool_helper.h"
#include "services/sheets/google_sheet_to_csv.h"

namespace Qelv {

/// One member of the records of a table, as a sheet's column can fill it.
struct SheetField {
    std::string name;
    engine::Field::Kind kind = engine::Field::Kind::Other;
    std::string_view enumNames;
    /// The member's value in a new record, as JSON.
    std::string defaultJson;
    /// The numbers that the game accepts.
    std::optional<engine::Range> range;
};

/// A list of records in a configuration file that a sheet fills: the list's name in the file and its record's
/// members.
struct SheetList {
    template <engine::Record Row>
    static SheetList Of(std::string member) {
        Row row{};
        SheetList list{std::move(member), {}, {}};
        for (const engine::Field& field : engine::FieldsOf(row).fields) {
            if (field.read) {
                list.fields.push_back(
                    {std::string(field.name), field.kind, field.enumNames, field.ToJson(), field.range});
            }
        }
        if constexpr (requires { row.Validate(); }) {
            list.check = [](const std::string& json) { engine::FromJson<Row>(json, engine::ReadMode::Strict); };
        }
        return list;
    }

    std::string member;
    std::vector<SheetField> fields;
    /// Throws JsonError for a record that the game would refuse; empty for a record without rules of its own.
    std::function<void(const std::string& json)> check;
};

/// A table that the import tool can fill: the file and the list in it.
struct SheetTable {
    ConfigAsset asset;
    SheetList list;

    /// The list `member` of `Row` records in the file at `path`, whose whole text must still load as a `Config`.
    template <engine::Record Config, engine::Record Row>
    static SheetTable Checked(std::string assetName, std::string path, std::string member) {
        const auto check = [](const std::string& text) { engine::FromJson<Config>(text, engine::ReadMode::Strict); };
        return {{std::move(assetName), std::move(path), {}, check}, SheetList::Of<Row>(std::move(member))};
    }
};

/// Maps the rows of a sheet onto a list of records, column by column, by header name.
class GoogleSheetUtility {
public:
    using OnLoadComplete = std::function<void(bool isImported)>;

    static void ParseGoogleDocToConfigAsset(const std::string& docUrl, ConfigAsset& configAsset,
                                            const SheetList& listToParse);
    /// Fetches the sheet, header row included, and maps it onto the list. Calls back once, with false when
    /// nothing was imported; then the list is as it was.
    static void ParseGoogleDocToConfigAsset(const std::string& docUrl, ConfigAsset& configAsset,
                                            const OnLoadComplete& onLoadComplete, const SheetList& listToParse);
    /// The configurations' own import entry points: the sheet at `docUrl` into the table, with nothing to do after.
    static void ImportAtEditTime(const std::string& docUrl, SheetTable table);
    static void DownLoadCsvEditor(const std::string& url, bool skipFirstLine,
                                  const GoogleSheetToCSV::OnComplete& onComplete,
                                  const GoogleSheetToCSV::OnError& onError);
    /// The same import from a CSV file.
    static void ParseLocalCsvToConfigAsset(const std::string& localUrl, ConfigAsset& configAsset,
                                           const OnLoadComplete& onLoadComplete, const SheetList& listToParse);
    static void ParseCSVToConfigAsset(SheetRows csvData, ConfigAsset& configAsset, const OnLoadComplete& onLoadComplete,
                                      const SheetList& listToParse);

    /// The cell as the member's JSON; none when it leaves the member as it is. Throws SheetError for a cell that
    /// isn't the member's number or enumeration member.
    static bool SetFieldValue(const SheetField& field, std::string_view cell, std::string& value);
    /// How many records differ between the two lists, by position.
    static int CalculateChange(const std::vector<std::string>* originalList, const std::vector<std::string>* newList);
    /// Saves the asset when the import changed it.
    static void SetDirty(ConfigAsset& configAsset);

    /// The rows of a list in a configuration text, each as JSON with every member of the record in order.
    static std::vector<std::string> ReadList(const std::string& text, const SheetList& list);
    /// Puts a list into a configuration text in place of the old one: one record a line, without the members that
    /// have their new record's value, and the rest of the text as it was.
    static std::string WriteList(const std::string& text, const std::string& member,
                                 const std::vector<std::string>& rows, const std::string& defaultRow);
    /// A new record of the list as JSON.
    static std::string DefaultRow(const SheetList& list);
    /// A record of the list, as ToJson writes it, the way the files write it: enumeration members by name and none of
    /// the members that have a new record's value. For records inside the records of a table.
    static std::string Written(const std::string& json, const SheetList& list);
};

}  // namespace Qelv
