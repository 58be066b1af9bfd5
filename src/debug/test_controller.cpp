/*
 * Watches the space bar each frame and reloads the scene for a developer who isn't typing.
 */
#include "debug/test_controller.h"

#include "core/core.h"
#include "engine/input/input.h"
#include "platform/platform.h"

namespace Qelv {

void TestController::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
    if (gameEvent == EventList::NONE) Log::Info("event none");
}

void TestController::BehaviourUpdate(float /*deltaTime*/) {
    if (!Input::WasKeyPressed(Key::Space) || Input::IsTyping() || !platform::Platform::Current().IsDeveloper()) return;
    Log::Info("Reload Scene");
    // Running tweens are ended first, so that none carries on into the reloaded scene.
    tween::KillAll();
    Scene::Reload();
}

}  // namespace Qelv
