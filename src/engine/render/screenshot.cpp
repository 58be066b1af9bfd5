/*
 * Pictures the scene outside the game's own window. The functions that return pixels or a file go
 * through an offscreen window and its renderer; the counts and fingerprints only have a painter
 * build the draw list and read it. Both helpers are kept by RunLocal and used again by later
 * calls.
 */
#include "engine/render/screenshot.h"

#include "engine/base/run_local.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/window/native_window.h"

namespace engine {
namespace {

// The renderer is made from the window, so the window stays declared first: it is then made
// earlier and destroyed later.
struct Offscreen {
    NativeWindow window{NativeWindow::Offscreen{}, Screen::WindowSize()};
    Renderer renderer{window.Get(), false};
};

Renderer& DrawOffscreen() {
    auto& offscreen = RunLocal<std::unique_ptr<Offscreen>>();
    // A window of another size is dropped here and made anew below.
    if (offscreen && offscreen->renderer.OutputSize() != Screen::WindowSize()) offscreen.reset();
    if (!offscreen) offscreen = std::make_unique<Offscreen>();
    offscreen->renderer.Draw();
    return offscreen->renderer;
}

}  // namespace

void SaveScreenshot(const std::string& path) {
    DrawOffscreen().SavePng(path);
}

std::vector<std::uint8_t> ScreenshotPixels() {
    return DrawOffscreen().ReadPixels();
}

int CountDrawCalls() {
    return static_cast<int>(RunLocal<ScenePainter>().Paint().Batches().size());
}

double CountShadedLayers() {
    return CountDrawing().layers;
}

DrawingCount CountDrawing() {
    const Vec2 window = Screen::WindowSize();
    const DrawList& list = RunLocal<ScenePainter>().Paint();
    // In a window of 100 by 50, 10000 shaded pixels make 2 layers.
    return {static_cast<int>(list.Batches().size()), list.ShadedPixels() / (window.x * window.y)};
}

std::uint64_t PictureFingerprint() {
    return RunLocal<ScenePainter>().Paint().Fingerprint();
}

std::uint64_t SteadyPictureFingerprint() {
    return RunLocal<ScenePainter>().Paint().SteadyFingerprint();
}

}  // namespace engine
