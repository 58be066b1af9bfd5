#include "app/app.h"

#include <chrono>
#include <future>

#include "app/main_scene.h"
#include "engine/render/scene_painter.h"
#include "engine/scene/scene.h"
#include "platform/device/data_folder.h"
#include "platform/device/preference_store.h"
#include "platform/device/settings.h"
#include "services/hub/services_controller.h"
#include "services/storage/data_controller.h"
#include "services/storage/security_local_prefs.h"

namespace Qelv {

App::App(const engine::Runtime::Options& engineOptions, platform::PlatformOptions platformOptions)
    : m_Runtime(engineOptions), m_Platform(std::move(platformOptions)) {
    // Keys that are well formed but not the save's would start a new game over it in silence. The hub's record is
    // looked for first, as it is short.
    if (!SecurityLocalPrefs::KeysOpenTheSave({ServicesController::SERVICE_DATA_KEY, DataController::PLAYER_DATA_KEY})) {
        throw platform::Settings::Refusal(m_Platform.Folder().File("settings.json"),
                                          "its keys do not open the saved game in prefs.db");
    }
    m_Platform.Prefs().KeepBackup();
    try {
        engine::Scene::Load(BuildMainScene);
    } catch (...) {
        m_Runtime.DestroyScene();
        throw;
    }
}

std::unique_ptr<App> App::BuildWhile(const engine::Runtime::Options& engineOptions,
                                     platform::PlatformOptions platformOptions, const std::function<void()>& meanwhile,
                                     const std::function<bool()>& whileWaiting) {
    std::future<std::unique_ptr<App>> building = std::async(std::launch::async, [&] {
        auto app = std::make_unique<App>(engineOptions, std::move(platformOptions));
        // The window takes longer to open than the game to build, so the game's first start runs here too, and the
        // letters that the first frame shows are drawn here rather than in it.
        app->m_Runtime.StartPending();
        engine::ScenePainter().Paint();
        return app;
    });
    // Should this throw, leaving waits for the build, and the game is dropped unstarted.
    if (meanwhile) meanwhile();
    // Work while waiting comes in small steps, so that it holds up nothing once the game is built.
    const auto isBuilding = [&] { return building.wait_for(std::chrono::seconds(0)) == std::future_status::timeout; };
    while (whileWaiting && isBuilding() && whileWaiting()) {
    }
    return building.get();
}

// Components may use the platform to the last, so they go first.
App::~App() {
    m_Runtime.DestroyScene();
}

void App::Step(float realSeconds) {
    m_Platform.Update();
    m_Runtime.Step(realSeconds);
}

void App::SetPaused(bool isPaused) {
    m_Runtime.SetPaused(isPaused);
    if (isPaused) m_Platform.Prefs().Flush();
}

void App::Quit() {
    m_Runtime.Quit();
    m_Platform.Prefs().Flush();
}

}  // namespace Qelv
