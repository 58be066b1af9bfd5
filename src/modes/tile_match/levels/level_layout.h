#pragma once

#include <optional>
#include <vector>

#include "core/engine.h"
#include "modes/tile_match/levels/level_config.h"

namespace Qelv::TileMatch {

/// Within a layer, columns are a unit apart and rows a little less; each layer stands this far in front of the one
/// below, and each row one unit behind the row below it.
constexpr float kColumnStep = 1;
constexpr float kRowStep = 0.97f;
constexpr float kLayerStep = 5;
/// Half the side of a tile's collider. Above 0.25 a tile covers the four of the next layer that it straddles; up to
/// 0.72 it leaves its neighbours in the same layer alone.
constexpr float kColliderHalfSize = 0.45f;
/// Half the side of the square at a tile's centre that must be in view for it to be open.
constexpr float kCoverProbeHalfSize = 0.25f;
/// How far apart the tiles of a side stack lie.
constexpr float kStackStep = 0.12f;

/// A tile as the spawner lays it out: its face, its place in the grids (layer, row and column from 1; 0 for side
/// stacks), its resting position under the board's tile parent, and the stack it belongs to (-1 for board tiles).
struct PlacedTile {
    int id = 0;
    int layer = 0;
    int row = 0;
    int col = 0;
    Vec3 position{};
    int stack = -1;
};

/// The entry of a set that plays at this level number. Past the end of the set, the levels from the third (with
/// the first tutorial) or the sixth come round again.
int GetLevelIndex(int level, int totalLevel, int levelDifficultyVer);

/// The seed of a first play of the player's level: its entry in `levelSeeds`, else the level plus one (in the V6 set,
/// the level itself from 6 on).
int FirstPlaySeed(int playerLevel, bool isSetV6, const std::vector<LevelSeed>& levelSeeds);

/// The faces in dealing order. Seeds the shared generator, which the side stacks then go on with.
std::vector<int> DealIds(const LevelData& level, int seed);

/// Every tile cell of the level, layer by layer from the bottom, each row by row from the bottom and left to right,
/// with the dealt faces in order. A layer without the cells of its grid is left out, and the next layer takes its
/// faces; faces run out before the cells only in a malformed level, and the cells after that are left out.
std::vector<PlacedTile> LayOut(const LevelData& level, const std::vector<int>& dealt);

/// Where the board's tile parent stands: centred on the first row from the middle of the first layer up that holds
/// tiles, unless the set lists the level's position as one to leave alone.
Vec3 BoardPosition(const LevelData& level, int levelIndex, const LevelConfig& set);

/// How much higher every board tile stands, by the screen's shape (height over width), the level number and the
/// helpers: room for the stacks and the return area, and less on a drawn level with empty rows at its bottom.
struct LiftInput {
    float ratio = 2;
    int level = 1;
    int levelIndex = 0;
    bool isHaveTileReturn = false;
    bool isUnlockedTileReturn = false;
    bool haveLevelStack = false;
    bool isStackLevel = false;
    bool isDrawn = false;
    int emptyRowsFromBottom = 0;
};
float TileLift(const LiftInput& input);
/// Room the camera keeps beside the board: more on a wide screen when the board reaches high.
float CameraOffset(float ratio, float maxTileY);

/// Whether a tile resting at `front` hides the centre of one resting at `back`.
bool Covers(Vec3 front, Vec3 back);
/// For each tile, the tiles that it hides, by index.
std::vector<std::vector<int>> CoverGraph(const std::vector<Vec3>& positions);

/// Side stacks.
int CalculateStackTileCountByTileCount(int tileCount);
int CalculateStackCountByStackTileCount(int stackTileCount);
int CalculateTileTypeCountByStackCount(int stackCount);
/// The `count` faces with the fewest tiles, fewest first; faces with as many tiles keep their order.
std::vector<int> GetBestTypeList(const LevelData& level, int count);
/// The faces of each side stack, front tile first, for a board of `baseCount` tiles. Extra triples are drawn from the
/// run's random source; the order then goes on with the shared generator, or is seeded with 0 on a drawn level.
std::vector<std::vector<int>> StackIds(const LevelData& level, int baseCount);
/// Where each of `stackCount` stacks begins, in world space, and which way it steps, for the height `y` midway
/// between the board and the tray.
std::vector<std::pair<Vec3, StackDirection>> StackStarts(int stackCount, float y);
/// The resting world position of tile `i` of a stack.
Vec3 StackTilePosition(Vec3 start, StackDirection direction, int i);

/// Ice.
int CalculateLockTileInStartTime(int startTimeLightTileCount);
int CalculateLockTileCount(int tileCount);
std::vector<int> CalculateLockTileCountForEachTileType(int lockTileCount, int typeCount);
std::vector<int> CalculateLockTileCountForEachLayer(int lockTileCount, int layerCount);

/// What the ice placement needs to know of a tile: its face, its layer from 0 (-1 for side stacks), and whether a
/// tile in front hides it where the tiles rest.
struct IceCandidate {
    int id = 0;
    int layerIndex = -1;
    bool isCovered = false;
};
/// The tiles, by index, that get ice: first some of the open ones, then covered ones of the lower layers, spread
/// over the faces. Shuffles go on with the shared generator.
std::vector<int> ChooseIceTiles(const std::vector<IceCandidate>& tiles, int typeCount, int layerCount);

}  // namespace Qelv::TileMatch
