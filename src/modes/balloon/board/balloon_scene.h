#pragma once

namespace Qelv {
class GameConfig;
}

namespace Qelv::MatchBalloon {

class GroupBalloon;

/// Builds the balloon board with its cameras, box and tray, switched off.
GroupBalloon& BuildBalloonBoard();
/// The balloon and the merge burst, which the board clones.
void BindBalloonTemplates(GameConfig& config);

}  // namespace Qelv::MatchBalloon
