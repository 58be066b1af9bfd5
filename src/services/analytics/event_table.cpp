/*
 * Builds the event table from two downloaded sheets and answers questions about it: which events
 * have tokens, which carry a flag, and which milestones their names spell out. LoadData downloads
 * and merges the sheets, and the query methods then read the rows in listData. Milestones have no
 * column of their own; their numbers are parsed from event names between a prefix and an ending.
 * Validate checks that names do not repeat and that milestone numbers are above zero.
 */
#include "services/analytics/event_table.h"

#include "core/base_behaviour.h"
#include "core/utils/parse_number.h"
#include "services/hub/service_data.h"
#include "services/hub/services_config.h"
#include "services/hub/services_controller.h"
#include "services/sheets/editor_tool_helper.h"

namespace Qelv {
namespace {

// Reads the number between prefix and end, or up to the end of the name when end is empty. With
// "rev_inter_" and no end, "rev_inter_20" gives 20, while "rev_inter_n_reward_20" gives nothing
// because "n_reward_20" is not a number. That keeps families with overlapping prefixes apart.
std::optional<int> TryGetValueEvent(const std::string& name, const std::string& prefix, const std::string& end) {
    const auto prefixAt = name.find(prefix);
    if (prefixAt == name.npos) return std::nullopt;
    const auto from = prefixAt + prefix.size();
    const auto to = end.empty() ? name.size() : name.find(end, from);
    if (to == name.npos) return std::nullopt;
    return ParseWholeText<int>(name.substr(from, to - from));
}

std::string IapEventName(std::string productId) {
    std::ranges::replace(productId, '.', '_');
    return "iap_" + productId;
}

// Text made only of blanks comes back empty, so such a cell counts as not filled in.
std::string Trimmed(const std::string& text) {
    const size_t from = text.find_first_not_of(" \t\r\n");
    return from == text.npos ? std::string() : text.substr(from, text.find_last_not_of(" \t\r\n") - from + 1);
}

}  // namespace

bool AdjustAnalyticEventConfig::LoadData() {
    const auto defaultSheet = DownloadCsvFromAuthUrl(configUrl.defaultEventUrl);
    if (!defaultSheet) return false;
    const auto marketingSheet = DownloadCsvFromAuthUrl(configUrl.marketingEventUrl);
    if (!marketingSheet) return false;
    // Both sheets are at hand before anything changes, so a failed download leaves the current
    // table as it was. Starting from an empty table also drops events that are no longer in either
    // sheet.
    AdjustAnalyticEventConfig merged;
    merged.UpdateData(*defaultSheet, true);
    // Comes second on purpose: where both sheets name an event, the marketing row wins.
    merged.UpdateData(*marketingSheet, false);
    listData = std::move(merged.listData);
    return true;
}

std::optional<std::vector<std::vector<std::string>>> AdjustAnalyticEventConfig::DownloadCsvFromAuthUrl(
    const std::string& url) {
    platform::HttpReply reply;
    try {
        reply = EditorToolHelper::Send(EditorToolHelper::GetWebRequestCsvFromAuthUrl(url));
    } catch (const SheetError& error) {
        Log::Error(error.what());
        return std::nullopt;
    }
    if (!reply.Succeeded()) {
        Log::Error("Download Error");
        Log::Error("Downloading: " + url);
        Log::Error(reply.error);
        return std::nullopt;
    }
    Log::Info("Data downloaded:\n" + reply.body);
    try {
        auto rows = FromJson<std::vector<std::vector<std::string>>>(reply.body, ReadMode::Strict);
        // A sheet with a header but no events is accepted and adds no rows. Only a reply without
        // any row is refused, since columns are found through the header.
        if (!rows.empty()) return rows;
        Log::Error("The sheet at " + url + " has no header row");
    } catch (const JsonError& error) {
        Log::Error(fmt::format("The sheet at {} is not rows of texts: {}", url, error.what()));
    }
    return std::nullopt;
}

void AdjustAnalyticEventConfig::UpdateData(const std::vector<std::vector<std::string>>& sheetData, bool isDefault) {
    if (sheetData.empty()) return;
    // Columns are found by header text, so their order in the sheet is free. A missing header
    // gives -1, which GetValue turns into an empty text: no token, or a flag that is false.
    const auto columnOf = [&](const std::string& header) {
        const auto& names = sheetData.front();
        const auto found =
            std::ranges::find_if(names, [&](const std::string& name) { return Trimmed(name) == header; });
        return found == names.end() ? -1 : static_cast<int>(found - names.begin());
    };
    const int tokenColumn = columnOf("Adjust"), firebaseColumn = columnOf("Firebase");
    const int revenueColumn = columnOf("Adjust in app revenue");
    for (size_t i = 1; i < sheetData.size(); ++i) {
        const std::vector<std::string>& cells = sheetData[i];
        // The event name is taken from the first column whatever its header says.
        const std::string name = GetValue(0, cells);
        if (name.empty()) continue;
        auto row = std::ranges::find(listData, name, &Param::gameEvent);
        // Inserting may move the rows in memory, so the iterator is taken again from insert.
        if (row == listData.end()) row = listData.insert(listData.end(), Param{name, {}});
        // Replaces all settings of an event that is already listed, its token included, but the
        // row keeps its place. A default event is on for Firebase without a cell; a marketing
        // event needs exactly "TRUE". Uniqueness comes from the name itself, as in "unique_login".
        row->param = {.adjustEventId = GetValue(tokenColumn, cells),
                      .isPushEventFirebase = isDefault || GetValue(firebaseColumn, cells) == "TRUE",
                      .isAdjustRev = GetValue(revenueColumn, cells) == "TRUE",
                      .isUnique = name.find("unique") != name.npos};
    }
}

std::string AdjustAnalyticEventConfig::GetValue(int index, const std::vector<std::string>& listValue) {
    // Rows may be shorter than the header, so an index past the end reads as an empty cell.
    return index < 0 || index >= static_cast<int>(listValue.size()) ? std::string() : Trimmed(listValue[index]);
}

// Works by elimination: each product id removes the row it matches, and the rows left over have no
// product. The id "shop.pack1" expects the event "iap_shop_pack1".
void AdjustAnalyticEventConfig::CheckIapEvent(const std::vector<std::string>& productIds) const {
    std::vector<std::string> rows;
    for (const Param& row : listData) {
        if (row.gameEvent.starts_with("iap_")) rows.push_back(row.gameEvent);
    }
    const bool hadRows = !rows.empty();
    for (const std::string& id : productIds) {
        const std::string expected = IapEventName(id);
        if (const auto found = std::ranges::find(rows, expected); found != rows.end()) {
            rows.erase(found);
        } else {
            Log::Error(fmt::format("Missing event for package: {}, should event name have been: {}", id, expected));
        }
    }
    for (const std::string& name : rows) Log::Error("Missing package for event: " + name);
    if (rows.empty() && hadRows) Log::Info("All IAP event valid");
}

std::string AdjustAnalyticEventConfig::GetNameAllIapPackage(const std::vector<std::string>& productIds) {
    std::string names;
    for (const std::string& id : productIds) names += IapEventName(id) + "\n";
    if (names.empty()) {
        Log::Error("Not found any iap Package");
    } else {
        Log::Error("Name all Iap event name by Package");
        Log::Error(names);
    }
    return names;
}

// The pointer leads into listData and is valid only until the table is loaded again. Null means
// that the event is not listed.
const AdjustAnalyticEventConfig::Param* AdjustAnalyticEventConfig::GetEventParam(const std::string& eventName) const {
    const auto row = std::ranges::find(listData, eventName, &Param::gameEvent);
    return row == listData.end() ? nullptr : &*row;
}

std::map<std::string, std::string> AdjustAnalyticEventConfig::GetDictEvent() const {
    std::map<std::string, std::string> tokens;
    for (const auto& [name, param] : listData) {
        // An event without a token gets no entry, so a name found in this map has a token that can
        // be sent.
        if (!name.empty() && !param.adjustEventId.empty()) tokens[name] = param.adjustEventId;
    }
    return tokens;
}

// The caller picks the flag through a member pointer, so one loop serves every flag;
// &PlatformParam::isAdjustRev with true gives the revenue events.
std::set<std::string> AdjustAnalyticEventConfig::NamesWhere(bool PlatformParam::*flag, bool value) const {
    std::set<std::string> names;
    for (const auto& [name, param] : listData) {
        if (param.*flag == value) names.insert(name);
    }
    return names;
}

std::vector<int> AdjustAnalyticEventConfig::GetListValueEvent(const std::string& prefix, const std::string& end,
                                                              const std::string& ignore) const {
    std::vector<int> numbers;
    for (const auto& [number, name] : GetListValueEventWithEvent(prefix, end)) {
        // An empty ignore text filters nothing. It needs its own test, because find reports an
        // empty text in every name.
        if (ignore.empty() || name.find(ignore) == name.npos) numbers.push_back(number);
    }
    return numbers;
}

std::vector<std::pair<int, std::string>> AdjustAnalyticEventConfig::GetListValueEventWithEvent(
    const std::string& prefix, const std::string& end) const {
    std::vector<std::pair<int, std::string>> rows;
    for (const Param& row : listData) {
        if (const auto number = TryGetValueEvent(row.gameEvent, prefix, end)) rows.emplace_back(*number, row.gameEvent);
    }
    return rows;
}

std::map<RevAdType, std::vector<int>> AdjustAnalyticEventConfig::GetListMilestone() const {
    using enum RevAdType;
    std::map<RevAdType, std::vector<int>> lists;
    for (const RevAdType type : {INTER, BANNER, REWARD, INTER_N_REWARD}) {
        // Every type gets an entry, even when no event matches and its list is empty.
        lists[type] = GetListValueEvent(ServiceData::GetPrefixEvent(type));
        Log::Warning(fmt::format("{}:{}", EnumName(type), fmt::join(lists[type], ",")));
    }
    return lists;
}

std::vector<RevMilestone> AdjustAnalyticEventConfig::GetListRevAllAdCentMilestone() const {
    std::vector<RevMilestone> milestones;
    for (const auto& [cents, name] : GetListValueEventWithEvent("rev_all_ad_", "_cent")) {
        // The cast comes before the division, so "rev_all_ad_50_cent" gives 0.5; whole-number
        // division would give 0.
        milestones.emplace_back(name, static_cast<float>(cents) / 100);
        Log::Warning(fmt::format("{}:{}", name, milestones.back().step));
    }
    return milestones;
}

void AdjustAnalyticEventConfig::Validate() const {
    for (const Param& row : listData) {
        // GetEventParam returns the first row with a name, so a second row of the same name finds
        // an address other than its own and fails.
        Require(GetEventParam(row.gameEvent) == &row, "listData", "names " + row.gameEvent + " twice");
    }
    // Counts and totals are divided by these numbers.
    for (const char* prefix : {"rev_inter_", "rev_banner_", "rev_reward_", "rev_inter_n_reward_", "rev_all_ad_"}) {
        // Both endings are tried because a name matches only one of them: "rev_all_ad_50_cent"
        // yields no number with the empty ending, as "50_cent" is not a number.
        for (const char* end : {"", "_cent"}) {
            for (const auto& [number, name] : GetListValueEventWithEvent(prefix, end)) {
                Require(number > 0, "listData", "the milestone " + name + " must be above 0");
            }
        }
    }
}

void AdjustAnalyticEventConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, configUrl, listData);
}

void AdjustAnalyticEventConfig::PlatformConfigUrl::Fields(FieldTable& table) {
    RECORD_FIELDS(table, defaultEventUrl, marketingEventUrl, appVersion);
}

void AdjustAnalyticEventConfig::PlatformParam::Fields(FieldTable& table) {
    RECORD_FIELDS(table, adjustEventId, isPushEventFirebase, isAdjustRev, isUnique);
}

void AdjustAnalyticEventConfig::Param::Fields(FieldTable& table) {
    RECORD_FIELDS(table, gameEvent, param);
}

const AdjustAnalyticEventConfig& AdjustController::Table() {
    return Controllers::Get<ServicesController>().config->EventTable();
}

}  // namespace Qelv
