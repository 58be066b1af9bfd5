// The fullest balloon stage, turned by a finger while three balloons merge.

#include "core/core.h"
#include "engine/render/screenshot.h"
#include "game/measurements.h"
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

void MeasureBalloonLevel(const std::string& folder) {
    constexpr int kStartFrames = 90, kRounds = 4, kTurnFrames = 24;
    Driver driver({.dataDir = folder, .durableSaves = true});
    driver.SkipToLevel(160);
    RaiseEvent(EventList::GamePlay::NEW_GAME_BALLOON, {nullptr, FullestLevel()});

    // The stage is built in one of these frames.
    std::vector<double> start;
    for (int frame = 0; frame < kStartFrames; ++frame) start.push_back(Timed([&] { driver.Frame(); }));
    driver.WaitUntil([] { return Board().IsTapOpen(); });

    std::vector<double> frames;
    int drawCalls = CountDrawCalls();
    const Vec2 middle = Screen::WindowSize() * Vec2(0.5f, 0.3f);
    for (int round = 0; round < kRounds; ++round) {
        StartMerge(driver);
        driver.Press(middle);
        for (int frame = 0; frame < kTurnFrames; ++frame) {
            frames.push_back(Timed([&] {
                driver.MoveTo(middle + Vec2(6.0f * frame, 0));
                driver.Frame();
            }));
            drawCalls = std::max(drawCalls, CountDrawCalls());
        }
        driver.Release(middle + Vec2(6.0f * kTurnFrames, 0));
    }
    Report("balloonWork", Percentile(frames, 99));
    Report("balloonBuild", Percentile(start, 100));
    Report("balloonDrawCalls", drawCalls);
}

}  // namespace

const ModeMeasurement kBalloonRow("balloon", MeasureBalloonLevel);

}  // namespace bench
