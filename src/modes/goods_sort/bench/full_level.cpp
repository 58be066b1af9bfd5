// One of the fullest boards, with every helper going off.

#include "core/core.h"
#include "engine/audio/sound_device.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/window/native_window.h"
#include "game/measurements.h"
#include "level_bot.h"
#include "measure.h"
#include "modes/goods_sort/board/stuff_mode_group.h"

namespace bench {
namespace {

using namespace Qelv;

constexpr int kFullLevel = 110;

void UseEveryHelper(const Action& runFrame) {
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

/// By real taps, through the level's start popup and whatever else comes up.
void GoFromHomeToLevel(Driver& driver, const Action& runFrame) {
    const auto buttons = {"m_btnPlay", "btnPlay", "btnGotit", "buttonClaim", "buttonHideTut", "btnClose"};
    for (int second = 0; second < 30; ++second) {
        for (int frame = 0; frame < 60; ++frame) runFrame();
        if (IsLevelRunning()) return;
        const auto button = std::ranges::find_if(buttons, [&](const char* name) { return driver.CanReach(name); });
        if (button != buttons.end()) driver.Tap(*button);
    }
    Fail("The level never started");
}

void MeasureLevel(const std::string& folder) {
    constexpr int kBuilds = 9;
    Driver driver({.dataDir = folder, .durableSaves = true});
    driver.SkipToLevel(kFullLevel);
    StartLevel(driver);
    StuffModeGroup& board = Qelv::StuffMode::Board();

    std::vector<double> builds;
    for (int build = 0; build < kBuilds; ++build) {
        builds.push_back(Timed([&] { board.SetNewLevel(kFullLevel - 1); }));
        driver.Frame();
    }
    board.StartGameManual();

    // Counting the draw calls lays the whole picture out, which is all of drawing but the rasterising.
    std::vector<double> frames;
    int drawCalls = CountDrawCalls();
    driver.Wait(2);
    const double layersAtRest = CountShadedLayers();
    double layersWithEffects = layersAtRest;
    UseEveryHelper([&] {
        frames.push_back(Timed([&] {
            driver.Frame();
            drawCalls = std::max(drawCalls, CountDrawCalls());
        }));
        layersWithEffects = std::max(layersWithEffects, CountShadedLayers());
    });

    Report("work", Percentile(frames, 99));
    Report("worstWork", Percentile(frames, 100));
    Report("build", Percentile(builds, 50));
    Report("drawCalls", drawCalls);
    Report("layersAtRest", layersAtRest);
    Report("layersWithEffects", layersWithEffects);
}

/// The whole of a frame, rasterising and all, in a real window.
void MeasureLevelFrames(const std::string& folder) {
    constexpr int kFramesAtRest = 100;
    const NativeWindow window("Level", Vec2(kWidth, kHeight));
    Driver driver({.dataDir = folder});
    driver.SkipToLevel(kFullLevel);
    StartLevel(driver);
    Qelv::StuffMode::Board().StartGameManual();
    Renderer renderer(window.Get(), false);
    const auto runFrame = [&] {
        driver.Frame();
        renderer.Draw();
        FinishDrawing(window.Get());
        renderer.Present();
    };
    for (int frame = 0; frame < 60; ++frame) runFrame();

    std::vector<double> atRest, withEffects;
    for (int frame = 0; frame < kFramesAtRest; ++frame) atRest.push_back(Timed(runFrame));
    UseEveryHelper([&] { withEffects.push_back(Timed(runFrame)); });
    Report("atRest", Percentile(atRest, 50));
    Report("withEffects", Percentile(withEffects, 50));
}

void MeasureMemory(const std::string& folder) {
    constexpr int kFramesPerPicture = 4;
    const NativeWindow window("Memory", Vec2(kWidth, kHeight));
    const SoundDevice sound;
    Driver driver({.dataDir = folder});
    driver.SkipToLevel(kFullLevel);
    Renderer renderer(window.Get(), false);
    const auto runFrame = [&] {
        driver.Frame();
        if (Time::Frame() % kFramesPerPicture != 0) return;
        renderer.Draw();
        FinishDrawing(window.Get());
        renderer.Present();
    };
    GoFromHomeToLevel(driver, runFrame);
    UseEveryHelper(runFrame);
    Report("memory", PeakMegabytes());
}

}  // namespace

const ModeMeasurement kLevelRow("level", MeasureLevel);
const ModeMeasurement kFramesRow("frames", MeasureLevelFrames);
const ModeMeasurement kMemoryRow("memory", MeasureMemory);

}  // namespace bench
