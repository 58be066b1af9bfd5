#pragma once

#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Qelv {

/// A sheet as the import hands it around: rows of cells, the header row first.
using SheetRows = std::vector<std::vector<std::string>>;

/// Reads spreadsheet links, builds a sheet's export link, fetches a sheet's rows through the proxy and parses CSV
/// text. The module host carries one; the download only works inside the import tool, and in the running game it
/// reports that the import runs at edit time.
class GoogleSheetToCSV : public engine::Component {
public:
    using OnComplete = std::function<void(SheetRows rows)>;
    using OnError = std::function<void(const std::string& error)>;

    static constexpr std::string_view StartDocIdSearch = "spreadsheets/d/";
    static constexpr std::string_view EndDocIdSearch = "/";
    static constexpr std::string_view SpreadSheetId = "gid";
    /// A comma outside quotes: one followed by an even number of double quotes up to the end of the line.
    static const std::regex SPLIT_RE;
    /// CR LF, LF CR, LF or CR, in that order.
    static const std::regex LINE_SPLIT_RE;
    static constexpr std::string_view TRIM_CHARS = "\"";

    /// The text between the first `start` and the last `end` after it; empty when either is missing.
    static std::string GetBetweenString(std::string_view text, std::string_view start, std::string_view end);
    /// What follows "spreadsheets/d/" up to the next "/" or the end of the path; none for a link without it.
    static std::optional<std::string> GetDocId(std::string_view url);
    /// The "gid" of the link's fragment, else of its query; none when neither has one.
    static std::optional<std::string> GetSheetId(std::string_view url);
    /// The parameters of the link's query. Values of one name are joined with ",".
    static std::map<std::string, std::string> DecodeQueryParameters(std::string_view uri);
    /// The export link of the sheet that a sharing link shows; none for a link without a document id.
    static std::optional<std::string> ParseGoogleSheetUrl(std::string_view url);
    /// The spreadsheet service's CSV export link, on the address that the import's settings give.
    static std::string ParseGoogleSheetUrl(const std::string& docId, const std::string& sheetId);

    /// Fetches the sheet of a sharing link, and calls back exactly once before it returns: the import tool has no
    /// frames to wait through.
    static void DownLoadCsv(std::string_view url, bool skipFirstLine, const OnComplete& onComplete,
                            const OnError& onError);
    static void DownLoadCsv(const std::string& docId, const std::string& sheetId, bool skipFirstLine,
                            const OnComplete& onComplete, const OnError& onError);
    /// Sends the proxy request for an export link and reads its answer, an array of rows of texts.
    static void DownloadCsvTask(const std::string& url, bool skipFirstLine, const OnComplete& onComplete,
                                const OnError& onError);

    /// Throws SheetError for a quote that is never closed.
    static SheetRows ParseCSV(std::string_view text, bool skipFirstLine);
    /// Leaves no double quote: a doubled one becomes an apostrophe, and inside quotes a line break becomes
    /// "<br>" and a comma "<c>". Throws SheetError for a quote that is never closed.
    static std::string CleanReturnInCsvTexts(std::string_view text);
    static std::string DecodeSpecialCharsFromCSV(std::string_view value);
};

}  // namespace Qelv
