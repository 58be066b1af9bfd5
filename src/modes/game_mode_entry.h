#pragma once

#include <string_view>

namespace engine {
class Node;
}

namespace Qelv {

class CheatCode;
class GamePlayGroup;
struct EventParam;

/// What a mode adds to the game. Each mode's folder fills one in, and src/app/ lists them, one line each.
struct GameModeEntry {
    /// Builds the mode's board beside the gameplay root, and makes it known as a level that can be in play.
    void (*addBoard)(GamePlayGroup& gamePlay);
    /// Adds the mode's in-level screen and popups.
    void (*addScreens)(engine::Node& screens, engine::Node& popups);
    /// Adds the mode's rows to the testers' panel, after the game's own; null when it has none.
    void (*addCheats)(CheatCode& panel) = nullptr;
    /// Starts and closes the mode's levels on the gameplay events that are its own, in place of the game-flow
    /// controller; true when it took the event. Null when the controller starts and closes them.
    bool (*answerEvent)(std::string_view gameEvent, const EventParam& param) = nullptr;
    /// Puts the mode's board away as the game goes home or to a level of another mode; null when it needs nothing.
    void (*putAway)() = nullptr;
};

// The driver's part of a mode (its bot, its level for `state`, its gallery pictures) is in the mode's `drive/`
// folder, which only the driver builds; see docs/architecture.md, "Adding a mode".

}  // namespace Qelv
