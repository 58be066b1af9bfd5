#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/app.h"
#include "app/window_size.h"
#include "engine/audio/sound_device.h"
#include "engine/base/log.h"
#include "engine/window/window.h"
#include "platform/device/system_wall_clock.h"

namespace {

using platform::Platform;

void Play(platform::PlatformOptions options, std::optional<engine::Vec2> size) {
    engine::Window window(Platform::ProductName(), size);
    const engine::SoundDevice sound;
    const platform::SystemWallClock clock;
    options.seed = std::random_device()();
    Qelv::App app({.wallClock = &clock, .seed = options.seed, .windowSize = window.Size()}, options);

    if (!engine::SoundDevice::IsOpen()) engine::Log::Info("No sound device was found; the game is silent.");
    if (const std::string notice = Platform::Current().StartupNotice(); !notice.empty()) window.ShowNotice(notice);
    window.Run({.step = [&](float seconds) { app.Step(seconds); },
                .setPaused = [&](bool isPaused) { app.SetPaused(isPaused); },
                .skipRealTime = [&](double seconds) { app.SkipRealTime(seconds); },
                .setFocus = [&](bool hasFocus) { app.SetFocus(hasFocus); }});
    app.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    platform::PlatformOptions options;
    std::optional<engine::Vec2> size;
    CLI::App line(Platform::ProductName() + ", a cosy sorting puzzle.");
    line.add_option("--data-dir", options.dataDir, "The folder of the save, in place of the usual one");
    line.add_option_function<std::string>(
        "--size", [&](const std::string& text) { size = Qelv::ParseWindowSize(text); }, "The window, as WxH");
    line.add_flag("--developer", options.developer, "Unlocks the debug panel");
    line.set_version_flag("--version", Platform::Version());
    try {
        line.parse(argc, argv);
        Play(options, size);
    } catch (const CLI::Success& help) {
        return line.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "tarnwick: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
