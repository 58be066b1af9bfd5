#include <cstdio>
#include <map>

#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "game/measurements.h"

int main(int argc, char** argv) try {
    using namespace bench;
    const std::map<std::string, void (*)(const std::string&)> measurements = {
        {"prepare", PrepareSave},        {"start", MeasureStart},   {"save", MeasureSave},
        {"minimised", MeasureMinimised}, {"level", MeasureLevel},   {"memory", MeasureMemory},
        {"screens", MeasureScreens},     {"growth", MeasureGrowth}, {"frames", MeasureLevelFrames},
        {"idle", MeasureIdle},           {"size", MeasureSize},     {"balloon", MeasureBalloonLevel},
        {"tiles", MeasureTileLevel},
    };
    if (argc != 3 || !measurements.contains(argv[1])) engine::Fail("Give a measurement and the folder of the save");
    engine::Log::SetSink([](engine::LogLevel level, const std::string& message) {
        if (level == engine::LogLevel::Failure) std::fprintf(stderr, "%s\n", message.c_str());
    });
    measurements.at(argv[1])(argv[2]);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
