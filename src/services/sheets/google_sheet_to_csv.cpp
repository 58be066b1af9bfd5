/*
 * Turns spreadsheet links into rows of cells, and CSV text into the same shape. A link is cut into
 * a document id and a sheet id, from which an export link is built afresh; that link goes out as a
 * proxy request whose JSON answer becomes the rows. CSV text takes another path: quoted commas and
 * line breaks are swapped for tokens, the text is split into lines and cells, and the tokens are
 * turned back last. No state is kept between calls. The download reports its failures through
 * onError, while ParseCSV throws SheetError.
 */
#include "services/sheets/google_sheet_to_csv.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/records/record.h"
#include "services/sheets/editor_tool_helper.h"

namespace Qelv {
namespace {

using engine::Log;

/// The bits of a text between the matches of a pattern, empty ones included.
std::vector<std::string> Split(std::string_view text, const std::regex& pattern) {
    std::vector<std::string> bits;
    auto from = text.begin();
    for (std::cregex_iterator match(text.data(), text.data() + text.size(), pattern), end; match != end; ++match) {
        const auto at = text.begin() + match->position();
        bits.emplace_back(from, at);
        from = at + match->length();
    }
    // The tail is added even when nothing matched or the text is empty, so there is at least one
    // bit; ParseCSV relies on that for lines.front().
    bits.emplace_back(from, text.end());
    return bits;
}

// The search resumes behind the inserted text, so a replacement is not searched again. `from` must
// not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

/// The part of a link from `start` (a "?" or "#") to `stop`, or to its end.
std::string_view PartOf(std::string_view url, char start, std::string_view stop) {
    const size_t from = url.find(start);
    if (from == std::string_view::npos) return {};
    const std::string_view part = url.substr(from);
    // Starting at 1 steps over `start` itself. An empty `stop` is found nowhere, which leaves the
    // part whole.
    return part.substr(0, part.find_first_of(stop, 1));
}

// "?a=1&a=2&b=x=y" gives a as "1,2" and b as "x=y". A name without a value gets an empty text, and
// percent escapes stay as they are.
std::map<std::string, std::string> DecodeParameters(std::string_view text) {
    std::map<std::string, std::string> parameters;
    while (text.starts_with('?') || text.starts_with('#')) text.remove_prefix(1);
    const auto nonEmpty = [](std::vector<std::string> bits) {
        std::erase_if(bits, [](const std::string& bit) { return bit.empty(); });
        return bits;
    };
    for (const std::string& part : nonEmpty(Split(text, std::regex("[&;]")))) {
        const auto bits = nonEmpty(Split(part, std::regex("=")));
        // A part of nothing but "=" leaves no bits, and bits[0] below needs one.
        if (bits.empty()) continue;
        std::string value;
        for (size_t i = 1; i < bits.size(); ++i) value += (i > 1 ? "=" : "") + bits[i];
        auto [entry, isNew] = parameters.try_emplace(bits[0], value);
        if (!isNew) entry->second += "," + value;
    }
    return parameters;
}

}  // namespace

// In `a,"b,c",d` the middle comma has one quote after it and stays in its cell, while the outer
// two have two and none and split.
const std::regex GoogleSheetToCSV::SPLIT_RE(R"(,(?=(?:[^"]*"[^"]*")*[^"]*$))");
// The pairs stand before the single characters because the first alternative that fits wins;
// otherwise CR LF would count as two breaks with an empty line between.
const std::regex GoogleSheetToCSV::LINE_SPLIT_RE("\r\n|\n\r|\n|\r");

std::string GoogleSheetToCSV::GetBetweenString(std::string_view text, std::string_view start, std::string_view end) {
    const size_t from = text.find(start);
    if (from == std::string_view::npos) return {};
    const size_t to = text.rfind(end);
    // The last `end` may stand before the text begins, and the unsigned length below would then
    // wrap around.
    if (to == std::string_view::npos || to < from + start.size()) return {};
    return std::string(text.substr(from + start.size(), to - from - start.size()));
}

