#pragma once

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
