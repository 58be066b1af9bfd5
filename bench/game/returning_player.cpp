// A player at level 1000, and the game as the real program runs it for them: on the device's clock, saving to the disk.

#include <ctime>
#include <filesystem>
#include <optional>
#include <thread>

#include "app/app.h"
#include "core/core.h"
#include "engine/audio/sound_device.h"
#include "engine/base/spare_threads.h"
#include "engine/render/sprite_index.h"
#include "engine/window/window.h"
#include "game/measurements.h"
#include "level_bot.h"
#include "measure.h"
#include "platform/device/crypto.h"
#include "platform/device/http_client.h"
#include "platform/device/preference_store.h"
#include "platform/device/system_wall_clock.h"
#include "platform/platform.h"
#include "services/storage/data_controller.h"
#include "ui/framework/ui_group.h"
#include "way_to_level.h"

namespace bench {
namespace {

using namespace Qelv;

constexpr int kLevel = 1000, kDaysPlayed = 100;
constexpr float kFrameSeconds = 1 / 60.0f;
constexpr Vec2 kWindowSize{kWidth, kHeight};

/// The record grows with every level in which a helper was used, and this player has needed them in all.
void FillInThePast(PlayerSecret& player) {
    using enum HelperType;
    using enum PlayerSecret::AddType;
    for (int level = 1; level < kLevel; ++level) {
        LevelTrackingData& counters = player.GetLevelTrackingData(GameType::Stuff, level, -1, -1);
        counters.AddData(StuffHint, useHelper);
        if (level % 2 == 0) counters.AddData(StuffFreeze, useHelper);
        if (level % 3 == 0) counters.AddData(StuffRocket, getHelperByRA);
        if (level % 5 == 0) counters.AddData(StuffAddTime, Continue);
        if (PlayerSecret::IsMilestoneRewardLevel(level)) player.lstLevelCollectMileStone.push_back(level);
    }
    for (int day = 1; day < kDaysPlayed; ++day) OrCreate(player.loginDays).push_back(Time::Now().AddDays(-day).Ticks());
}

class ReturningPlayer {
public:
    /// Builds the game as the program does, beside `meanwhile`.
    explicit ReturningPlayer(const std::string& folder, const Action& meanwhile = {},
                             const std::function<bool()>& whileWaiting = {})
        : m_App(App::BuildWhile({.wallClock = &m_Clock, .windowSize = kWindowSize}, {.dataDir = folder}, meanwhile,
                                whileWaiting)) {}

    App& Game() { return *m_App; }

    void ArriveAtHome(const Action& afterFrame = {}) {
        for (int frame = 0; frame < 600; ++frame) {
            m_App->Step(kFrameSeconds);
            Invoke(afterFrame);
            if (UiGroup() && UiGroup()->IsShowing("ScreenDecoration")) return;
        }
        Fail("The home screen never came");
    }

private:
    static UIGroup* UiGroup() { return Pool::Find<UIGroup>(); }

