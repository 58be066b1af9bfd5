// What is left behind by 200 levels in one run, played by real input from each win screen to the next.

#include <malloc.h>

#include "core/core.h"
#include "core/utils/log_buffer.h"
#include "game/measurements.h"
#include "measure.h"
#include "modes/goods_sort/drive/goods_sort_bot.h"
#include "platform/device/preference_store.h"
#include "platform/platform.h"
#include "platform/standins/analytics/analytics_journal.h"
#include "temporary_folder.h"
#include "way_to_level.h"

namespace bench {
namespace {

using namespace Qelv;
using platform::Platform;

constexpr int kEarlyLevels = 20, kAllLevels = 200;
/// The run starts here, so that the first count is taken past the last thing that opens by level (the starter pack
/// shows from level 23 and brings its page into the level-start popup): what is compared is what 180 more levels leave
/// behind, not what the record has since unlocked.
constexpr int kFirstLevel = 10;

struct Holdings {
    int nodes = 0;
    int tweens = 0;
    double kilobytes = 0;
};

double HeapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// The player's record and the stored form of all records, weighed by making copies of them.
double SaveKilobytes() {
    const double before = HeapKilobytes();
    const auto record = FromJson<PlayerSecret>(ToJson(Shared::PlayerData()));
    const auto stored = Platform::Current().Prefs().Entries();
    return HeapKilobytes() - before;
}

/// These two keep their latest lines, up to a fixed number.
void LevelOutHistories() {
    Platform::Current().Journal().TakeRecent();
    for (std::size_t line = 0; line < SaveLog::kCapacity; ++line) SaveLog::AddLog({}, {}, SaveLog::kLog, {});
}

void WinLevels(Driver& driver, int count) {
    for (; count > 0; --count) {
        // A deal with no room in it ends as soon as a good is touched.
        while (!IsLevelRunning()) ReachLevel(driver);
        if (!SolveLevel(driver).won) Fail("The bot lost a level");
    }
}

/// Levels differ in size, so the count is always taken on the same small board.
Holdings TakeStock(Driver& driver) {
    ReachLevel(driver);
    StartLevel(driver, MakeLevel({{{1, 1, 0}}, {{1, 0, 0}}}));
    driver.Wait(10);
    LevelOutHistories();
    const double heap = HeapKilobytes();
    return {Scene::NodeCount(), tween::Count(), heap - SaveKilobytes()};
}

}  // namespace

void MeasureGrowth(const std::string& /*folder*/) {
    const TemporaryFolder newInstall;
    Driver driver({.dataDir = newInstall.Path(), .scripts = {{"ads", "watched"}}});
    driver.SkipToLevel(kFirstLevel);
    WinLevels(driver, kEarlyLevels);
    const Holdings early = TakeStock(driver);
    WinLevels(driver, kAllLevels - kEarlyLevels);
    const Holdings late = TakeStock(driver);
    Report("nodes", late.nodes - early.nodes);
    Report("tweens", late.tweens - early.tweens);
    Report("memory", late.kilobytes - early.kilobytes);
}

}  // namespace bench
