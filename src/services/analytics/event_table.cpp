#include "services/analytics/event_table.h"

#include "core/base_behaviour.h"
#include "core/utils/parse_number.h"
#include "services/hub/service_data.h"
#include "services/hub/services_config.h"
#include "services/hub/services_controller.h"

namespace Qelv {
namespace {

std::optional<int> TryGetValueEvent(const std::string& name, const std::string& prefix, const std::string& end) {
    const auto prefixAt = name.find(prefix);
    if (prefixAt == name.npos) return std::nullopt;
    const auto from = prefixAt + prefix.size();
    const auto to = end.empty() ? name.size() : name.find(end, from);
    if (to == name.npos) return std::nullopt;
    return ParseWholeText<int>(name.substr(from, to - from));
}

}  // namespace

const AdjustAnalyticEventConfig::Param* AdjustAnalyticEventConfig::GetEventParam(const std::string& eventName) const {
    const auto row = std::ranges::find(listData, eventName, &Param::gameEvent);
    return row == listData.end() ? nullptr : &*row;
}

std::map<std::string, std::string> AdjustAnalyticEventConfig::GetDictEvent() const {
    std::map<std::string, std::string> tokens;
    for (const auto& [name, param] : listData) {
        if (!name.empty() && !param.adjustEventId.empty()) tokens[name] = param.adjustEventId;
    }
    return tokens;
}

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
        lists[type] = GetListValueEvent(ServiceData::GetPrefixEvent(type));
        Log::Warning(fmt::format("{}:{}", EnumName(type), fmt::join(lists[type], ",")));
    }
    return lists;
}

std::vector<RevMilestone> AdjustAnalyticEventConfig::GetListRevAllAdCentMilestone() const {
    std::vector<RevMilestone> milestones;
    for (const auto& [cents, name] : GetListValueEventWithEvent("rev_all_ad_", "_cent")) {
        milestones.emplace_back(name, static_cast<float>(cents) / 100);
        Log::Warning(fmt::format("{}:{}", name, milestones.back().step));
    }
    return milestones;
}

void AdjustAnalyticEventConfig::Validate() const {
    for (const Param& row : listData) {
        Require(GetEventParam(row.gameEvent) == &row, "listData", "names " + row.gameEvent + " twice");
    }
    // Counts and totals are divided by these numbers.
    for (const char* prefix : {"rev_inter_", "rev_banner_", "rev_reward_", "rev_inter_n_reward_", "rev_all_ad_"}) {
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
