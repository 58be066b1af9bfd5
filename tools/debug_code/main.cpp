// Prints today's code for the debug panel, from `debugSecret` in a data folder's settings.json.

#include <fmt/core.h>

#include "core/cheats/daily_code.h"
#include "platform/device/data_folder.h"
#include "platform/device/files.h"
#include "platform/device/settings.h"
#include "platform/device/system_wall_clock.h"

namespace {

// Checks for the file first, so that a missing file and a missing secret give different messages.
// The code is made from the secret and the current UTC time.
std::string TodaysCode(const std::string& dataDir) {
    const std::string path = dataDir + "/settings.json";
    if (!platform::ReadFile(path)) throw std::runtime_error("There is no " + path + ".");
    const std::string secret = platform::Settings::Peek(path).debugSecret;
    if (secret.empty()) throw std::runtime_error("Set \"debugSecret\" in " + path + " first.");
    return Qelv::GetOTPPassword(secret, platform::SystemWallClock().UtcNow());
}

}  // namespace

int main(int argc, char** argv) {
    // The count is tested first, so argv[1] is read only when it exists.
    const bool hasFolder = argc == 3 && std::string_view(argv[1]) == "--data-dir";
    if (argc != 1 && !hasFolder) {
        fmt::print(stderr, "Usage: tarnwick-debug-code [--data-dir DIR]\n");
        return 2;
    }
    try {
        // The code goes to standard output and errors to standard error, so a script can capture
        // the code alone. The exit status is 2 for wrong usage and 1 for a failure.
        fmt::print("{}\n", TodaysCode(hasFolder ? argv[2] : platform::DataFolder::DefaultPath()));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
