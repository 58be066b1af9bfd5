/*
 * Plays levels by machine and reports whether they can be won, for authored levels, sets of
 * generated rows and the daily calendar. Rows are dealt in two passes: a smaller number is played
 * through in a Trial, and a larger one is merely looked at for dead starts. The verdicts are
 * printed, and each public check returns true when everything it covers passes.
 */
#include "checks.h"

#include <algorithm>
#include <functional>
#include <set>

#include "core/engine.h"
#include "curve.h"
#include "level_sets.h"

namespace levels {
namespace {

constexpr int kDeals = 200;
constexpr int kDealsLookedAt = 1000;
// Keeps the seeds of the second pass away from those of the first: row 3 plays seeds 600 to 799
// and looks at 5,003,000 to 5,003,999.
constexpr int kFirstDeadSeed = 5'000'000;
constexpr std::size_t kRowsShown = 6;

// Points into the set it was made from, so the set has to outlive it.
struct RowResult {
    const StuffLevelMakerData* row;
    Trial trial;
    int seconds;
    int dead = 0;

    // The share of deals won within the clock. It divides by the number of deals, so it needs a
    // trial that has some.
    float Wins() const { return static_cast<float>(trial.WinsWithin(seconds)) / static_cast<float>(trial.deals); }
    float ClockUsed() const { return trial.SlowestWithin(seconds) / static_cast<float>(seconds); }
    // An ordinary row has just a lower bound on wins. A hard one must lie within a band, and its
    // slowest win must also use up enough of the clock.
    bool IsInCurve() const {
        if (!row->isHard) return Wins() >= kLeastWins;
        return Wins() >= kLeastWinsWhenHard && Wins() <= kMostWinsWhenHard && ClockUsed() >= kLeastClockUsedWhenHard;
    }
    bool Passes() const { return trial.broken == 0 && dead == 0 && row->itemsTripleGroup <= kMostKinds && IsInCurve(); }
};

// A custom layout for the row comes first and leaves the turn alone. Otherwise the layouts are
// found by the number of shelves, locked ones included, and the turn carries over from deal to
// deal.
std::string LayoutAt(const StuffLevelMakerConfig& set, const StuffLevelMakerData& row, int& turn) {
    if (const auto* custom = set.FindCustomLayout(row.index)) return custom->layout;
    const auto* cycle = set.FindLayouts(row.normalShelf + row.lockedShelf);
    if (!cycle) engine::Fail(fmt::format("row {} has no layouts", row.index));
    return cycle->GetType(turn, turn);
}

/// Deals more often than it plays, since a dead start is rare and cheap to see.
int CountDeadStarts(const StuffLevelMakerData& row, const std::function<std::string(int deal)>& layoutOf, int& broken) {
    int dead = 0;
    // Seeded by the row, so that a second run finds the same dead starts.
    engine::Generator chance(row.index);
    for (int deal = 0; deal < kDealsLookedAt; ++deal) {
        try {
            const int seed = kFirstDeadSeed + row.index * kDealsLookedAt + deal;
            dead += StartsDead(DealFromSeed(row, layoutOf(deal), seed), chance);
        } catch (const std::exception&) {
            // A deal that throws is counted and the pass goes on, so one bad layout doesn't hide
            // the rest.
            ++broken;
        }
    }
    return dead;
}

RowResult TryRow(const StuffLevelMakerConfig& set, const StuffLevelMakerData& row) {
    RowResult result{&row, {}, SecondsToPlay(set, row)};
    for (int deal = 0, turn = 0; deal < kDeals; ++deal) {
        result.trial.AddDeal(row, LayoutAt(set, row, turn), row.index * kDeals + deal);
    }
    // The second pass starts the layouts from the beginning again. It adds to the trial's broken
    // count, so a broken deal in it fails the row too.
    int turn = 0;
    result.dead = CountDeadStarts(
        row, [&](int) { return LayoutAt(set, row, turn); }, result.trial.broken);
    return result;
}

void Print(const RowResult& result) {
    const StuffLevelMakerData& row = *result.row;
    fmt::print(
        "  row {:3} {:4} {:2} kinds {:2} shelves {} locks {} stacks {:5}  won {:3.0f}%, slowest {:3.0f} of {} s "
        "({:3.0f}%), broken {}, dead {}{}\n",
        row.index, row.isHard ? "hard" : "", row.itemsTripleGroup, row.normalShelf + row.lockedShelf, row.lockedShelf,
        row.tempShelf, row.movingShelf, 100 * result.Wins(), result.trial.SlowestWithin(result.seconds), result.seconds,
        100 * result.ClockUsed(), result.trial.broken, result.dead, result.Passes() ? "" : "  FAILS");
}

// Wants enough pictures, no duplicates, and ids from 0 up to but not including kMostKinds: 4, 9, 4
// fails for its double 4. The size is tested first, so with at least one kind the set has ends to
// read.
bool HasPictures(const std::vector<int>& ids, int kinds) {
    const std::set distinct(ids.begin(), ids.end());
    return std::ssize(ids) >= kinds && distinct.size() == ids.size() && *distinct.begin() >= 0 &&
           *distinct.rbegin() < kMostKinds;
}

}  // namespace

bool CheckAuthored(const std::vector<StuffLevelData>& authored, bool isEveryLevelShown) {
    std::size_t passed = 0;
    for (const StuffLevelData& level : authored) {
        Trial trial;
        trial.AddLevel(level);
        engine::Generator chance(level.level);
        const bool isDead = StartsDead(level, chance);
        // The trial holds a single game, so one win means that the level was won in its time.
        const bool passes = trial.WinsWithin(level.time) == 1 && level.totalData() - 1 <= kMostKinds && !isDead;
        if (isEveryLevelShown || !passes) {
            fmt::print("  level {:3} {:4} {:2} kinds, slowest {:3.0f} of {} s{}{}\n", level.level,
                       level.isCustomHardLevel ? "hard" : "", level.totalData() - 1, trial.Slowest(), level.time,
                       isDead ? ", dead" : "", passes ? "" : "  FAILS");
        }
        if (passes) ++passed;
    }
    fmt::print("authored: {} of {} levels won\n", passed, authored.size());
    return passed == authored.size();
}

bool CheckSet(const std::string& name, const StuffLevelMakerConfig& set, bool isEveryRowShown) {
    std::vector<RowResult> results;
    for (const StuffLevelMakerData& row : set.levelMakerDatas) results.push_back(TryRow(set, row));
    const auto passed = std::ranges::count_if(results, &RowResult::Passes);
    if (isEveryRowShown) {
        fmt::print("{}: {} of {} rows pass\n", name, passed, results.size());
        std::ranges::for_each(results, Print);
        return passed == std::ssize(results);
    }
    // Brings the rows with the fewest wins to the front, and keeps rows with equal wins in the
    // order of the set.
    std::ranges::stable_sort(results, {}, &RowResult::Wins);
    fmt::print("{}: {} of {} rows pass; the worst ordinary and hard ones are\n", name, passed, results.size());
    for (bool isHard : {false, true}) {
        std::size_t shown = 0;
        for (const RowResult& result : results) {
            // Difficulty is tested first, so that the counter runs over rows of that difficulty
            // alone. Failing rows are printed even past the limit: if the ninth fails, the first
            // six and the ninth appear.
            if (result.row->isHard == isHard && (shown++ < kRowsShown || !result.Passes())) Print(result);
        }
    }
    return passed == std::ssize(results);
}

bool CheckCalendar(const StuffLevelMakerConfig& dailySet, const Qelv::BlindModeConfig& calendar) {
    int passed = 0, days = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysInMonth(month); ++day, ++days) {
            // Rows go by the day of the month, so the twelve months share them and differ in
            // layout and pictures.
            const StuffLevelMakerData* row = dailySet.FindRow(day);
            const auto ids = calendar.GetIdsByMonth(month, day);
            Trial trial;
            if (row && ids) trial.AddDailyDeal(*row, *calendar.GetLayoutDataByMonth(month, day), month);
            // The order matters: a missing row or missing ids stop the test before they are
            // dereferenced, and the day fails.
            const bool passes =
                row && ids && HasPictures(*ids, row->itemsTripleGroup) && trial.WinsWithin(row->time) == 1;
            passes ? void(++passed) : fmt::print("  day {} of month {} FAILS\n", day, month);
        }
    }
    fmt::print("daily: {} of {} deals won\n", passed, days);

    int dead = 0, broken = 0;
    for (const StuffLevelMakerData& row : dailySet.levelMakerDatas) {
        dead += CountDeadStarts(
            row,
            [&](int deal) {
                // Goes round the months, so deal 0 takes January's layout and deal 13 February's.
                // Where a month has none for this day, January's stands in; that one is read
                // unchecked and must exist.
                const auto layout = calendar.GetLayoutDataByMonth(deal % 12 + 1, row.index);
                return layout ? *layout : *calendar.GetLayoutDataByMonth(1, row.index);
            },
            broken);
    }
    fmt::print("daily: {} dead starts and {} broken deals in {} deals of each day\n", dead, broken, kDealsLookedAt);
    return passed == days && dead == 0 && broken == 0;
}

}  // namespace levels
