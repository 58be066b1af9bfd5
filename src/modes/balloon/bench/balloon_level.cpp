// The fullest balloon stage, turned by a finger while three balloons merge.

#include "core/core.h"
#include "game/boards.h"
#include "measure.h"
#include "modes/balloon/board/balloon.h"
#include "modes/balloon/board/group_balloon.h"
#include "modes/balloon/drive/balloon_bot.h"

namespace bench {
namespace {

using namespace Qelv;
using namespace Qelv::MatchBalloon;

GroupBalloon& Board() {
    return Pool::Require<GroupBalloon>();
}

/// The balloon level whose first stage has the most balloons.
int FullestLevel() {
    const MatchBalloon::LevelConfig& levels = Shared::Config().matchBalloonConfig->levelConfig;
    int fullest = 1;
    for (int level = 1; level <= static_cast<int>(levels.listLevel.size()); ++level) {
        if (levels.GetStage(level, 0).BalloonCount() > levels.GetStage(fullest, 0).BalloonCount()) fullest = level;
    }
    return fullest;
}

/// Taps balloons of the kind with most in reach until one lands third in the tray, and leaves its merge running.
void StartMerge(Driver& driver) {
    for (int tap = 0; tap < 3; ++tap) {
        driver.WaitUntil([] { return Board().IsTapOpen(); });
        const TypeBall kind = Board().listResultBalloon.front() ? Board().listResultBalloon.front()->typeBalloon
                                                                : Board().listBalloon.front()->typeBalloon;
        for (const Ref<Balloon>& balloon : Board().listBalloon) {
            if (balloon->typeBalloon != kind || !IsInReach(*balloon)) continue;
            driver.TapAt(PixelOf(*balloon));
            break;
        }
    }
}

/// The stage is built in one of the frames after its event.
double StartFullestStage(Driver& driver) {
    constexpr int kStartFrames = 90;
    RaiseEvent(EventList::GamePlay::NEW_GAME_BALLOON, {nullptr, FullestLevel()});
    std::vector<double> start;
    for (int frame = 0; frame < kStartFrames; ++frame) start.push_back(Timed([&] { driver.Frame(); }));
    driver.WaitUntil([] { return Board().IsTapOpen(); });
    return Percentile(start, 100);
}

/// Four merges, the stage turned by a finger all through each.
void TurnDuringMerges(Driver& driver, const Action& frame) {
    constexpr int kRounds = 4, kTurnFrames = 24;
    const Vec2 middle = Screen::WindowSize() * Vec2(0.5f, 0.3f);
    for (int round = 0; round < kRounds; ++round) {
        StartMerge(driver);
        driver.Press(middle);
        for (int turn = 0; turn < kTurnFrames; ++turn) {
            driver.MoveTo(middle + Vec2(6.0f * turn, 0));
            frame();
        }
        driver.Release(middle + Vec2(6.0f * kTurnFrames, 0));
    }
}

}  // namespace

const ModeBoards kBalloonBoards("balloon", {.homeLevel = 160, .start = StartFullestStage, .play = TurnDuringMerges});

}  // namespace bench
