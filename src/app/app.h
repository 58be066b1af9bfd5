#pragma once

#include <functional>
#include <memory>

#include "engine/runtime.h"
#include "platform/platform.h"

namespace Qelv {

/// One run of the game: the engine, the platform and the main scene, started and ended in the right order. The
/// window and the driver both play through it. Ending it without Quit saves nothing, like a crash.
class App {
public:
    /// Throws, with one clear line, when the game must not start.
    App(const engine::Runtime::Options& engineOptions, platform::PlatformOptions platformOptions);
    ~App();

    /// The readers that the build starts beside itself: the modes' levels, most tables, the backend's players and the
    /// sound, and the writer of the save's backup. The program makes them at its top (`engine::SpareThreads::Start`),
    /// before the window loads the graphics driver.
    static constexpr int kSpareThreads = 12;

    /// Builds the game on a thread of its own while `meanwhile` runs on this one: opening the window and building the
    /// game are the two longest steps of the start, and share nothing. The game's first start (every component's Start)
    /// runs on that thread too, as the window takes the longer, and so does a first painting of the scene, thrown
    /// away, which leaves the letters of the first frame drawn in their page. `meanwhile` must touch neither the scene
    /// nor anything of the run (`RunLocal`); once this returns, the game is this thread's alone. `whileWaiting` runs
    /// after it if the game is still being built then, for what is worth doing only while this thread would wait.
    /// Throws as the constructor does, or as either does.
    static std::unique_ptr<App> BuildWhile(const engine::Runtime::Options& engineOptions,
                                           platform::PlatformOptions platformOptions,
                                           const std::function<void()>& meanwhile,
                                           const std::function<bool()>& whileWaiting = {});

    void Step(float realSeconds);
    void SetPaused(bool isPaused);
    void SetFocus(bool hasFocus) { m_Runtime.SetFocus(hasFocus); }
    void SkipRealTime(double seconds) { m_Runtime.SkipRealTime(seconds); }
    /// Lets everything save.
    void Quit();

private:
    engine::Runtime m_Runtime;
    platform::Platform m_Platform;
};

}  // namespace Qelv
