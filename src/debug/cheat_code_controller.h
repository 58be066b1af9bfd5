#pragma once

#include <span>

#include "core/base_behaviour.h"
#include "modes/game_mode_entry.h"

namespace Qelv {

class CheatCode;

/// Puts the game's own cheats and the editor of Game's flags on the debug panel, and reports the panel's use.
class CheatCodeController : public BaseController<CheatCodeController>, public IEventListener, public IEventStart {
public:
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
    void BehaviourStart() override;

    /// Whose rows the panel shows besides the game's own.
    std::span<const GameModeEntry> modes;

private:
    void AddPlayerCheats(CheatCode& panel);
    void AddLeaderboardCheats(CheatCode& panel);
    void AddPassCheats(CheatCode& panel);
    void ListenTo(CheatCode& panel);
};

}  // namespace Qelv
