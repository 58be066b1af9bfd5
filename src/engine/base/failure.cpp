/*
 * Turns thrown exceptions into log lines and a count that belongs to the run, so a new run counts
 * from zero.
 */
#include "engine/base/failure.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/run_local.h"

namespace engine {
namespace {

struct FailureCount {
    int value = 0;
};

}  // namespace

void Fail(const std::string& message) {
    throw std::runtime_error(message);
}

void ReportFailure(const char* where) {
    std::string message = "unknown failure";
    try {
        // Rethrown to learn its type, so this must be called while an exception is being handled;
        // otherwise the program terminates.
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
    }
    ++RunLocal<FailureCount>().value;
    Log::Write(LogLevel::Failure, fmt::format("{} (in {})", message, where));
}

int CaughtFailures() {
    return RunLocal<FailureCount>().value;
}

}  // namespace engine
