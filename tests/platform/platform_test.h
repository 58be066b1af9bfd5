#pragma once

#include <gmock/gmock.h>

#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "engine/runtime.h"
#include "platform/device/files.h"
#include "platform/platform.h"
#include "platform/scratch_folder.h"

namespace platform {

/// A running engine and a platform on a scratch folder, with a wall clock that stands until it is set.
class PlatformTest : public testing::Test {
protected:
    struct Clock : engine::IWallClock {
        engine::DateTime UtcNow() const override {
            return engine::DateTime((local - UtcOffset()).Ticks(), engine::DateKind::Utc);
        }
        engine::TimeSpan UtcOffset() const override { return {7 * engine::kTicksPerHour}; }

        engine::DateTime local{2026, 3, 10, 15};
    };

    PlatformTest() { Restart(); }
    ~PlatformTest() override {
        Stop();
        engine::Log::SetSink({});
    }

    /// Ends the run without saving and starts another on the same folder, with these settings if any are given.
    void Restart(const std::string& settingsJson = {}) {
        Stop();
        if (!settingsJson.empty()) WriteFile(folder.File("settings.json"), settingsJson);
        runtime.emplace(engine::Runtime::Options{.wallClock = &clock});
        engine::Log::SetSink([this](engine::LogLevel, const std::string& line) { log.push_back(line); });
        device.emplace(PlatformOptions{.dataDir = folder.path, .headless = true, .durableSaves = durableSaves});
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            device->Update();
            runtime->Step(1 / 60.0f);
        }
    }
    void Wait(float seconds) { Frames(engine::RoundToInt(seconds * 60)); }

    std::string FileText(const std::string& name) const { return ReadFile(folder.File(name)).value_or(""); }
    int LinesWith(const std::string& text) const {
        return static_cast<int>(std::ranges::count_if(log, [&](auto& line) { return line.find(text) != line.npos; }));
    }

    ScratchFolder folder;
    Clock clock;
    std::vector<std::string> log;
    std::optional<engine::Runtime> runtime;
    std::optional<Platform> device;
    int expectedFailures = 0;
    /// Saves as the window does, beside the frame; set before a Restart.
    bool durableSaves = false;

private:
    void Stop() {
        if (!runtime) return;
        EXPECT_EQ(engine::CaughtFailures(), expectedFailures) << testing::PrintToString(log);
        runtime->DestroyScene();
        device.reset();
        runtime.reset();
    }
};

}  // namespace platform
