// Runs the measured programs that lie beside this one and prints how they stand against the budgets. To add a row,
// have a measurement Report a figure and list it in kBudgets; a row that every mode's board is held to goes in
// kModeBudgets, and a mode in kModes.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "measure.h"

namespace {

namespace fs = std::filesystem;

using Figures = std::map<std::string, double>;

/// Timings are taken several times, in turns, and the best counts: other work on the machine only ever adds.
constexpr int kTimingRounds = 5;

/// One process: "tarnwick-bench-<program> <name> <folder>".
struct Measurement {
    std::string program;
    std::string name;
    int rounds;
};

const Measurement kPrepare{"game", "prepare", 1};
/// The start before the measured ones, which leaves what a returning player's folder has beside the save.
const Measurement kFirstStart{"game", "start", 1};
const Measurement kList{"game", "list", 1};
const Measurement kBuilds{"builds", "builds", 1};
const Measurement kMeasurements[] = {
    {"bare", "bare", kTimingRounds},
    {"engine", "sprites", kTimingRounds},
    {"game", "start", kTimingRounds},
    {"game", "save", kTimingRounds},
    {"game", "screens", 1},
    {"game", "growth", 1},
    {"game", "minimised", 1},
    {"game", "idle", 1},
    {"game", "size", 1},
};

/// Each mode's fullest board is held to the rows of a full level. Its bench folder measures them under its name.
struct Mode {
    const char* title;
    const char* measurement;
};

constexpr Mode kModes[] = {
    {"goods sort", "goodsSort"},
    {"tile match", "tiles"},
    {"balloon", "balloon"},
    {"good sort", "goodSort"},
};

/// The three processes of a mode's board, as bench/game/boards.h names them.
std::vector<Measurement> MeasurementsOf(const Mode& mode) {
    const std::string name = mode.measurement;
    return {{"game", name, kTimingRounds}, {"game", name + "Frames", kTimingRounds}, {"game", name + "Memory", 1}};
}

struct Budget {
    std::string title;
    /// The measurement, and the name under which it reports the figure.
    std::string measurement;
    const char* figure;
    const char* unit;
    /// A multiple of this figure of the bare program; with none, the limit itself.
    const char* bareFigure;
    double limit;
};

/// In kilobytes. The heap's size also counts the allocator's spare blocks and the room in lists that have seen a larger
/// board, so it is never exactly the same twice.
constexpr double kHeapSlack = 256;
/// Effects are not held to the budget of a screen at rest; this only says when they have grown out of hand.
constexpr double kLayersWithEffects = 4;

/// The rows of a full level, for each mode. A row's measurement is the suffix of the mode's own name.
const Budget kModeBudgets[] = {
    {"peak memory in a full level", "Memory", "memory", "MB", "memory", 2},
    {"own work in a frame with effects, 99th pct.", "", "work", "ms", "frame", 0.6},
    {"worst frame of own work in a full level", "", "worstWork", "ms", "frame", 0.6},
    {"building a level", "", "build", "ms", "frame", 3},
    {"frame of a full level at rest", "Frames", "atRest", "ms", "frame", 1.2},
    {"frame of a full level with effects", "Frames", "withEffects", "ms", "frame", 1.2},
    {"draw calls on a full board with effects", "", "drawCalls", "", nullptr, 40},
    {"layers shaded: full level at rest", "", "layersAtRest", "", nullptr, 2.5},
    {"layers shaded: median frame with effects", "", "layersWithEffects", "", nullptr, kLayersWithEffects},
};

const Budget kBudgets[] = {
    {"start to first frame of home, at level 1000", "start", "start", "ms", "start", 1.5},
    {"400 sprites as nodes, a frame", "sprites", "frame", "ms", "frame", 1.15},
    {"one save at level 1000", "save", "save", "ms", "frame", 3},
    {"a save's share of its frame, at level 1000", "save", "saveInFrame", "ms", "frame", 0.2},
    {"draw calls, most on any screen", "screens", "drawCalls", "", nullptr, 40},
    {"20 levels played to 200: more nodes", "growth", "nodes", "", nullptr, 0},
    {"20 levels played to 200: more tweens", "growth", "tweens", "", nullptr, 0},
    {"20 levels played to 200: more memory, beyond the save", "growth", "memory", "KB", nullptr, kHeapSlack},
    {"layers shaded: home", "screens", "layersHome", "", nullptr, 2.5},
    {"layers shaded: win screen", "screens", "layersWin", "", nullptr, 2.5},
    {"layers shaded: shop", "screens", "layersShop", "", nullptr, 2.5},
    {"layers shaded: most on any screen at rest", "screens", "layersMost", "", nullptr, 2.5},
    {"idle at home, 10 s: share of one processor", "idle", "processor", "", nullptr, 0.5},
    {"installed size", "size", "megabytes", "MB", nullptr, 80},
    {"minimised: frames drawn", "minimised", "frames", "", nullptr, 0},
    {"minimised: share of one processor", "minimised", "processor", "%", nullptr, 2},
    {"clean release build", "builds", "clean", "s", nullptr, 300},
    {"rebuild after editing one .cpp", "builds", "rebuild", "s", nullptr, 10},
};

/// The rows of the whole game first, then those of each mode's board.
std::vector<Budget> AllBudgets() {
    std::vector<Budget> budgets(std::begin(kBudgets), std::end(kBudgets));
    for (const Mode& mode : kModes) {
        for (Budget row : kModeBudgets) {
            row.title = fmt::format("{}: {}", mode.title, row.title);
            row.measurement = mode.measurement + row.measurement;
            budgets.push_back(std::move(row));
        }
    }
    return budgets;
}

/// Empty when the program fails, so that the other rows still get printed.
std::string OutputOf(const Measurement& measurement, const fs::path& folder) {
    // Paths go through the environment, so that the shell never reads them as commands.
    const fs::path program = fs::canonical("/proc/self/exe").replace_filename("tarnwick-bench-" + measurement.program);
    setenv("PROGRAM", program.c_str(), 1);
    setenv("FOLDER", folder.c_str(), 1);
    FILE* pipe = popen(fmt::format(R"(exec "$PROGRAM" {} "$FOLDER")", measurement.name).c_str(), "r");
    std::string output;
    for (char line[256]; pipe && std::fgets(line, sizeof line, pipe);) output += line;
    return pipe && pclose(pipe) == 0 ? output : std::string();
}

/// Takes measurements, each on a fresh copy of one player's save, and keeps the lowest of every figure.
class Bench {
public:
    Bench() {
        std::string folder = fs::temp_directory_path() / "tarnwick-bench-XXXXXX";
        if (!mkdtemp(folder.data())) throw std::runtime_error("Cannot make " + folder);
        m_Folder = folder;
    }
    ~Bench() {
        std::error_code ignored;
        fs::remove_all(m_Folder, ignored);
    }

