/*
 * Works out where a level's tiles go, which seed deals them and which get ice. The first PlanSpawn
 * turns a level number into an index and a seed, and the second fills one SpawnPlan that the
 * helpers add to. The board is laid out and moved to world positions, then the side stacks are
 * appended, and ice is chosen last. The order matters: stacks are placed from the board's final
 * positions, and the cover test finds tiles by their place in the finished list.
 */
#include "modes/tile_match/levels/spawn_plan.h"

#include "modes/tile_match/levels/level_maker.h"

namespace Qelv::TileMatch {
namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

// Levels that aren't drawn are listed by position, counted from 1; a drawn level carries its own
// flag and also needs its last row free of tiles.
bool HasStacks(const LevelData& level, int position, const LevelConfig& set) {
    if (!level.IsDrawn()) return Contains(set.levelV4, position);
    return level.isHaveStack && !level.IsHaveTilesOnLastRow();
}

/// One side stack, front tile first, standing at `start`.
void SpawnStack(SpawnPlan& plan, const std::vector<int>& ids, std::pair<Vec3, StackDirection> start, int stack) {
    for (int i = 0; i < std::ssize(ids); ++i) {
        plan.tiles.push_back({ids[i], 0, 0, 0, StackTilePosition(start.first, start.second, i), stack});
    }
}

/// The side stacks stand halfway between the board's lowest tile and the tray.
void SpawnAllStack(SpawnPlan& plan, const LevelData& data, const SpawnOptions& options) {
    float lowest = 0;
    for (std::size_t k = 0; k < plan.tiles.size(); ++k) {
        lowest = k == 0 ? plan.tiles[k].position.y : std::min(lowest, plan.tiles[k].position.y);
    }
    // Tile positions are in world space by now. A lowest tile at -3 and a tray at -7 put the
    // stacks at -5, before stackLift is added.
    const float y = (lowest + options.trayY) * 0.5f + options.stackLift;
    const std::vector<std::vector<int>> stacks = StackIds(data, static_cast<int>(plan.tiles.size()));
    const auto starts = StackStarts(static_cast<int>(stacks.size()), y);
    for (int s = 0; s < std::ssize(stacks); ++s) SpawnStack(plan, stacks[s], starts[s], s);
}

/// Chooses the ice tiles from where the tiles rest, whatever an intro shows of them meanwhile.
void SetLockModTile(SpawnPlan& plan, const LevelData& data, const std::vector<int>& layers) {
    std::vector<Vec3> positions;
    for (const PlacedTile& tile : plan.tiles) positions.push_back(tile.position);
    std::vector<IceCandidate> candidates;
    for (const PlacedTile& tile : plan.tiles) {
        const auto layer = std::ranges::find(layers, tile.layer);
        // A layer becomes its rank in the order the board first used it: with layers {0, 2}, a
        // tile on 2 gets 1. Stack tiles get -1, as they belong to no board layer.
        candidates.push_back({tile.id, tile.stack >= 0 ? -1 : static_cast<int>(layer - layers.begin()), false});
    }
    const auto hides = CoverGraph(positions);
    for (const auto& hidden : hides) {
        for (int tile : hidden) candidates[tile].isCovered = true;
    }
    plan.iced = ChooseIceTiles(candidates, static_cast<int>(data.tt.size()), plan.TotalLayer);
}

}  // namespace

SpawnPlan PlanSpawn(const LevelConfig& set, int level, const SpawnOptions& options) {
    const int levelIndex = GetLevelIndex(level, set.TotalLevel(), options.levelDifficultyVer);
    const LevelData& data = set.levelConfigs.at(levelIndex).data;
    int seed = data.IsDrawn() ? TripleTileLevelMaker::SEED : options.replaySeed;
    // Comes last because a first play overrides both the drawn and the replay seed.
    if (options.isFirstPlay) seed = FirstPlaySeed(options.playerLevel, options.isSetV6, set.levelSeeds);
    return PlanSpawn(set, levelIndex, data, seed, options);
}

SpawnPlan PlanSpawn(const LevelConfig& set, int levelIndex, const LevelData& data, int seed,
                    const SpawnOptions& options) {
    SpawnPlan plan;
    plan.levelIndex = levelIndex;
    plan.seed = seed;
    // The set's level lists count from 1, the index from 0.
    const int position = levelIndex + 1;

    plan.tiles = LayOut(data, DealIds(data, plan.seed));
    plan.boardPosition = BoardPosition(data, plan.levelIndex, set);
    // isStackLevel is a looser test than HasStacks: a drawn level flagged for stacks counts even
    // if its last row holds tiles.
    const float lift = TileLift({.ratio = options.screenRatio,
                                 .level = options.currentLevel,
                                 .levelIndex = levelIndex,
                                 .isHaveTileReturn = options.isHaveTileReturn,
                                 .isUnlockedTileReturn = options.isUnlockedTileReturn,
                                 .haveLevelStack = options.haveLevelStack,
                                 .isStackLevel = Contains(set.levelV4, position) || data.isHaveStack,
                                 .isDrawn = data.IsDrawn(),
                                 .emptyRowsFromBottom = data.IsDrawn() ? data.NumberEmtpyRowFromBottom() : 0});
    std::vector<int> layers;
    float highest = 0;
    for (PlacedTile& tile : plan.tiles) {
        tile.position.y += lift;
        // Measured after the lift but before the board's own offset: with y 2.5, a lift of 0.5 and
        // a board at 1, highest is 3 while the tile rests at 4.
        highest = std::max(highest, tile.position.y);
        tile.position += plan.boardPosition;
        if (!Contains(layers, tile.layer)) layers.push_back(tile.layer);
    }
    plan.maxTileY = highest;
    plan.cameraOffset = CameraOffset(options.screenRatio, highest);
    // Counted before the stacks are appended, so they add no layer.
    plan.TotalLayer = static_cast<int>(layers.size());

    if (options.haveLevelStack && HasStacks(data, position, set)) SpawnAllStack(plan, data, options);
    if (options.haveLockMode && Contains(set.levelHaveLockMode, position)) SetLockModTile(plan, data, layers);
    return plan;
}

}  // namespace Qelv::TileMatch
