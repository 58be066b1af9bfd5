/*
 * Keeps one entry for each event name, with the back-ends that have sent it.
 */
#include "services/analytics/analytic_save_data.h"

namespace Qelv {

bool AnalyticSaveData::IsPushedEvent(const std::string& eventName, AnalyticDataParamType type) const {
    const auto entry = std::ranges::find(listParam, eventName, &AnalyticDataParam::eventName);
    return entry != listParam.end() && std::ranges::count(entry->listType, type) > 0;
}

void AnalyticSaveData::AddData(const std::string& eventName, AnalyticDataParamType type) {
    const auto entry = std::ranges::find(listParam, eventName, &AnalyticDataParam::eventName);
    // The first send creates the entry and later ones extend it: Adjust, then Firebase, then
    // Adjust again leaves one entry holding Adjust and Firebase.
    if (entry == listParam.end()) {
        listParam.push_back({eventName, {type}});
    } else if (!IsPushedEvent(eventName, type)) {
        entry->listType.push_back(type);
    }
}

void AnalyticSaveData::Fields(engine::FieldTable& table) {
    RECORD_FIELDS(table, listParam);
}

}  // namespace Qelv
