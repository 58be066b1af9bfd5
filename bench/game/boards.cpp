// The budget rows of a full level, measured alike on every mode's fullest board.

#include "game/boards.h"

#include "core/core.h"
#include "engine/audio/sound_device.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/window/native_window.h"
#include "game/measurements.h"
#include "measure.h"

namespace bench {
namespace {

using namespace Qelv;

/// Frames of a board at rest before anything is measured on it, so that its pictures have come in.
constexpr int kSettleFrames = 60;

/// Own work is all of a frame but the rasterising: counting the draw calls lays the whole picture out. The picture is
/// counted once a frame, as a window draws it, so that what stands is counted as its snapshot.
void MeasureWork(const ModeBoard& board, const std::string& folder) {
    constexpr int kCountedFramesAtRest = 4;
    Driver driver({.dataDir = folder, .durableSaves = true});
    driver.SkipToLevel(board.homeLevel);
    const double build = board.start(driver);
    driver.Wait(2);
    DrawingCount atRest;
    for (int frame = 0; frame < kCountedFramesAtRest; ++frame) {
        driver.Frame();
        atRest = CountDrawing();
    }
    int drawCalls = atRest.drawCalls;
    const double layersAtRest = atRest.layers;
    std::vector<double> frames, layersWithEffects;
    board.play(driver, [&] {
        DrawingCount count;
        frames.push_back(Timed([&] {
            driver.Frame();
            count = CountDrawing();
        }));
        drawCalls = std::max(drawCalls, count.drawCalls);
        layersWithEffects.push_back(count.layers);
    });
    if (frames.empty()) engine::Fail("The board's effects took no frame");
    Report("work", Percentile(frames, 99));
    Report("worstWork", Percentile(frames, 100));
    Report("build", build);
    Report("drawCalls", drawCalls);
    Report("layersAtRest", layersAtRest);
    // The typical frame, as the timed row takes it: a frame that makes the snapshot shades all that stands once more.
    Report("layersWithEffects", Percentile(layersWithEffects, 50));
}

/// The whole of a frame, rasterising and all, in a real window.
void MeasureFrames(const ModeBoard& board, const std::string& folder) {
    constexpr int kFramesAtRest = 100;
    const NativeWindow window("Level", Vec2(kWidth, kHeight));
    Driver driver({.dataDir = folder});
    driver.SkipToLevel(board.homeLevel);
    board.start(driver);
    Renderer renderer(window.Get(), false);
    const auto runFrame = [&] {
        driver.Frame();
        renderer.Draw();
        FinishDrawing(window.Get());
        renderer.Present();
    };
    for (int frame = 0; frame < kSettleFrames; ++frame) runFrame();

    std::vector<double> atRest, withEffects;
    for (int frame = 0; frame < kFramesAtRest; ++frame) atRest.push_back(Timed(runFrame));
    board.play(driver, [&] { withEffects.push_back(Timed(runFrame)); });
    Report("atRest", Percentile(atRest, 50));
    Report("withEffects", Percentile(withEffects, 50));
}

/// Home is drawn first, as a player comes to the level from there, and then the board with its effects.
void MeasureMemory(const ModeBoard& board, const std::string& folder) {
    constexpr int kFramesPerPicture = 4;
    const NativeWindow window("Memory", Vec2(kWidth, kHeight));
    const SoundDevice sound;
    Driver driver({.dataDir = folder});
    driver.SkipToLevel(board.homeLevel);
    Renderer renderer(window.Get(), false);
    const auto runFrame = [&] {
        driver.Frame();
        if (Time::Frame() % kFramesPerPicture != 0) return;
        renderer.Draw();
        FinishDrawing(window.Get());
        renderer.Present();
    };
    for (int frame = 0; frame < kSettleFrames; ++frame) runFrame();
    board.start(driver);
    for (int frame = 0; frame < kSettleFrames; ++frame) runFrame();
    board.play(driver, runFrame);
    Report("memory", PeakMegabytes());
}

}  // namespace

ModeBoards::ModeBoards(const std::string& name, ModeBoard board) {
    auto& measurements = ModeMeasurements();
    const auto add = [&](const std::string& suffix, void (*measure)(const ModeBoard&, const std::string&)) {
        measurements.emplace(name + suffix, [board, measure](const std::string& folder) { measure(board, folder); });
    };
    add("", MeasureWork);
    add("Frames", MeasureFrames);
    add("Memory", MeasureMemory);
}

}  // namespace bench