    void PrepareSave() {
        Run(kPrepare, m_Folder / "save");
        if (results.at(kPrepare.name).empty()) throw std::runtime_error("Cannot prepare the player's save");
        // On a copy, so that every measured start is the first of its day, as the prepared save's is.
        fs::copy(m_Folder / "save", m_Folder / "yesterday", fs::copy_options::recursive);
        if (OutputOf(kFirstStart, m_Folder / "yesterday").empty()) throw std::runtime_error("The first start failed");
        fs::copy_file(m_Folder / "yesterday" / "first_pages.txt", m_Folder / "save" / "first_pages.txt");
    }
    /// The names of the measurements that the game's bench program has, as a mode's folder adds them.
    std::vector<std::string> ListMeasurements() {
        std::istringstream output(OutputOf(kList, m_Folder));
        std::vector<std::string> names;
        for (std::string name; output >> name;) names.push_back(name);
        return names;
    }
    void Take(const Measurement& measurement) {
        fs::remove_all(m_Folder / "copy");
        fs::copy(m_Folder / "save", m_Folder / "copy", fs::copy_options::recursive);
        Run(measurement, m_Folder / "copy");
    }

    std::map<std::string, Figures> results;

private:
    void Run(const Measurement& measurement, const fs::path& folder) {
        Figures& best = results[measurement.name];
        const double startedAt = bench::Now();
        std::istringstream output(OutputOf(measurement, folder));
        std::string name;
        for (double value = 0; output >> name >> value;) {
            if (name == "firstFrameAt") {
                name = "start";
                value -= startedAt;
            }
            best[name] = best.contains(name) ? std::min(best[name], value) : value;
        }
    }

    fs::path m_Folder;
};

constexpr int kTitleWidth = 62;

void PrintRow(const Budget& budget, double value, const Figures& bare) {
    const double share = budget.bareFigure ? value / bare.at(budget.bareFigure) : value;
    fmt::print("{:<62}{:>9.2f} {:<4}{:>10}{:>9} {:<4}{}\n", budget.title, value, budget.unit,
               budget.bareFigure ? fmt::format("{:.2f} x", share) : "", budget.limit,
               budget.bareFigure ? "x" : budget.unit, share <= budget.limit ? "ok" : "OVER");
}

/// False when a figure is missing.
bool PrintTable(const std::map<std::string, Figures>& results) {
    const Figures& bare = results.at("bare");
    if (bare.empty()) throw std::runtime_error("The bare program failed");
    fmt::print("Bare: first frame after {:.0f} ms, {:.2f} ms a frame, {:.0f} MB\n", bare.at("start"), bare.at("frame"),
               bare.at("memory"));
    fmt::print("The record at level 1000: {:.0f} KB\n\n", results.at(kPrepare.name).at("kilobytes"));
    fmt::print("{:<{}}{:>9}{:>15}{:>11}\n", "Measure", kTitleWidth, "Figure", "Against bare", "Budget");
    bool isComplete = true;
    for (const Budget& budget : AllBudgets()) {
        const auto figures = results.find(budget.measurement);
        if (budget.measurement == kBuilds.name && figures == results.end()) {
            fmt::print("{:<{}}only with --builds\n", budget.title, kTitleWidth);
        } else if (figures == results.end()) {
            fmt::print("{:<{}}not measured: the mode's bench folder has no such measurement\n", budget.title,
                       kTitleWidth);
            isComplete = false;
        } else if (figures->second.contains(budget.figure)) {
            PrintRow(budget, figures->second.at(budget.figure), bare);
        } else {
            fmt::print("{:<{}}FAILED\n", budget.title, kTitleWidth);
            isComplete = false;
        }
    }
    return isComplete;
}

}  // namespace

int main(int argc, char** argv) try {
    const bool timesBuilds = argc == 2 && argv[1] == std::string_view("--builds");
    if (argc > 1 && !timesBuilds) throw std::runtime_error("Usage: tarnwick-bench [--builds]");
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    Bench bench;
    bench.PrepareSave();
    std::vector<Measurement> measurements(std::begin(kMeasurements), std::end(kMeasurements));
    const std::vector<std::string> present = bench.ListMeasurements();
    for (const Mode& mode : kModes) {
        for (const Measurement& measurement : MeasurementsOf(mode)) {
            if (std::ranges::count(present, measurement.name)) measurements.push_back(measurement);
        }
    }
    for (int round = 0; round < kTimingRounds; ++round) {
        for (const Measurement& measurement : measurements) {
            if (round < measurement.rounds) bench.Take(measurement);
        }
    }
    if (timesBuilds) bench.Take(kBuilds);
    return PrintTable(bench.results) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
