// The fullest good-sort board, played by drags while held items follow the finger and dropped ones fly home.

#include "core/config/good_sort_config.h"
#include "core/core.h"
#include "game/boards.h"
#include "measure.h"
#include "modes/colour_sort/board/good_sort_group.h"
#include "modes/colour_sort/board/good_sort_pieces.h"
#include "modes/colour_sort/drive/good_sort_drive.h"

namespace bench {
namespace {

using namespace Qelv;

struct Day {
    int month = 1, day = 1, shelves = 0;
};

/// The calendar day whose level has the most shelves. Today is left out: a player's first day plays the first level.
Day FullestDay() {
    const GoodSortLevelConfig& levels = Shared::Config().goodSortConfig->levelConfig;
    const DateTime today = Time::Now();
    Day fullest;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            const GoodSortLevelModel* level = levels.GetDailyLevel(month, day);
            if (!level || (month == today.Month() && day == today.Day())) continue;
            if (level->TotalShelves() > fullest.shelves) fullest = {month, day, level->TotalShelves()};
        }
    }
    if (fullest.shelves == 0) engine::Fail("no good-sort day has a level");
    return fullest;
}

/// The board is built as the level starts; its shelves and items settle in the frames after.
double StartFullestBoard(Driver& driver) {
    constexpr int kStartFrames = 90;
    const Day fullest = FullestDay();
    std::vector<double> start{Timed([&] {
        RaiseEvent(EventList::GamePlay::GOOD_SORT_NEW_GAME, {nullptr, fullest.month, fullest.day});
    })};
    for (int frame = 0; frame < kStartFrames; ++frame) start.push_back(Timed([&] { driver.Frame(); }));
    driver.WaitUntil([] { return IsGoodSortRunning(); }, 5);
    return Percentile(start, 100);
}

/// Items carried from shelf to shelf under the finger, each then flying onto its shelf.
void DragItems(Driver& driver, const Action& frame) {
    constexpr int kDrags = 8, kDragFrames = 12, kSettleFrames = 20;
    int drags = 0;
    for (; drags < kDrags && IsGoodSortRunning(); ++drags) {
        const GoodSortMove move = NextGoodSortMove();
        if (!move.from) break;
        const Vec2 from = GoodSortPixel(move.from->node()), to = GoodSortPixel(move.to->node());
        driver.Press(from);
        for (int step = 1; step <= kDragFrames; ++step) {
            driver.MoveTo(from + (to - from) * (static_cast<float>(step) / kDragFrames));
            frame();
        }
        driver.Release(to);
        for (int step = 0; step < kSettleFrames; ++step) frame();
    }
    if (drags < kDrags) engine::Fail("the fullest good-sort board took only " + std::to_string(drags) + " drags");
}

}  // namespace

const ModeBoards kGoodSortBoards("goodSort", {.homeLevel = 160, .start = StartFullestBoard, .play = DragItems});

}  // namespace bench
