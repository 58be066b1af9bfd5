/*
 * Sends every message through one function: a holding thread's messages go into its Held object,
 * others pass the filter, then reach the sink or standard error, then the hook. Filter, hook and
 * sink are shared by all threads, while the held pointer is one per thread.
 */
#include "engine/base/log.h"

#include <cstdio>

#include "engine/base/error_stream.h"

namespace engine {
namespace {

LogLevel s_Filter = LogLevel::Info;
Log::Receiver s_Hook;
Log::Receiver s_Sink;
thread_local Log::Held* t_Held = nullptr;

}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
    static constexpr const char* kNames[] = {"info", "warning", "error", "FAILURE"};
    if (t_Held) {
        // Kept before the filter is asked, so the filter in force at WriteAll decides.
        t_Held->m_Messages.emplace_back(level, message);
        return;
    }
    if (level < s_Filter) return;
    if (s_Sink) {
        s_Sink(level, message);
    } else {
        WriteToErrorStream(fmt::format("[{}] {}\n", kNames[static_cast<int>(level)], message));
    }
    if (s_Hook) s_Hook(level, message);
}

Log::Held::Held() : m_Outer(std::exchange(t_Held, this)) {}

Log::Held::~Held() {
    // Holds nest, so they must end in reverse order on their own thread.
    t_Held = m_Outer;
}

void Log::Held::WriteAll(const std::vector<Message>& messages) {
    for (const auto& [level, message] : messages) Write(level, message);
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
