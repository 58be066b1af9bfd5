#pragma once

namespace engine {
class Node;
}

namespace Qelv {

class CheatCode;
class GamePlayGroup;

/// What a mode adds to the game. Each mode's folder fills one in, and src/app/ lists them, one line each.
struct GameModeEntry {
    /// Builds the mode's board beside the gameplay root, and makes it known as a level that can be in play.
    void (*addBoard)(GamePlayGroup& gamePlay);
    /// Adds the mode's in-level screen and popups.
    void (*addScreens)(engine::Node& screens, engine::Node& popups);
    /// Adds the mode's rows to the testers' panel, after the game's own; null when it has none.
    void (*addCheats)(CheatCode& panel) = nullptr;
};

// The driver's part of a mode (its bot, its level for `state`, its gallery pictures) is in the mode's `drive/`
// folder, which only the driver builds; see docs/architecture.md, "Adding a mode".

}  // namespace Qelv
