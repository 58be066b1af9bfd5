/*
 * Keeps the latest log messages in a queue that belongs to the current run, and turns them into
 * JSON on demand. The engine's messages arrive through a hook and take the same path as direct
 * calls to AddLog, which drops the oldest entry once the queue is full.
 */
#include "core/utils/log_buffer.h"

#include "core/engine.h"

namespace Qelv {

namespace {

struct Buffer {
    std::deque<SaveLog::Logs> listLogs;
};

struct LogsRecord : SaveLog::Logs {
    void Fields(FieldTable& table) { RECORD_FIELDS(table, condition, stackTrace, type, dateTime); }
};

}  // namespace

void SaveLog::CaptureEngineLog() {
    Log::SetHook([](LogLevel level, const std::string& message) {
        // Indexed by the level's number, so the entries must stay in the order of LogLevel.
        // LogType numbers its values differently.
        static constexpr LogType kTypeOfLevel[] = {kLog, kWarning, kError, kException};
        AddLog(message, "", kTypeOfLevel[static_cast<int>(level)], Time::Now().Format("yyyy-MM-dd HH:mm:ss"));
    });
}

void SaveLog::AddLog(std::string condition, std::string stackTrace, int type, std::string dateTime) {
    auto& logs = RunLocal<Buffer>().listLogs;
    if (logs.size() == kCapacity) logs.pop_front();
    logs.push_back({std::move(condition), std::move(stackTrace), type, std::move(dateTime)});
}

const std::deque<SaveLog::Logs>& SaveLog::GetLog() {
    return RunLocal<Buffer>().listLogs;
}

std::string SaveLog::ToJson() {
    std::vector<LogsRecord> records;
    for (const Logs& entry : GetLog()) records.push_back({entry});
    return engine::ToJson(records);
}

}  // namespace Qelv
