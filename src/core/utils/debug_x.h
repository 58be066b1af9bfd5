#pragma once

#include "core/engine.h"

namespace Qelv {

/// Logging for the game's own complaints, which never count as more than a warning.
struct DebugX {
    static void Log(const std::string& message) { engine::Log::Info(message); }
    static void LogWarning(const std::string& message) { engine::Log::Warning(message); }
    static void LogError(const std::string& message) { LogWarning(message); }
    static void LogAssertion(const std::string& message) { LogWarning(message); }
};

/// Vectors in the log.
struct LogHelper {
    static void Log(Vec2 v, const std::string& label) { Log(v.x, v.y, label); }
    static void Log(float x, float y, const std::string& label) {
        for (const std::string& line : {label, fmt::format("x: {}", x), fmt::format("y: {}", y)}) DebugX::Log(line);
    }
    /// These two only make the text.
    static std::string Log(Vec2 v) { return fmt::format("({}, {})", v.x, v.y); }
    static std::string Log(Vec3 v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }
};

}  // namespace Qelv
