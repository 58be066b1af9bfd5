// The real game, from the start of the process to its first frame.

#include "app/app.h"
#include "engine/audio/sound_device.h"
#include "engine/render/renderer.h"
#include "engine/window/native_window.h"
#include "measure.h"

int main(int argc, char** argv) try {
    using namespace bench;
    // The program's own name counts as the first argument, so 2 means exactly one folder.
    if (argc != 2) engine::Fail("Give the folder of the save");
    const engine::NativeWindow window("Start", engine::Vec2(kWidth, kHeight));
    engine::Renderer renderer(window.Get(), false);
    const engine::SoundDevice sound;
    // Declared after the window, renderer and sound device, so it is destroyed before them.
    Qelv::App app({.windowSize = {kWidth, kHeight}}, {.dataDir = argv[1]});
    app.Step(0);
    renderer.Draw();
    FinishDrawing(window.Get());
    renderer.Present();
    // This is a reading of the shared clock, not a duration: whoever started the process must
    // subtract its own reading from before the start.
    Report("firstFrameAt", Now());
    app.Quit();
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
