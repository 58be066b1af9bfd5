#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Failure };

/// The one log of the program. A message below the filter is dropped; any other goes to the sink (standard error
/// unless replaced) and to the hook. The hook and the filter last as long as the current run.
struct Log {
    using Receiver = std::function<void(LogLevel level, const std::string& message)>;

    static void Write(LogLevel level, const std::string& message);
    static void Info(const std::string& message) { Write(LogLevel::Info, message); }
    static void Warning(const std::string& message) { Write(LogLevel::Warning, message); }
    static void Error(const std::string& message) { Write(LogLevel::Error, message); }

    static void SetFilter(LogLevel lowest);
    static LogLevel Filter();
    static void SetHook(Receiver hook);
    /// An empty sink restores standard error.
    static void SetSink(Receiver sink);

    /// While one lives, what its thread writes is kept in it rather than written, so that work on another thread can
    /// have the main thread write its messages out.
    class Held {
    public:
        using Message = std::pair<LogLevel, std::string>;

        Held();
        ~Held();
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;

        std::vector<Message> Take() { return std::exchange(m_Messages, {}); }
        static void WriteAll(const std::vector<Message>& messages);

    private:
        friend struct Log;
        Held* m_Outer;
        std::vector<Message> m_Messages;
    };
};

}  // namespace engine
