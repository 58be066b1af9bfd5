/*
 * Runs one measurement, chosen by name, in this process. The game's own measurements and those the
 * modes registered before main are merged into one table, which is either listed or used to call
 * the entry with the given folder; an exception ends the run with status 1.
 */
#include <cstdio>
#include <map>
#include <string_view>

#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "game/measurements.h"

int main(int argc, char** argv) try {
    using namespace bench;
    std::map<std::string, Measurement> measurements = {
        {"prepare", PrepareSave},    {"start", MeasureStart},   {"save", MeasureSave}, {"minimised", MeasureMinimised},
        {"screens", MeasureScreens}, {"growth", MeasureGrowth}, {"idle", MeasureIdle}, {"size", MeasureSize},
    };
    // On a shared name the built-in entry stays, as merge moves only keys that are not yet there.
    measurements.merge(ModeMeasurements());
    // The bench asks which measurements the modes' folders have added.
    if (argc == 3 && argv[1] == std::string_view("list")) {
        for (const auto& [name, measure] : measurements) std::printf("%s\n", name.c_str());
        return 0;
    }
    if (argc != 3 || !measurements.contains(argv[1])) engine::Fail("Give a measurement and the folder of the save");
    engine::Log::SetSink([](engine::LogLevel level, const std::string& message) {
        if (level == engine::LogLevel::Failure) std::fprintf(stderr, "%s\n", message.c_str());
    });
    measurements.at(argv[1])(argv[2]);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}

namespace bench {

ModeMeasurement::ModeMeasurement(const char* name, Measurement measure) {
    ModeMeasurements().emplace(name, measure);
}

// A static inside the function is made at the first call, so registering objects in other source
// files can add to it whatever order they are constructed in.
std::map<std::string, Measurement>& ModeMeasurements() {
    static std::map<std::string, Measurement> measurements;
    return measurements;
}

}  // namespace bench
