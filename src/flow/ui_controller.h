#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// Turns the game events that ask for a screen into screen changes.
class UIController : public BaseController<UIController>,
                     public IEventListener,
                     public IEventAwake,
                     public IEventStart {
public:
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    void BehaviourAwake() override {}
    void BehaviourStart() override {}

private:
    void ShowScreen(std::string_view className);
    template <class T>
    void Show();
    void ShowLevelWin();
    void ShowGoodsSortEntry();
    void ShowSagaMap();
};

}  // namespace Qelv
