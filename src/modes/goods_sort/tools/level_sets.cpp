/*
 * Builds the generator's tables and the daily calendar by trial play. For each row, a wish from
 * the curve is widened into nearby candidates, those the dealer can't always place are dropped,
 * and Tune keeps the first whose deals pass, then reads its clock from the same trial. The main
 * set is made first, and the still and covered sets are altered copies of it. The calendar is made
 * from the finished daily set and must pick its layouts just as the tuning did, or the deals that
 * were proved would not be the ones written.
 */
#include "level_sets.h"

#include <algorithm>
#include <numeric>

#include "core/engine.h"
#include "curve.h"
#include "shapes.h"
#include "shuffle.h"

namespace levels {
namespace {

// Row 1 stands for level 11, so the 100 rows reach level 110, where the curve ends.
constexpr int kFirstGeneratedLevel = 11;
constexpr int kRows = 100;
constexpr int kFirstLoopedRow = 51;

// Stricter than the check, and on other seeds, so that a row doesn't pass by luck.
constexpr int kTuningDeals = 300;
// The deals use seeds 1,000,000 to 1,000,299.
constexpr int kFirstTuningSeed = 1'000'000;
constexpr int kMostLosses = 3;
constexpr int kMostLossesWhenHard = 30;

// A row and the shapes that can hold it. CandidatesFor drops those with no shape, so ShapeAt can
// rely on at least one.
struct Candidate {
    StuffLevelMakerData row;
    std::vector<Shape> shapes;
};

/// Whether the dealer places every good whatever it draws. The back layer takes the empty slots that the others
/// leave, and that must be neither less than none nor more than it has.
bool IsSafe(const StuffLevelMakerData& row) {
    // With 8 kinds on 9 open shelves and nothing locked or stacked, there are 27 slots and 24
    // goods. One layer holds too few, as 27 - 4 is 23, so there are two, with 54 - 24 = 30 slots
    // of room. That lies between 7 and 31, and the row is safe.
    const int slots = 3 * row.normalShelf;
    const int goods = 3 * row.itemsTripleGroup - row.itemTemp - row.itemLocked;
    // At least 6 open shelves also keep the divisor below above zero.
    if (row.normalShelf < 6 || row.itemsTripleGroup - row.itemLocked < 4 * row.lockedShelf) return false;
    const int fullLayers = goods / (slots - 7);
    const int layers = fullLayers * (slots - 4) >= goods ? fullLayers : fullLayers + 1;
    const int room = layers * slots - goods;
    return row.itemsTripleGroup >= 3 * layers && room >= 7 * (layers - 1) && room <= slots + 4 * (layers - 1);
}

// The shelf count includes the locked ones, so they are taken off for normalShelf. With 30 kinds,
// 2 stacks and 2 locks, the stacks get 2 * (3 + 1) = 8 goods and the locks 2 * 5 = 10.
Candidate CandidateFor(int index, const Wish& wish, int kinds, int shelves) {
    return {{.index = index,
             .itemsTripleGroup = kinds,
             .itemTemp = wish.stacks * (3 + kinds / 18),
             .itemLocked = wish.locks * (kinds < 24 || wish.locks > 2 ? 3 : 5),
             .normalShelf = shelves - wish.locks,
             .lockedShelf = wish.locks,
             .tempShelf = wish.stacks,
             .isHard = wish.isHard,
             .movingShelf = wish.movingLines},
            Shape::Fitting(shelves, wish.stacks, wish.movingLines)};
}

/// The safe rows around a wish, nearest first.
std::vector<Candidate> CandidatesFor(int index, const Wish& wish) {
    std::vector<Candidate> candidates;
    for (int kinds = std::min(wish.kinds + 2, kMostKinds); kinds >= 8; --kinds) {
        for (int shelves = kFewestShelves; shelves <= kMostShelves; ++shelves) {
            Candidate candidate = CandidateFor(index, wish, kinds, shelves);
            if (!candidate.shapes.empty() && IsSafe(candidate.row)) candidates.push_back(std::move(candidate));
        }
    }
    // A shelf too many or too few counts as much as two kinds. The sort is stable, so ties keep
    // the order of the loops: for 20 kinds on 10 shelves, 21 kinds come before 19.
    std::ranges::stable_sort(candidates, {}, [&](const Candidate& candidate) {
        const auto& row = candidate.row;
        return std::abs(row.itemsTripleGroup - wish.kinds) +
               2 * std::abs(row.normalShelf + row.lockedShelf - wish.shelves);
    });
    return candidates;
}

// Turns past the end wrap round to the first shape.
const Shape& ShapeAt(const std::vector<Shape>& shapes, int turn) {
    return shapes.at(turn % shapes.size());
}

// Plays the row on the one shape its index picks, which is also the shape MakeMainSet writes for a
// row with its own layout. The deals are left in the trial for the clock to be read from.
bool IsFair(const Candidate& candidate, Trial& trial) {
    const std::string layout = ShapeAt(candidate.shapes, candidate.row.index).Layout();
    const int mostLosses = candidate.row.isHard ? kMostLossesWhenHard : kMostLosses;
    for (int deal = 0; deal < kTuningDeals; ++deal) {
        trial.AddDeal(candidate.row, layout, kFirstTuningSeed + deal);
        // The limit grows with the deals, so a hopeless row is dropped early. An ordinary row may
        // lose 1 at the start, 2 from the 35th deal and 3 by the last; a hard one goes from 8 to
        // 30.
        if (trial.broken > 0 || trial.Losses() > mostLosses * (deal + 100) / (kTuningDeals + 100) + 1) return false;
    }
    return trial.Losses() <= mostLosses;
}

// Adding the month moves a day on to another shape each month, where there are several. Tuning and
// MakeCalendar both call this, and must go on agreeing.
std::string LayoutOfDay(const StuffLevelMakerData& row, int month) {
    return ShapeAt(Shape::Fitting(row.normalShelf + row.lockedShelf, row.tempShelf), row.index + month).Layout();
}

// The twelve real deals come first and allow no loss. The tuning deals are then added to the same
// trial, so both count towards the clock.
bool IsWinnableAllYear(const Candidate& candidate, Trial& trial) {
    for (int month = 1; month <= 12; ++month)
        trial.AddDailyDeal(candidate.row, LayoutOfDay(candidate.row, month), month);
    return trial.Losses() == 0 && IsFair(candidate, trial);
}

// Sorts the wins in place to find the time that about 95 in 100 of them keep within: of 312 wins,
// the one at index 296. The wish then sets its time per kind against that.
int DailyClock(const Wish& wish, const Candidate& candidate, Trial& trial) {
    std::ranges::sort(trial.wins);
    return wish.Clock(candidate.row.itemsTripleGroup, trial.wins[trial.wins.size() * 95 / 100]);
}

/// A hard clock is to the second, for every second of it counts.
std::optional<int> ClockFrom(const Trial& trial, bool isHard) {
    // An ordinary clock is rounded up to 5 seconds instead, so 61.2 becomes 65. There is none if
    // the trial gives no time for the share.
    if (isHard) return trial.NearestClock(kShareToWinWhenHard);
    const auto seconds = trial.TimeToWin(kShareToWin);
    return seconds ? std::optional(ClockForRow(*seconds)) : std::nullopt;
}

// Expects a trial that IsFair has passed, since it takes the clock without asking whether there is
// one. The unused candidate keeps the signature that Tune calls.
int RowClock(const Wish& wish, const Candidate&, Trial& trial) {
    return *ClockFrom(trial, wish.isHard);
}

using Clock = int (*)(const Wish&, const Candidate&, Trial&);

// Candidates come nearest first, so the first good one is the closest to the wish. Each gets a
// fresh trial, and isGood must fill it before the clock is read.
Candidate Tune(int index, const Wish& wish, bool (*isGood)(const Candidate&, Trial&), Clock clock) {
    for (Candidate& candidate : CandidatesFor(index, wish)) {
        Trial trial;
        if (!isGood(candidate, trial)) continue;
        candidate.row.time = clock(wish, candidate, trial);
        return candidate;
    }
    engine::Fail(fmt::format("found no fair row {}", index));
}

std::vector<Qelv::StuffMode::StuffShelfLayoutData> LayoutCycles() {
    std::vector<Qelv::StuffMode::StuffShelfLayoutData> cycles;
    for (int shelves = kFewestShelves; shelves <= kMostShelves; ++shelves) {
        auto& cycle = cycles.emplace_back();
        cycle.normalAndLockedShelf = shelves;
        // There is room for seven shapes of a size. An eighth drawing with two stack places and
        // the same number of shelves would make at() throw.
        const std::array types{&cycle.type1, &cycle.type2, &cycle.type3, &cycle.type4,
                               &cycle.type5, &cycle.type6, &cycle.type7};
        std::size_t next = 0;
        for (const Shape& shape : Shape::Fitting(shelves, kUsualStacks)) *types.at(next++) = shape.Layout();
    }
    return cycles;
}

}  // namespace

// Takes off what MakeMainSet added: an ordinary row 51 with 130 seconds on its clock is judged at
// 100.
int SecondsToPlay(const StuffLevelMakerConfig& set, const StuffLevelMakerData& row) {
    const bool isGivenBack = row.index >= set.levelLoopStartValue && !row.isHard;
    return row.time - (isGivenBack ? kSecondsLostAfterLoop : 0);
}

StuffLevelMakerConfig MakeMainSet() {
    StuffLevelMakerConfig set{.levelStartChange = kFirstGeneratedLevel,
                              .levelLoopStart = kRows + 1,
                              .levelLoopStartValue = kFirstLoopedRow,
                              .shelfLayoutData = LayoutCycles()};
    for (int index = 1; index <= kRows; ++index) {
        auto [row, shapes] = Tune(index, WishForLevel(index + kFirstGeneratedLevel - 1), IsFair, RowClock);
        if (index >= kFirstLoopedRow && !row.isHard) row.time += kSecondsLostAfterLoop;
        // The shared cycles hold only shapes with two stack places and take no account of moving
        // lines. Other rows carry their own layout.
        const bool suitsCycle = row.movingShelf.empty() && (row.tempShelf == 0 || row.tempShelf == kUsualStacks);
        if (!suitsCycle) set.customLayoutData.push_back({index, ShapeAt(shapes, index).Layout()});
        set.levelMakerDatas.push_back(row);
    }
    return set;
}

// Keeps each row's shelves and layout, and plays it on the tuning seeds again. Rows that never
// moved keep their clocks.
StuffLevelMakerConfig WithoutMovingLines(StuffLevelMakerConfig set) {
    for (auto& row : set.levelMakerDatas) {
        if (row.movingShelf.empty()) continue;
        row.movingShelf.clear();
        // With no shelves to wait for, the row is quicker, and its clock is set again.
        const auto* custom = set.FindCustomLayout(row.index);
        const auto* cycle = set.FindLayouts(row.normalShelf + row.lockedShelf);
        Trial trial;
        for (int deal = 0, turn = 0; deal < kTuningDeals; ++deal) {
            trial.AddDeal(row, custom ? custom->layout : cycle->GetType(turn, turn), kFirstTuningSeed + deal);
        }
        const auto clock = ClockFrom(trial, row.isHard);
        const bool isGivenBack = row.index >= kFirstLoopedRow && !row.isHard;
        // The new clock replaces the old one whole, so the loop's seconds have to be added again.
        // With no clock found, the old one stays.
        if (clock) row.time = *clock + (isGivenBack ? kSecondsLostAfterLoop : 0);
    }
    return set;
}

StuffLevelMakerConfig WithCoveredGoods(StuffLevelMakerConfig set) {
    for (auto& row : set.levelMakerDatas) {
        if (row.index % 7 != 6 || row.isHard || !row.movingShelf.empty()) continue;
        // The division drops the remainder, so the share rises by 10 every twenty rows: row 6
        // covers 30 percent and row 83 covers 70.
        row.blind_percent = 30 + row.index / 20 * 10;
        row.time += 30;
    }
    return set;
}

// Rows are tuned before they are marked blind below. The table has 31 rows, one for each day that
// MakeCalendar may ask for, and starts again at row 1.
StuffLevelMakerConfig MakeDailySet() {
    StuffLevelMakerConfig set{
        .levelStartChange = 1, .levelLoopStart = 32, .levelLoopStartValue = 1, .shelfLayoutData = LayoutCycles()};
    for (int day = 1; day <= 31; ++day) {
        set.levelMakerDatas.push_back(Tune(day, WishForDay(day), IsWinnableAllYear, DailyClock).row);
        set.levelMakerDatas.back().isBlindMode = true;
        // The rules that hide only a share of the goods would otherwise hide none.
        set.levelMakerDatas.back().blind_percent = 100;
    }
    return set;
}

Qelv::BlindModeConfig MakeCalendar(const StuffLevelMakerConfig& dailySet) {
    Qelv::BlindModeConfig calendar;
    // One generator runs through the whole year, so a change to one day's draws also changes the
    // pictures of the days after it.
    engine::Generator chance;
    for (int month = 1; month <= 12; ++month) {
        auto& days = calendar.months.emplace_back().levels;
        for (int day = 1; day <= DaysInMonth(month); ++day) {
            const StuffLevelMakerData& row = dailySet.levelMakerDatas.at(day - 1);
            // The last of the open pictures is the wheel good.
            std::vector<int> ids(kMostKinds - 1);
            std::iota(ids.begin(), ids.end(), 0);
            Shuffle(ids, chance);
            // Cutting a shuffled list gives pictures with no repeats. A row must have at most 47
            // kinds, or resize would fill up with picture 0; the daily wishes stay well below
            // that.
            ids.resize(row.itemsTripleGroup);
            days.push_back({ids, LayoutOfDay(row, month)});
        }
    }
    calendar.firstLevel = calendar.months[0].levels[0];
    return calendar;
}

}  // namespace levels
