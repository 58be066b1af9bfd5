#include "engine/render/screenshot.h"

#include "engine/base/run_local.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/window/native_window.h"

namespace engine {
namespace {

struct Offscreen {
    NativeWindow window{NativeWindow::Offscreen{}, Screen::WindowSize()};
    Renderer renderer{window.Get(), false};
};

}  // namespace

void SaveScreenshot(const std::string& path) {
    auto& offscreen = RunLocal<std::unique_ptr<Offscreen>>();
    if (offscreen && offscreen->renderer.OutputSize() != Screen::WindowSize()) offscreen.reset();
    if (!offscreen) offscreen = std::make_unique<Offscreen>();
    offscreen->renderer.Draw();
    offscreen->renderer.SavePng(path);
}

int CountDrawCalls() {
    return static_cast<int>(RunLocal<ScenePainter>().Paint().Batches().size());
}

}  // namespace engine
