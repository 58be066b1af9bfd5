#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

class CheatCode;

/// Puts the game's own cheats and the editor of Game's flags on the debug panel, and reports the panel's use.
class CheatCodeController : public BaseController<CheatCodeController>, public IEventListener, public IEventStart {
public:
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    void BehaviourStart() override;

private:
    void AddPlayerCheats(CheatCode& panel);
    void AddLeaderboardCheats(CheatCode& panel);
    void ListenTo(CheatCode& panel);
};

}  // namespace Qelv
