// The real game on one of its fullest boards, with every helper going off.

#include "core/core.h"
#include "engine/render/screenshot.h"
#include "goods_sort_bot.h"
#include "measure.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "temporary_folder.h"

int main() try {
    using namespace bench;
    using namespace Qelv;
    constexpr int kLevel = 110, kBuilds = 9;
    Log::SetSink([](LogLevel, const std::string&) {});
    const TemporaryFolder folder;
    Driver driver({.dataDir = folder.Path()});
    driver.SkipToLevel(kLevel);
    StartLevel(driver);
    StuffModeGroup& board = Shared::StuffModeGroup();

    std::vector<double> builds;
    for (int build = 0; build < kBuilds; ++build) {
        builds.push_back(Timed([&] { board.SetNewLevel(kLevel - 1); }));
        driver.Frame();
    }
    board.StartGameManual();

    // Counting the draw calls lays the whole picture out, which is all of drawing but the rasterising.
    std::vector<double> frames;
    int drawCalls = CountDrawCalls();
    const auto measureUntilAtRest = [&] {
        while (board.IsBoardBusy()) {
            frames.push_back(Timed([&] {
                driver.Frame();
                drawCalls = std::max(drawCalls, CountDrawCalls());
            }));
        }
    };
    board.UseHelperFreeze({});
    board.UseBoosterSuperWand({}, true, true);
    measureUntilAtRest();
    board.UseCleanUp({});
    measureUntilAtRest();
    board.UseRocket({});
    measureUntilAtRest();

    Report("work", Percentile(frames, 99));
    Report("build", Percentile(builds, 50));
    Report("drawCalls", drawCalls);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
