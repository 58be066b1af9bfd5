/*
 * Fills the backend by running the game's engine without the game. Seed sets up the runtime and
 * the platform before it adds the controller, which works through both, and then steps them by
 * hand until the controller has counted past its last id. An exception on the way becomes one line
 * on standard error and exit status 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <random>

#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "platform/device/settings.h"
#include "platform/platform.h"
#include "seed_backend/playfab_server_controller.h"

namespace {

using Qelv::PlayfabServerController;

constexpr float kStep = 0.05f;
constexpr float kPatienceSeconds = 60;

/// The backend is local, so the waits between players pass on virtual time.
void Seed(const std::string& dataDir) {
    engine::Runtime runtime({.seed = std::random_device()()});
    platform::Platform device({.dataDir = dataDir});
    if (device.Settings().backendServerKey.empty()) engine::Fail("Set \"backendServerKey\" in settings.json first.");

    auto& seeder = engine::Scene::Create("Seeder").Add<PlayfabServerController>();
    seeder.AddFakeUser();
    // AddedCount is also the next id to try, so with a kLastID of 1000 the loop ends at 1001.
    for (float stalled = 0; seeder.AddedCount() <= PlayfabServerController::kLastID;) {
        const int before = seeder.AddedCount();
        runtime.Step(kStep);
        device.Update();
        // Each new player resets the clock, so only 60 s in a row without one, about 1200 steps,
        // give up.
        stalled = seeder.AddedCount() == before ? stalled + kStep : 0;
        if (stalled > kPatienceSeconds) engine::Fail(fmt::format("The backend took only {} players.", before));
    }
    // The last player's name and statistics are still on their way.
    device.Update();
    fmt::print("Added {} players.\n", seeder.AddedCount());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App options("Fills the game backend's leaderboards with made-up players.");
    std::string dataDir;
    options.add_option("--data-dir", dataDir, "The game's data folder")->required();
    CLI11_PARSE(options, argc, argv);
    try {
        Seed(dataDir);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