std::optional<std::string> GoogleSheetToCSV::GetDocId(std::string_view url) {
    const size_t from = url.find(StartDocIdSearch);
    if (from == std::string_view::npos) return std::nullopt;
    const std::string_view rest = url.substr(from + StartDocIdSearch.size());
    // A query or a fragment ends the path, and so the id, as well.
    const std::string id(rest.substr(0, rest.find_first_of(std::string(EndDocIdSearch) + "?#")));
    return id.empty() ? std::nullopt : std::optional(id);
}

std::optional<std::string> GoogleSheetToCSV::GetSheetId(std::string_view url) {
    // The sharing link names its sheet in the fragment ("#gid=12"), an export link in the query.
    for (const auto& parameters : {DecodeParameters(PartOf(url, '#', "")), DecodeQueryParameters(url)}) {
        // For "?gid=3#gid=12" the fragment wins with "12". A gid without a value is returned as an
        // empty text, which leaves the gid out of the export link.
        if (const auto found = parameters.find(std::string(SpreadSheetId)); found != parameters.end()) {
            return found->second;
        }
    }
    return std::nullopt;
}

std::map<std::string, std::string> GoogleSheetToCSV::DecodeQueryParameters(std::string_view uri) {
    return DecodeParameters(PartOf(uri, '?', "#"));
}

std::optional<std::string> GoogleSheetToCSV::ParseGoogleSheetUrl(std::string_view url) {
    const auto docId = GetDocId(url);
    if (!docId) return std::nullopt;
    return ParseGoogleSheetUrl(*docId, GetSheetId(url).value_or(""));
}

// Document "abc" and sheet "12" give a link ending in
// "/spreadsheets/d/abc/export?format=csv&gid=12". Outside the editor the settings are not read and
// the address part is empty.
std::string GoogleSheetToCSV::ParseGoogleSheetUrl(const std::string& docId, const std::string& sheetId) {
    const std::string& address = EditorToolHelper::IsEditor() ? EditorToolHelper::Settings().serviceAddress : "";
    std::string link = fmt::format("{}/spreadsheets/d/{}/export?format=csv", address, docId);
    if (!sheetId.empty()) link += "&gid=" + sheetId;
    return link;
}

void GoogleSheetToCSV::DownLoadCsv(std::string_view url, bool skipFirstLine, const OnComplete& onComplete,
                                   const OnError& onError) {
    const auto docId = GetDocId(url);
    if (!docId) {
        const std::string error = fmt::format("Not a spreadsheet link, without \"{}\": {}", StartDocIdSearch, url);
        Log::Error(error);
        return onError(error);
    }
    DownLoadCsv(*docId, GetSheetId(url).value_or(""), skipFirstLine, onComplete, onError);
}

void GoogleSheetToCSV::DownLoadCsv(const std::string& docId, const std::string& sheetId, bool skipFirstLine,
                                   const OnComplete& onComplete, const OnError& onError) {
    DownloadCsvTask(ParseGoogleSheetUrl(docId, sheetId), skipFirstLine, onComplete, onError);
}

