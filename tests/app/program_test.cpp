// The game as a player starts it: whatever keeps it from running must say so in one line and end with an error.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "platform/scratch_folder.h"

namespace {

using namespace testing;
namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;
    std::string errors;
};

/// Runs the program with no display and no sound, and keeps what it wrote to standard error. The system's graphics
/// driver leaves a few allocations behind when it is unloaded, so the leak report of the sanitizers is turned off.
Outcome Start(const fs::path& program, const std::string& environment, const std::string& arguments) {
    const std::string command = fmt::format(
        "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 {} timeout 60 '{}' {} "
        "2>&1 >/dev/null",
        environment, program.string(), arguments);
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char chunk[4096];
    for (size_t count; (count = fread(chunk, 1, sizeof chunk, pipe)) > 0;) outcome.errors.append(chunk, count);
    const int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

std::string LastLine(const std::string& text) {
    const std::string trimmed = text.substr(0, text.find_last_not_of('\n') + 1);
    return trimmed.substr(trimmed.rfind('\n') + 1);
}

class ProgramTest : public Test {
protected:
    /// A copy of the program in a folder of its own, with no assets beside it.
    fs::path Stranded() {
        const fs::path copy = fs::path(folder.path) / "bin/tarnwick";
        fs::create_directories(copy.parent_path());
        fs::create_directories(fs::path(folder.path) / "share/tarnwick");
        std::error_code error;
        fs::create_hard_link(program, copy, error);
        if (error) fs::copy_file(program, copy);
        return copy;
    }

    platform::ScratchFolder folder;
    fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "tarnwick";
};

TEST_F(ProgramTest, WhatKeepsTheGameFromStartingIsOneLineAndAnError) {
    const std::string data = "--data-dir '" + folder.File("data") + "'";
    const struct {
        const char* what;
        bool isStranded;
        std::string environment, arguments;
        const char* says;
    } cases[] = {
        {"an unknown option", false, "", "--bogus", "--bogus"},
        {"a bad size", false, "", data + " --size 12", "--size"},
        {"no display", false, "", data, "no display"},
        {"no display, with an empty driver", false, "SDL_VIDEODRIVER=", data, "no display"},
        {"a missing asset", true, "SDL_VIDEODRIVER=offscreen", data, "missing asset"},
    };
    for (const auto& [what, isStranded, environment, arguments, says] : cases) {
        const Outcome outcome = Start(isStranded ? Stranded() : program, environment, arguments);
        EXPECT_NE(outcome.exitCode, 0) << what;
        EXPECT_THAT(LastLine(outcome.errors), AllOf(StartsWith("tarnwick: "), HasSubstr(says))) << what;
    }
}

}  // namespace
