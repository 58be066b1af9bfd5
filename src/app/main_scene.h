#pragma once

namespace engine {
class Node;
}

namespace Qelv {

/// Builds the game's one scene: cameras, boards, the UI and the controllers.
void BuildMainScene();

/// Adds every full screen under `screens` and every popup under `popups`, hidden, from the bottom to the top.
void BuildScreens(engine::Node& screens, engine::Node& popups);

}  // namespace Qelv