    platform::SystemWallClock m_Clock;
    std::unique_ptr<App> m_App;
};

double ProcessorMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void Send(SDL_Event event) {
    SDL_PushEvent(&event);
}

}  // namespace

void PrepareSave(const std::string& folder) {
    const DateTime yesterday = platform::SystemWallClock().UtcNow().AddDays(-1);
    Driver driver({.dataDir = folder, .now = yesterday});
    driver.SkipToLevel(kLevel - 1);
    ReachLevel(driver);
    if (!SolveLevel(driver).won) Fail("The level was not won");
    driver.Wait(10);
    FillInThePast(Shared::PlayerData());
    Report("kilobytes", static_cast<double>(ToJson(Shared::PlayerData()).size()) / 1024);
}

/// In the program's order: the spare threads, the first frame's pages, the pictures' index and the cipher library's
/// tables made from the first moment, then the window beside the game's build, and the network's and the sound's
/// libraries once the first frame has been drawn.
void MeasureStart(const std::string& folder) {
    SpareThreads::Start(App::kSpareThreads);
    PagePreload pages(folder + "/first_pages.txt");
    SpriteIndex::ReadAhead();
    const std::future<void> crypto = platform::crypto::ReadyAhead();
    SoundDevice sound(SoundDevice::Deferred{});
    std::optional<NativeWindow> window;
    std::optional<Renderer> renderer;
    const std::string icon = Assets::Path("icon.png");
    ReturningPlayer player(
        folder,
        [&] {
            window.emplace("Start", kWindowSize, icon);
            renderer.emplace(window->Get(), false);
            renderer->Preload(pages);
        },
        [&] { return renderer->PrepareWayOfDrawing(); });
    player.ArriveAtHome([&] {
        renderer->Draw();
        FinishDrawing(window->Get());
        renderer->Present();
    });
    Report("firstFrameAt", Now());
    platform::HttpClient::LoadLibraryAhead();
    sound.Open();
    platform::HttpClient::CheckLibrary();
}

void MeasureSave(const std::string& folder) {
    constexpr int kSaves = 21;
    ReturningPlayer player(folder);
    player.ArriveAtHome();
    std::vector<double> saves;
    for (int save = 0; save < kSaves; ++save) {
        ++Shared::PlayerData().gold;
        saves.push_back(Timed([] { Controllers::Get<DataController>().SaveData(); }));
    }
    Report("save", Percentile(saves, 50));

    // As a frame's end saves in play: the disk, and most of the encoding, are beside the frame. Its work falls in two
    // frames, the one that asks and the one that finds the encoding done.
    auto& data = Controllers::Get<DataController>();
    std::vector<double> worst;
    for (int save = 0; save < kSaves; ++save) {
        ++Shared::PlayerData().gold;
        const double asking = Timed([&] { data.SaveBesideTheFrame(); });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const double finishing = Timed([&] {
            if (!data.FinishSaveBesideTheFrame(false)) Fail("The record took more than 50 ms to encode");
        });
        if (!platform::Platform::Current().Prefs().Flush()) Fail("The save was not written");
        worst.push_back(std::max(asking, finishing));
    }
    Report("saveInFrame", Percentile(worst, 50));
}

void MeasureMinimised(const std::string& folder) {
    Window window("Minimised", kWindowSize);
    const SoundDevice sound;
    ReturningPlayer player(folder);
    player.ArriveAtHome([&] { window.Draw(); });

    // The window draws once after every step, and at no other time.
    int frames = 0;
    const auto step = [&](float seconds) {
        player.Game().Step(seconds);
        if (frames++ == 0) Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    };
    std::jthread watcher;
    const auto watch = [] {
        const double before = ProcessorMilliseconds();
        const double waited = Timed([] { std::this_thread::sleep_for(std::chrono::seconds(3)); });
        Report("processor", 100 * (ProcessorMilliseconds() - before) / waited);
        Send({.type = SDL_QUIT});
    };
    const auto setPaused = [&](bool isPaused) {
        player.Game().SetPaused(isPaused);
        watcher = std::jthread(watch);
    };
    window.Run({.step = step, .setPaused = setPaused, .skipRealTime = [](double) {}, .setFocus = [](bool) {}});
    Report("frames", frames - 1);
}

void MeasureIdle(const std::string& folder) {
    // Nothing is touched; the first seconds let the home screen's opening motion end.
    constexpr auto kSettling = std::chrono::seconds(3), kWatched = std::chrono::seconds(10);
    Window window("Idle", kWindowSize);
    const SoundDevice sound;
    ReturningPlayer player(folder);
    player.ArriveAtHome([&] { window.Draw(); });

    // Counts every thread of the process, the rasteriser's too.
    const std::jthread watcher([&] {
        std::this_thread::sleep_for(kSettling);
        const double before = ProcessorMilliseconds();
        const double waited = Timed([&] { std::this_thread::sleep_for(kWatched); });
        Report("processor", (ProcessorMilliseconds() - before) / waited);
        Send({.type = SDL_QUIT});
    });
    window.Run({.step = [&](float seconds) { player.Game().Step(seconds); },
                .setPaused = [&](bool isPaused) { player.Game().SetPaused(isPaused); },
                .skipRealTime = [](double) {},
                .setFocus = [](bool) {}});
}

void MeasureSize(const std::string& /*folder*/) {
    namespace fs = std::filesystem;
    const fs::path bin = fs::canonical("/proc/self/exe").parent_path();
    std::uintmax_t bytes = fs::file_size(bin / "tarnwick");
    for (const auto& entry : fs::recursive_directory_iterator(bin.parent_path() / "share" / "tarnwick")) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    Report("megabytes", static_cast<double>(bytes) / (1 << 20));
}

}  // namespace bench
