#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/base_behaviour.h"

namespace Qelv {

/// What a tutorial routine waits on: it goes on once the awaited event has been raised.
struct EventYieldWait {
    bool isKeepWaiting = true;
    /// For `co_await`.
    Wait Until() const;
};

/// Runs tutorials written as routines that wait for named game events. Its one routine waits for two event names
/// that nothing in the game raises, so it never ends and shows nothing.
class TutorialController : public BaseController<TutorialController>, public IEventListener {
public:
    static constexpr std::string_view kFirstEvent = "EventList.GamePlay.GAME_EVENT_1";
    static constexpr std::string_view kSecondEvent = "EventList.GamePlay.GAME_EVENT_2";

    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    void OnNewGame();
    /// A new wait for this event, replacing one still waiting for it.
    std::shared_ptr<EventYieldWait> WaitForEvent(const std::string& gameEvent);

    bool IsTemplateTutorialRunning() const { return m_templateTutorial.IsRunning(); }
    bool IsWaitingFor(const std::string& gameEvent) const { return m_DictYieldWait.contains(gameEvent); }

private:
    Routine IEnumTemplateTutorial();

    std::map<std::string, std::shared_ptr<EventYieldWait>, std::less<>> m_DictYieldWait;
    RoutineHandle m_templateTutorial;
};

}  // namespace Qelv
