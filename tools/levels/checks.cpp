/*
 * Plays level content with the solver and turns the outcome into a yes or no, for authored levels,
 * generator rows and the daily calendar. Each item gets its own Trial, which gathers the wins and
 * the broken deals, and the check then holds these against a threshold. A row is judged on many
 * deals, while an authored level or a day has to give exactly one win. An item that loses does not
 * stop a check, so one run lists all the failures, but a row without layouts ends it through
 * engine::Fail.
 */
#include "checks.h"

#include <algorithm>
#include <set>

#include "core/engine.h"
#include "curve.h"
#include "level_sets.h"

namespace levels {
namespace {

constexpr int kDeals = 100;
// Both limits are counts of wins out of kDeals, so they read as percentages only while kDeals is
// 100.
constexpr int kWinsNeeded = 95;
constexpr int kWinsNeededWhenHard = 80;
constexpr std::size_t kRowsShown = 6;

struct RowResult {
    // Points into the set that was tried, so a result must not outlive that set.
    const StuffLevelMakerData* row;
    Trial trial;
    int seconds;

    int Wins() const { return trial.WinsWithin(seconds); }
    // One broken deal fails a row whatever its wins: 99 wins and 1 broken fail, while a hard row
    // with 80 wins and none broken passes.
    bool Passes() const {
        return trial.broken == 0 && row->itemsTripleGroup <= kMostKinds &&
               Wins() >= (row->isHard ? kWinsNeededWhenHard : kWinsNeeded);
    }
};

RowResult TryRow(const StuffLevelMakerConfig& set, const StuffLevelMakerData& row) {
    // From the row at levelLoopStartValue on, the clock is 30 s shorter than the table says, so a
    // row of 180 s is judged at 150 s.
    RowResult result{&row, {}, row.time - (row.index >= set.levelLoopStartValue ? kSecondsLostAfterLoop : 0)};
    const auto* cycle = set.FindLayouts(row.normalShelf + row.lockedShelf);
    if (!cycle) engine::Fail(fmt::format("row {} has no layouts", row.index));
    const auto* custom = set.FindCustomLayout(row.index);
    for (int deal = 0, turn = 0; deal < kDeals; ++deal) {
        // A custom layout serves all the deals of its row. The seeds are fixed, so a rerun repeats
        // the same deals, and rows with different indexes share none: row 7 takes 700 to 799.
        result.trial.AddDeal(row, custom ? custom->layout : cycle->GetType(turn, turn), row.index * kDeals + deal);
    }
    return result;
}

void Print(const RowResult& result) {
    const StuffLevelMakerData& row = *result.row;
    fmt::print("  row {:3} {:4} {:2} kinds {:5}  won {:3}, broken {}, slowest {:3.0f} of {} s{}\n", row.index,
               row.isHard ? "hard" : "", row.itemsTripleGroup, row.movingShelf, result.Wins(), result.trial.broken,
               result.trial.Slowest(), result.seconds, result.Passes() ? "" : "  FAILS");
}

// More pictures than kinds are fine, but a repeated id is not. The set is sorted, so its two ends
// bound all the ids: 47 passes and 48 does not.
bool HasPictures(const std::vector<int>& ids, int kinds) {
    const std::set distinct(ids.begin(), ids.end());
    return std::ssize(ids) >= kinds && distinct.size() == ids.size() && *distinct.begin() >= 0 &&
           *distinct.rbegin() < kMostKinds;
}

}  // namespace

bool CheckAuthored(const std::vector<StuffLevelData>& authored) {
    std::size_t passed = 0;
    for (const StuffLevelData& level : authored) {
        Trial trial;
        trial.AddLevel(level);
        const bool passes = trial.WinsWithin(level.time) == 1 && level.totalData() - 1 <= kMostKinds;
        // The cast gives both branches the type void, which is what fmt::print returns.
        passes ? void(++passed) : fmt::print("  level {} FAILS\n", level.level);
    }
    fmt::print("authored: {} of {} levels won\n", passed, authored.size());
    return passed == authored.size();
}

bool CheckSet(const std::string& name, const StuffLevelMakerConfig& set) {
    std::vector<RowResult> results;
    for (const StuffLevelMakerData& row : set.levelMakerDatas) results.push_back(TryRow(set, row));
    // Fewest wins first, which the printing below relies on to show the worst rows. Rows with
    // equal wins stay in the table's order.
    std::ranges::stable_sort(results, {}, &RowResult::Wins);

    const auto passed = std::ranges::count_if(results, &RowResult::Passes);
    fmt::print("{}: {} of {} rows pass; the worst ordinary and hard ones are\n", name, passed, results.size());
    for (bool isHard : {false, true}) {
        std::size_t shown = 0;
        for (const RowResult& result : results) {
            // The first six rows of each sort are printed, and after them only those that fail. A
            // row may fail for a broken deal or too many kinds despite many wins, so the loop runs
            // to the end.
            if (result.row->isHard == isHard && (shown++ < kRowsShown || !result.Passes())) Print(result);
        }
    }
    return passed == std::ssize(results);
}

bool CheckCalendar(const StuffLevelMakerConfig& dailySet, const Qelv::BlindModeConfig& calendar) {
    int passed = 0, days = 0;
    for (int month = 1; month <= 12; ++month) {
        // February counts 29 days, so 366 deals are tried. The row depends on the day alone; the
        // pictures, the layout and the deal depend on the month too.
        for (int day = 1; day <= DaysInMonth(month); ++day, ++days) {
            const StuffLevelMakerData* row = dailySet.FindRow(day);
            const auto ids = calendar.GetIdsByMonth(month, day);
            Trial trial;
            // Without a row or pictures the trial stays empty, and the test below fails the day
            // before it reads either.
            if (row && ids) trial.AddDailyDeal(*row, *calendar.GetLayoutDataByMonth(month, day), month);
            const bool passes =
                row && ids && HasPictures(*ids, row->itemsTripleGroup) && trial.WinsWithin(row->time) == 1;
            passes ? void(++passed) : fmt::print("  day {} of month {} FAILS\n", day, month);
        }
    }
    fmt::print("daily: {} of {} deals won\n", passed, days);
    return passed == days;
}

}  // namespace levels
