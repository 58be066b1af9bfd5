#pragma once

#include <exception>
#include <functional>
#include <string>

namespace engine {

using Action = std::function<void()>;

/// Runs a copy of the callback when it is set, so the callback may replace the variable that holds it.
template <class Function, class... Args>
void Invoke(Function callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

/// Throws an ordinary error with this message.
[[noreturn]] void Fail(const std::string& message);

/// Ends the program with one clear line. Boundaries let it pass: it is for broken assets and configuration.
class FatalError : public std::exception {
public:
    explicit FatalError(std::string message) : m_Message(std::move(message)) {}
    const char* what() const noexcept override { return m_Message.c_str(); }

private:
    std::string m_Message;
};

/// Logs and counts the exception being handled; a FatalError is thrown on.
void ReportFailure(const char* where);
/// How many failures the boundaries have caught in this run.
int CaughtFailures();

/// A failure boundary: what `work` throws is logged and counted, and the caller goes on.
template <class Work>
void Guard(const char* where, Work&& work) {
    try {
        work();
    } catch (...) {
        ReportFailure(where);
    }
}

}  // namespace engine
