/*
 * Turns the command line into the import's options, prints the log to standard output with the
 * level in front, and makes the result of Run the exit status.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/base/log.h"
#include "sheet_import/sheet_import.h"

int main(int argc, char** argv) {
    CLI::App options("Fills a configuration table from a shared spreadsheet, through the spreadsheet proxy.");
    Qelv::SheetImport::Options import;
    options.add_option("--data-dir", import.dataDir, "The game's data folder, for settings.json")->required();
    options.add_option("--assets", import.assetsDir, "The assets folder whose files are rewritten")
        ->capture_default_str();
    options.add_option("--timeout", import.timeoutSeconds, "Seconds before a fetch gives up")->capture_default_str();
    options.add_option("table", import.table, "One of:\n" + Qelv::SheetImport::TableList())->required();
    // Not required here, because some tables take no source; Run checks it against the table's
    // name.
    options.add_option("source", import.source, "A sheet's sharing link, or a CSV file");
    // Bad arguments and --help return from main at this point, before the log has its sink.
    CLI11_PARSE(options, argc, argv);

    // The log is the import's account of what it did; the one line of a failure goes to standard error.
    engine::Log::SetSink([](engine::LogLevel level, const std::string& message) {
        // Indexed by the level's number, so the names must stay in the order of LogLevel.
        static constexpr const char* kNames[] = {"info", "warning", "error", "FAILURE"};
        fmt::print("[{}] {}\n", kNames[static_cast<int>(level)], message);
    });
    return Qelv::SheetImport::Run(import, std::cerr);
}
