// One of the fullest boards, with every helper going off.

#include "core/core.h"
#include "game/boards.h"
#include "level_bot.h"
#include "measure.h"
#include "modes/goods_sort/board/stuff_mode_group.h"

namespace bench {
namespace {

using namespace Qelv;

constexpr int kFullLevel = 110;

/// By real taps, through the level's start popup and whatever else comes up; then the level is built again, timed.
double StartFullLevel(Driver& driver) {
    constexpr int kBuilds = 9;
    StartLevel(driver);
    StuffModeGroup& board = Qelv::StuffMode::Board();
    std::vector<double> builds;
    for (int build = 0; build < kBuilds; ++build) {
        builds.push_back(Timed([&] { board.SetNewLevel(kFullLevel - 1); }));
        driver.Frame();
    }
    board.StartGameManual();
    return Percentile(builds, 50);
}

void UseEveryHelper(Driver& /*driver*/, const Action& runFrame) {
    StuffModeGroup& board = Qelv::StuffMode::Board();
    const auto runUntilAtRest = [&] {
        while (board.IsBoardBusy()) runFrame();
    };
    board.UseHelperFreeze({});
    board.UseBoosterSuperWand({}, true, true);
    runUntilAtRest();
    board.UseCleanUp({});
    runUntilAtRest();
    board.UseRocket({});
    runUntilAtRest();
}

}  // namespace

const ModeBoards kGoodsSortBoards("goodsSort",
                                  {.homeLevel = kFullLevel, .start = StartFullLevel, .play = UseEveryHelper});

}  // namespace bench
