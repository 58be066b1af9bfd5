#pragma once

namespace engine {
class Node;
}

namespace Qelv {

class GamePlayGroup;

/// What a mode adds to the game. Each mode's folder fills one in, and src/app/ lists them, one line each.
struct GameModeEntry {
    /// Builds the mode's board beside the gameplay root, and makes it known as a level that can be in play.
    void (*addBoard)(GamePlayGroup& gamePlay);
    /// Adds the mode's in-level screen and popups.
    void (*addScreens)(engine::Node& screens, engine::Node& popups);
};

}  // namespace Qelv
