#pragma once

#include <deque>
#include <string>

namespace Qelv {

/// The newest messages of the log, for the support mail and the debug panel.
class SaveLog {
public:
    enum LogType { kError, kAssertion, kWarning, kLog, kException };

    struct Logs {
        std::string condition;
        std::string stackTrace;
        int type = kLog;
        /// Local time.
        std::string dateTime;
    };

    static constexpr size_t kCapacity = 5000;

    /// Hooks the engine's log, so that every message is added from now on.
    static void CaptureEngineLog();
    static void AddLog(std::string condition, std::string stackTrace, int type, std::string dateTime);
    /// Oldest first.
    static const std::deque<Logs>& GetLog();
    static std::string ToJson();
};

}  // namespace Qelv
