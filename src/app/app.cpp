#include "app/app.h"

#include "app/main_scene.h"
#include "engine/scene/scene.h"
#include "platform/device/preference_store.h"

namespace Qelv {

App::App(const engine::Runtime::Options& engineOptions, platform::PlatformOptions platformOptions)
    : m_Runtime(engineOptions), m_Platform(std::move(platformOptions)) {
    try {
        engine::Scene::Load(BuildMainScene);
    } catch (...) {
        m_Runtime.DestroyScene();
        throw;
    }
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