void GoogleSheetToCSV::DownloadCsvTask(const std::string& url, bool skipFirstLine, const OnComplete& onComplete,
                                       const OnError& onError) {
    Log::Info("DownloadCSV: " + url);
    platform::HttpReply reply;
    try {
        reply = EditorToolHelper::Send(EditorToolHelper::GetWebRequestCsvFromAuthUrl(url));
    } catch (const SheetError& error) {
        Log::Error(error.what());
        return onError(error.what());
    }
    if (!reply.Succeeded()) {
        Log::Error("Error downloading: " + reply.error);
        return onError(reply.error);
    }
    Log::Info("csvContent: " + reply.body);
    std::optional<SheetRows> rows;
    try {
        rows = engine::FromJson<std::optional<SheetRows>>(reply.body, engine::ReadMode::Strict);
    } catch (const engine::JsonError& error) {
        const std::string message = fmt::format("The answer is not rows of texts: {}", error.what());
        Log::Error(message);
        return onError(message);
    }
    // Having no rows at all is an error, while an empty array goes on to onComplete.
    if (!rows) {
        constexpr const char* kNull = "Unknown Error, null Data";
        Log::Error(kNull);
        return onError(kNull);
    }
    if (skipFirstLine && !rows->empty()) rows->erase(rows->begin());
    // Called outside the try blocks, so an error thrown by the receiver is not reported as a
    // failed download.
    onComplete(std::move(*rows));
}

SheetRows GoogleSheetToCSV::ParseCSV(std::string_view text, bool skipFirstLine) {
    // Quoted breaks and commas must be replaced before the split, or a cell would be cut in two:
    // `1,"a,b"` becomes `1,a<c>b`, then "1" and "a<c>b", and decoding yields "a,b".
    const std::vector<std::string> lines = Split(CleanReturnInCsvTexts(text), LINE_SPLIT_RE);
    const size_t headerCount = Split(lines.front(), SPLIT_RE).size();
    SheetRows rows;
    // The first line sets the width even when it is skipped. A blank line, such as the one behind
    // a final line break, becomes a row of one empty cell.
    for (size_t i = skipFirstLine ? 1 : 0; i < lines.size(); ++i) {
        std::vector<std::string> cells = Split(lines[i], SPLIT_RE);
        // Cells beyond the header's width are dropped; a shorter row stays short, so readers must
        // check its size.
        cells.resize(std::min(cells.size(), headerCount));
        for (std::string& cell : cells) cell = DecodeSpecialCharsFromCSV(cell);
        rows.push_back(std::move(cells));
    }
    return rows;
}

std::string GoogleSheetToCSV::CleanReturnInCsvTexts(std::string_view text) {
    std::string paired(text);
    ReplaceAll(paired, "\"\"", "'");
    if (paired.find('"') == std::string::npos) return paired;
    std::string cleaned;
    bool isInsideQuotes = false;
    size_t openedAt = 0;
    for (size_t i = 0; i < paired.size(); ++i) {
        const char c = paired[i];
        if (c == '"') {
            isInsideQuotes = !isInsideQuotes;
            // Closing quotes are noted too, but the value is read only when a quote is left open,
            // and then the last one noted is the opening one.
            openedAt = i;
        } else if (isInsideQuotes && (c == '\n' || c == '\r')) {
            // CR LF, LF CR and a lone CR or LF are each one line break.
            const char other = c == '\n' ? '\r' : '\n';
            if (i + 1 < paired.size() && paired[i + 1] == other) ++i;
            cleaned += "<br>";
        } else if (isInsideQuotes && c == ',') {
            cleaned += "<c>";
        } else {
            cleaned += c;
        }
    }
    // Left open, the quote would take every later line into its cell.
    if (isInsideQuotes) {
        const size_t line = Split(std::string_view(paired).substr(0, openedAt), LINE_SPLIT_RE).size();
        throw SheetError(fmt::format("The quote opened on line {} of the CSV is never closed", line));
    }
    return cleaned;
}

std::string GoogleSheetToCSV::DecodeSpecialCharsFromCSV(std::string_view value) {
    while (!value.empty() && TRIM_CHARS.find(value.front()) != std::string_view::npos) value.remove_prefix(1);
    while (!value.empty() && TRIM_CHARS.find(value.back()) != std::string_view::npos) value.remove_suffix(1);
    std::string decoded(value);
    std::erase(decoded, '\\');
    ReplaceAll(decoded, "<br>", "\n");
    ReplaceAll(decoded, "<c>", ",");
    return decoded;
}

}  // namespace Qelv
