#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/app.h"
#include "app/window_size.h"
#include "engine/audio/sound_device.h"
#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/base/spare_threads.h"
#include "engine/render/sprite_index.h"
#include "engine/window/native_window.h"
#include "engine/window/window.h"
#include "platform/device/crypto.h"
#include "platform/device/data_folder.h"
#include "platform/device/http_client.h"
#include "platform/device/system_wall_clock.h"

namespace {

using platform::Platform;

/// Beside the save, as it is the player's: what the home screen shows depends on how far they are.
std::string FirstPagesList(const platform::PlatformOptions& options) {
    return (options.dataDir.empty() ? platform::DataFolder::DefaultPath() : options.dataDir) + "/first_pages.txt";
}

void Play(platform::PlatformOptions options, std::optional<engine::Vec2> size) {
    engine::NativeWindow::LeaveACoreToTheDrawing();
    // Threads are made before the window loads the graphics driver, as making one waits while a library loads.
    engine::SpareThreads::Start(Qelv::App::kSpareThreads);
    // The first frame's pages unpack while the window opens and the game is built: the three longest steps of the
    // start, side by side. The pictures' index and the cipher library's tables, which the build needs early, are
    // made beside them.
    engine::PagePreload pages(FirstPagesList(options));
    engine::SpriteIndex::ReadAhead();
    const std::future<void> crypto = platform::crypto::ReadyAhead();
    engine::SoundDevice sound(engine::SoundDevice::Deferred{});
    const platform::SystemWallClock clock;
    options.seed = std::random_device()();
    // The window opens while the game is built. Its size is the asked one until the first frame reads the real one.
    std::optional<engine::Window> window;
    const std::string icon = engine::Assets::Path("icon.png");
    const std::unique_ptr<Qelv::App> app = Qelv::App::BuildWhile(
        {.wallClock = &clock, .seed = options.seed, .windowSize = size.value_or(engine::Runtime::Options{}.windowSize)},
        options,
        [&] {
            window.emplace(Platform::ProductName(), size, icon);
            window->Preload(pages);
        },
        // Making them takes about as long as it spares the first frame, so only while waiting for the game.
        [&] { return window->PrepareWayOfDrawing(); });

    if (const std::string notice = Platform::Current().StartupNotice(); !notice.empty()) window->ShowNotice(notice);
    // The two libraries that the first frame doesn't need, network and sound, load once it has been drawn: while one
    // loads, every other thread that looks up a function of a library waits, as the graphics driver does through
    // the first frame. The network's is then checked, so that a system without it still ends the start in one line.
    // The first step comes before the first frame is drawn, the second after it.
    int stepsTaken = 0;
    const auto loadTheRest = [&] {
        if (stepsTaken == 1) {
            platform::HttpClient::LoadLibraryAhead();
            sound.Open();
        } else if (stepsTaken == 2) {
            platform::HttpClient::CheckLibrary();
        }
        ++stepsTaken;
    };
    window->Run({.step =
                     [&](float seconds) {
                         if (stepsTaken <= 2) loadTheRest();
                         app->Step(seconds);
                     },
                 .setPaused = [&](bool isPaused) { app->SetPaused(isPaused); },
                 .skipRealTime = [&](double seconds) { app->SkipRealTime(seconds); },
                 .setFocus = [&](bool hasFocus) { app->SetFocus(hasFocus); }});
    app->Quit();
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
