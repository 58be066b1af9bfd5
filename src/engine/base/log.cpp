#include "engine/base/log.h"

#include <cstdio>

namespace engine {
namespace {

LogLevel s_Filter = LogLevel::Info;
Log::Receiver s_Hook;
Log::Receiver s_Sink;

}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
    static constexpr const char* kNames[] = {"info", "warning", "error", "FAILURE"};
    if (level < s_Filter) return;
    if (s_Sink) {
        s_Sink(level, message);
    } else {
        std::fprintf(stderr, "[%s] %s\n", kNames[static_cast<int>(level)], message.c_str());
    }
    if (s_Hook) s_Hook(level, message);
}

void Log::SetFilter(LogLevel lowest) {
    s_Filter = lowest;
}
LogLevel Log::Filter() {
    return s_Filter;
}
void Log::SetHook(Receiver hook) {
    s_Hook = std::move(hook);
}
void Log::SetSink(Receiver sink) {
    s_Sink = std::move(sink);
}

}  // namespace engine
