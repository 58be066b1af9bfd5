#include "modes/tile_match/play/board_camera.h"

#include <algorithm>

#include "ui/layout/camera_math_width.h"

namespace Qelv::TileMatch {
namespace {

/// Half a tile's side as it shows, tilted back, with a little of its shadow.
constexpr float kTileHalf = 0.55f;
/// What is left free beside the tray or the board at the window's edges.
constexpr float kSideMargin = 0.2f;
/// A small board is not blown up past this, nor a tall one shrunk past the other.
constexpr float kMostZoomIn = 0.6f;
constexpr float kMostZoomOut = 1.5f;

}  // namespace

BoardExtent ExtentOf(const std::vector<PlacedTile>& tiles) {
    if (tiles.empty()) return {};
    BoardExtent extent{0, tiles.front().position.y, tiles.front().position.y};
    for (const PlacedTile& tile : tiles) {
        extent.halfWidth = std::max(extent.halfWidth, std::abs(tile.position.x));
        extent.bottom = std::min(extent.bottom, tile.position.y);
        extent.top = std::max(extent.top, tile.position.y);
    }
    return {extent.halfWidth + kTileHalf, extent.bottom - kTileHalf, extent.top + kTileHalf};
}

CameraView FitBoardCamera(const CameraFitInput& input) {
    const float band = input.topLine - input.trayLine;
    if (band <= 0.05f || input.aspect <= 0) return kDefaultView;
    const float sceneHalf = (CameraMathWidth::SceneWidthFor(1 / input.aspect) + input.camOffset) * 0.5f;
    const float halfWidth =
        std::max({sceneHalf, input.trayHalfWidth + kSideMargin, input.board.halfWidth + kSideMargin});
    const float block = input.board.top - input.board.bottom + input.trayReserve;
    const float size = std::clamp(std::max(halfWidth / input.aspect, block / (2 * band)),
                                  kDefaultView.size * kMostZoomIn, kDefaultView.size * kMostZoomOut);
    // The board, and what lies under it down to the tray, in the middle of the band.
    const float middle = (input.board.top + input.board.bottom - input.trayReserve) * 0.5f;
    return {size, middle - (input.topLine + input.trayLine - 1) * size};
}

}  // namespace Qelv::TileMatch
