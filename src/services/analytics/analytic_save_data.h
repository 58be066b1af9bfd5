#pragma once

#include "engine/records/record.h"

namespace Qelv {

/// The back-ends that send a unique event only once.
enum class AnalyticDataParamType { Adjust = 1, Firebase = 2 };

struct AnalyticDataParam {
    std::string eventName;
    std::vector<AnalyticDataParamType> listType;

    void Fields(engine::FieldTable& table) { RECORD_FIELDS(table, eventName, listType); }
};

/// The saved record of which back-end has sent which unique event.
struct AnalyticSaveData {
    static constexpr const char* ANALYTIC_DATA_KEY = "AnalyticEventData";

    std::vector<AnalyticDataParam> listParam;

    bool IsPushedEvent(const std::string& eventName, AnalyticDataParamType type) const;
    void AddData(const std::string& eventName, AnalyticDataParamType type);
    void Fields(engine::FieldTable& table);
};

}  // namespace Qelv
