#include "modes/tile_match/play/tutorial_controller.h"

#include "core/core.h"

namespace Qelv {

Wait EventYieldWait::Until() const {
    return engine::Until([this] { return !isKeepWaiting; });
}

void TutorialController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
    if (gameEvent == EventList::GamePlay::NEW_GAME) OnNewGame();
    const auto waiting = m_DictYieldWait.find(gameEvent);
    if (waiting == m_DictYieldWait.end()) return;
    waiting->second->isKeepWaiting = false;
    m_DictYieldWait.erase(waiting);
}

void TutorialController::OnNewGame() {
    if (PlayerData().level > 1) return;
    // One run at a time: a new game while it waits leaves it waiting.
    if (m_templateTutorial.IsRunning()) return;
    m_templateTutorial = StartRoutine(IEnumTemplateTutorial());
}

std::shared_ptr<EventYieldWait> TutorialController::WaitForEvent(const std::string& gameEvent) {
    auto wait = std::make_shared<EventYieldWait>();
    m_DictYieldWait.insert_or_assign(gameEvent, wait);
    return wait;
}

Routine TutorialController::IEnumTemplateTutorial() {
    // Each wait is kept alive here, as the list lets go of it once its event has come.
    const auto first = WaitForEvent(std::string(kFirstEvent));
    co_await first->Until();
    const auto second = WaitForEvent(std::string(kSecondEvent));
    co_await second->Until();
}

}  // namespace Qelv
