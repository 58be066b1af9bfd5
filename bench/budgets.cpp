// Runs the measured programs that lie beside this one and prints how they stand against the budgets. To add a row,
// have a program Report a figure and list it in kBudgets.

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "measure.h"

namespace {

using Figures = std::map<std::string, double>;

struct Budget {
    const char* measure;
    /// The program "tarnwick-bench-<program>", and the name under which it reports the figure.
    const char* program;
    const char* figure;
    const char* unit;
    /// A multiple of this figure of the bare program; with none, the limit itself.
    const char* bareFigure;
    double limit;
};

constexpr Budget kBudgets[] = {
    {"start to first frame, from a save", "start", "start", "ms", "start", 2.5},
    {"400 sprites as nodes, a frame", "sprites", "frame", "ms", "frame", 1.15},
    {"own work in a frame with effects, 99th pct.", "level", "work", "ms", "frame", 0.6},
    {"building a level", "level", "build", "ms", "frame", 3},
    {"draw calls on a full board with effects", "level", "drawCalls", "", nullptr, 40},
};

/// The programs take turns, and each figure is the best of its rounds: other work on the machine only ever adds.
constexpr int kRounds = 5;

std::string OutputOf(const std::string& program) {
    // Paths go through the environment, so that the shell never reads them as commands.
    const auto path = std::filesystem::canonical("/proc/self/exe").replace_filename("tarnwick-bench-" + program);
    setenv("MEASURED", path.c_str(), 1);
    FILE* pipe = popen(R"(exec "$MEASURED" "$DATA_FOLDER")", "r");
    std::string output;
    for (char line[256]; pipe && std::fgets(line, sizeof line, pipe);) output += line;
    if (!pipe || pclose(pipe) != 0) throw std::runtime_error(path.string() + " failed");
    return output;
}

void Measure(const std::string& program, Figures& best) {
    const double startedAt = bench::Now();
    std::istringstream output(OutputOf(program));
    std::string name;
    for (double value = 0; output >> name >> value;) {
        if (name == "firstFrameAt") {
            name = "start";
            value -= startedAt;
        }
        best[name] = best.contains(name) ? std::min(best[name], value) : value;
    }
}

/// Every program is handed the same save folder, so after the first round the game starts from a save.
void MeasureAll(std::map<std::string, Figures>& results) {
    std::string folder = std::filesystem::temp_directory_path() / "tarnwick-bench-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("Cannot make " + folder);
    setenv("DATA_FOLDER", folder.c_str(), 1);
    for (int round = 0; round < kRounds; ++round) {
        for (auto& [program, figures] : results) Measure(program, figures);
    }
    std::filesystem::remove_all(folder);
}

void PrintRow(const Budget& budget, double value, const Figures& bare) {
    const double share = budget.bareFigure ? value / bare.at(budget.bareFigure) : value;
    const char* times = budget.bareFigure ? " x" : "";
    fmt::print("{:<48}{:>9.2f} {:<4}{:>8.2f}{:<2}{:>8.2f}{:<2}  {}\n", budget.measure, value, budget.unit, share, times,
               budget.limit, times, share <= budget.limit ? "ok" : "OVER");
}

}  // namespace

int main() try {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::map<std::string, Figures> results{{"bare", {}}};
    for (const Budget& budget : kBudgets) results[budget.program];
    MeasureAll(results);

    const Figures& bare = results.at("bare");
    fmt::print("Bare: first frame after {:.0f} ms, {:.2f} ms a frame, {:.0f} MB\n\n", bare.at("start"),
               bare.at("frame"), bare.at("memory"));
    fmt::print("{:<48}{:>9}{:>15}{:>10}\n", "Measure", "Figure", "Against bare", "Budget");
    for (const Budget& budget : kBudgets) PrintRow(budget, results.at(budget.program).at(budget.figure), bare);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
