#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// Turns the game events that ask for a screen into screen changes.
class UIController : public _BaseBehaviour,
                     public IController,
                     public IEventListener,
                     public IEventAwake,
                     public IEventStart {
public:
    void LocateController() override;
    void OnEventRaise(const std::string& gameEvent, const EventParam& param) override;
    bool IsActive() const override { return node().ActiveSelf(); }
    void BehaviourAwake() override {}
    void BehaviourStart() override {}

private:
    void ShowScreen(std::string_view className);
    void ShowLevelWin();
    void ShowGoodsSortEntry();
    void ShowSagaMap();
};

}  // namespace Qelv
