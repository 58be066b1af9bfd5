#pragma once

#include <vector>

#include "modes/tile_match/levels/level_layout.h"

namespace Qelv::TileMatch {

/// Where a level's tiles reach in the world, side stacks included: the widest distance from the middle, and the
/// lowest and highest edge.
struct BoardExtent {
    float halfWidth = 0;
    float bottom = 0;
    float top = 0;
};

BoardExtent ExtentOf(const std::vector<PlacedTile>& tiles);

/// What the board's camera has to fit. Heights on the screen are viewport heights, 0 at the bottom and 1 at the top.
struct CameraFitInput {
    /// The window's width over its height.
    float aspect = 0.5f;
    /// Where the tray's middle lies, and the lowest the board may reach up to under the level's buttons.
    float trayLine = 0.25f;
    float topLine = 0.8f;
    BoardExtent board;
    /// Half the width of the widest tray the level may show.
    float trayHalfWidth = 4;
    /// The room the camera keeps beside a board that reaches high on a wide window.
    float camOffset = 0;
    /// What lies between the board and the tray's middle: the tray itself, and the return area when there is one.
    float trayReserve = 1.2f;
};

struct CameraView {
    /// Half the height seen, and where the camera looks, up the world.
    float size = 0;
    float y = 0;
};

/// Half the height seen, and the camera's height, for the board as it was laid out.
inline constexpr CameraView kDefaultView{10.2f, -1.5f};

/// The view that shows the board as large as the window lets it be: never narrower than the width that the scene
/// keeps in view for the window's shape (with the room for a high board), than the widest tray or than the board,
/// and tall enough for the board and what lies under it between the level's buttons and the tray. The board is
/// centred in that band. A small board on a wide window is held to a sensible size.
CameraView FitBoardCamera(const CameraFitInput& input);

}  // namespace Qelv::TileMatch
