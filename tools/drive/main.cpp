/*
 * Reads the options, builds one Driver from them and feeds it standard input line by line until
 * the input ends.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/window_size.h"
#include "driver.h"

namespace {

engine::DateTime ParseNow(const std::string& text) {
    const auto now = engine::DateTime::ParseIso(text);
    // Failing here, while the options are being parsed, keeps a bad time from ever reaching the
    // Driver.
    if (!now) engine::Fail("--now must be a time such as 2026-03-10T15:00:00");
    return *now;
}

}  // namespace

int main(int argc, char** argv) {
    Qelv::Driver::Options options;
    CLI::App line("Plays Tarnwick Shelves without a window: commands on standard input, a line of JSON for each.");
    line.add_option("--data-dir", options.dataDir, "The folder of the save")->required();
    line.add_option_function<std::string>(
        "--now", [&](const std::string& text) { options.now = ParseNow(text); }, "The wall clock at the start");
    line.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.size = Qelv::ParseWindowSize(text); }, "The window, as WxH");
    line.add_option("--seed", options.seed, "The seed of all chance");
    line.add_option("--service", options.scripts, "A stand-in and its outcome, from the first moment on");
    line.add_flag("--developer", options.developer, "Unlocks the debug panel");
    try {
        line.parse(argc, argv);
        Qelv::Driver driver(options);
        for (std::string command; std::getline(std::cin, command);) {
            // An empty line gets no answer. std::endl flushes each answer, so a program at the
            // other end of a pipe can read it before sending its next command.
            if (!command.empty()) std::cout << driver.Run(command) << std::endl;
        }
    } catch (const CLI::Success& help) {
        // CLI::Success, thrown for --help, is itself a std::exception, so it must be caught first
        // or help would end as a failure.
        return line.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "tarnwick-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
