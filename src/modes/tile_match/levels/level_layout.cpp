/*
 * Works out how a level stands in play: which entry of the set is used, the order its faces are
 * dealt in, where tiles, board and side stacks rest, which tiles hide others and which get ice.
 * DealIds feeds LayOut, and resting positions feed Covers, where a smaller z is nearer the front.
 * StackIds sizes the stacks from the board's tile count, and StackStarts and StackTilePosition
 * place them. Shuffles without a seed of their own go on from the generator DealIds seeds, so it
 * has to run first, and reordering later calls changes their results.
 */
#include "modes/tile_match/levels/level_layout.h"

#include <cmath>

#include "core/random/random_utils.h"
#include "core/utils/debug_x.h"
#include "modes/tile_match/levels/level_helper.h"

namespace Qelv::TileMatch {
namespace {

/// How deep a collider is, and how far in front of a tile its cover test starts.
constexpr float kColliderHalfDepth = 0.05f;
constexpr float kCoverProbeDepth = 0.26f;

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

// The index of the first quota still above 0, or -1 when all are spent.
int FirstAbove0(const std::vector<int>& quotas) {
    const auto found = std::ranges::find_if(quotas, [](int quota) { return quota > 0; });
    return found == quotas.end() ? -1 : static_cast<int>(found - quotas.begin());
}

// Does nothing once every quota is spent, so callers need not check.
void SpendFirstQuota(std::vector<int>& quotas) {
    if (const int k = FirstAbove0(quotas); k >= 0) --quotas[k];
}

}  // namespace

// Levels below 1 count as 1. In a set of 20, level 21 gives 15 % 15 + 5 = 5, the sixth entry, and
// level 36 comes to it again; with levelDifficultyVer 1, level 21 gives 18 % 18 + 2 = 2, the
// third. The total must be above 5, or above 2 for version 1, to keep the divisor positive.
int GetLevelIndex(int level, int totalLevel, int levelDifficultyVer) {
    level = std::max(level, 1);
    if (level <= totalLevel) return (level - 1) % totalLevel;
    if (levelDifficultyVer == 1) return (level - 3) % (totalLevel - 2) + 2;
    return (level - 6) % (totalLevel - 5) + 5;
}

// The first entry for the level wins if there are several. Without entries, levels 5 and 6 of the
// V6 set both get seed 6, as the rule changes between them.
int FirstPlaySeed(int playerLevel, bool isSetV6, const std::vector<LevelSeed>& levelSeeds) {
    const auto authored = std::ranges::find(levelSeeds, playerLevel, &LevelSeed::level);
    if (authored != levelSeeds.end()) return authored->seed;
    if (isSetV6 && playerLevel >= 6) return playerLevel;
    return playerLevel + 1;
}

// The ids start out sorted by face, so the deal depends on tt as well as on the seed.
std::vector<int> DealIds(const LevelData& level, int seed) {
    std::vector<int> ids = LevelHelper::GetAllItemsId(level);
    RandomUtils::Shuffle(ids, seed);
    return ids;
}

std::vector<PlacedTile> LayOut(const LevelData& level, const std::vector<int>& dealt) {
    std::vector<PlacedTile> tiles;
    const int layers = static_cast<int>(level.ls.size());
    std::size_t counter = 0;
    for (int k = 0; k < layers; ++k) {
        const int h = LevelData::RowsOfLayer(k), w = LevelData::ColumnsOfLayer(k);
        const std::vector<int> cells = LevelHelper::ConvertLayerData(level.ls[k]);
        if (std::ssize(cells) != h * w) {
            DebugX::LogError("Wrong Data");
            continue;
        }
        // Layers further up get a smaller z and so stand in front: with two layers the bases are
        // 0.5 and -4.5, to which each row adds its number.
        const float z = (layers - 1) * 0.5f - kLayerStep * k;
        for (int i = 0; i < h; ++i) {
            for (int j = 0; j < w; ++j) {
                if (cells[i * w + j] != 1) continue;
                if (counter >= dealt.size()) return tiles;
                // Columns are centred on x 0, so a wide layer spans -3.5 to 3.5 and a narrow one
                // -3 to 3. That half step, with the one between their bottom rows at y -4.5 and
                // -4, makes each tile straddle those of the next layer.
                const Vec3 position{(j - (w - 1) * 0.5f) * kColumnStep, i * kRowStep - (h - 1) * 0.5f,
                                    z + static_cast<float>(i + 1)};
                tiles.push_back({dealt[counter++], k + 1, i + 1, j + 1, position});
            }
        }
    }
    return tiles;
}

// The listed positions count from 1, hence levelIndex + 1. A first layer that is missing or has
// the wrong number of cells leaves the board at x 0.
Vec3 BoardPosition(const LevelData& level, int levelIndex, const LevelConfig& set) {
    if (Contains(set.listLevelIgnoreResetBoardPosition, levelIndex + 1)) {
        return {levelIndex == 33 || levelIndex == 68 ? 0.5f : 0.0f, 1, 0};
    }
    const int h = LevelData::kWideRows, w = LevelData::kWideColumns;
    const std::vector<int> cells = level.ls.empty() ? std::vector<int>() : LevelHelper::ConvertLayerData(level.ls[0]);
    if (std::ssize(cells) != h * w) return {0, 1, 0};
    // Starts at the fifth row from the bottom and goes up; the rows below it are not tried, so
    // tiles found only there leave the board at x 0.
    for (int i = h / 2 - 1; i < h; ++i) {
        int first = 0, last = 0;
        for (int j = 0; j < w; ++j) {
            if (cells[i * w + j] != 1) continue;
            if (first == 0) first = j + 1;
            last = j + 1;
        }
        // Tiles in columns 1 to 4 have their middle at x -2, and 4.5 - 2.5 = 2 brings it back to
        // 0. The shift is counted in columns, which is a distance only while kColumnStep is 1.
        if (first != 0) return {(w + 1) * 0.5f - (first + last) * 0.5f, 1, 0};
    }
    return {0, 1, 0};
}

float TileLift(const LiftInput& input) {
    float lift = 0;
    const bool isShort = input.ratio <= 2;
    // On short screens levels 4 and 45 get their lift whatever the helper flags say; on taller
    // ones they need the conditions of the next branch.
    if (isShort && (input.level == 4 || input.level == 45)) {
        lift = input.level == 4 ? 1.25f : 1;
    } else if (input.isHaveTileReturn && input.levelIndex != 0 && input.isUnlockedTileReturn && input.haveLevelStack) {
        if (input.isStackLevel) {
            lift = input.level == 4 ? 1.25f : input.level == 45 ? 1 : 0.5f;
        } else if (isShort) {
            lift = 0.5f;
        }
    }
    // Applied on top of whichever case was chosen, so the result can be negative: 0.5 becomes
    // -0.5.
    if (input.isDrawn && input.emptyRowsFromBottom > 2) lift -= 1;
    return lift;
}

float CameraOffset(float ratio, float maxTileY) {
    return ratio <= 2 && maxTileY >= 4 ? 1.5f : 0;
}

// The reach is 0.45 + 0.25 = 0.7: the half-unit offsets between adjacent layers fall inside it,
// while neighbours in one layer, 1 or 0.97 apart, stay outside. In depth the front tile must be
// more than 0.05 + 0.26 = 0.31 nearer, so two tiles can't hide each other.
bool Covers(Vec3 front, Vec3 back) {
    const float reach = kColliderHalfSize + kCoverProbeHalfSize;
    return front.z + kColliderHalfDepth < back.z - kCoverProbeDepth && std::abs(front.x - back.x) < reach &&
           std::abs(front.y - back.y) < reach;
}

// Tests each ordered pair, since covering works one way only. All layers below count, not just the
// next one, and the cost grows with the square of the number of tiles.
std::vector<std::vector<int>> CoverGraph(const std::vector<Vec3>& positions) {
    std::vector<std::vector<int>> hides(positions.size());
    for (std::size_t a = 0; a < positions.size(); ++a) {
        for (std::size_t b = 0; b < positions.size(); ++b) {
            if (a != b && Covers(positions[a], positions[b])) hides[a].push_back(static_cast<int>(b));
        }
    }
    return hides;
}

// Takes a share of the board that shrinks by bracket, then rounds to a multiple of 3 so that the
// stacks hold whole triples. 12 tiles give 8, rounded up to 9; 13 give 3.25, rounded down to 3. A
// remainder of exactly 1.5 rounds down, and the cap of 24 is the most that
// CalculateStackCountByStackTileCount accepts.
int CalculateStackTileCountByTileCount(int tileCount) {
    const float a = static_cast<float>(tileCount);
    const float x = tileCount <= 0    ? 0
                    : tileCount <= 12 ? a * 2 / 3
                    : tileCount <= 39 ? a / 4
                    : tileCount <= 96 ? a / 5
                                      : a / 6;
    int s = 3 * static_cast<int>(x / 3);
    if (x - static_cast<float>(s) > 1.5f) s += 3;
    return std::min(s, 24);
}

int CalculateStackCountByStackTileCount(int stackTileCount) {
    if (stackTileCount >= 1 && stackTileCount <= 6) return 2;
    if (stackTileCount >= 7 && stackTileCount <= 15) return 3;
    if (stackTileCount >= 16 && stackTileCount <= 24) return 4;
    return 0;
}

int CalculateTileTypeCountByStackCount(int stackCount) {
    return stackCount >= 2 && stackCount <= 4 ? stackCount : 0;
}

// Faces with a count of 0 are ranked too and come first: tt {6, 0, 3} with count 2 gives faces 1
// and 2. The result is shorter than count when tt has fewer faces.
std::vector<int> GetBestTypeList(const LevelData& level, int count) {
    std::vector<TileTypeData> types;
    for (int k = 0; k < std::ssize(level.tt); ++k) types.push_back({k, level.tt[k]});
    std::ranges::stable_sort(types, {}, &TileTypeData::Amount);
    std::vector<int> best;
    for (int k = 0; k < std::min<int>(count, std::ssize(types)); ++k) best.push_back(types[k].TileId);
    return best;
}

// A board of 60 tiles gives s = 12 and m = 3: one triple of each of three faces, one extra triple,
// and three stacks of 4.
std::vector<std::vector<int>> StackIds(const LevelData& level, int baseCount) {
    const int s = CalculateStackTileCountByTileCount(baseCount);
    const int m = CalculateStackCountByStackTileCount(s);
    const std::vector<int> types = GetBestTypeList(level, m);
    if (m == 0 || types.empty()) return {};
    std::vector<int> ids;
    // Each chosen face gets a triple even if that goes past s: with s = 3 and m = 2 the stacks
    // hold 6 tiles.
    for (int type : types) ids.insert(ids.end(), 3, type);
    while (std::ssize(ids) < s) ids.insert(ids.end(), 3, types[Random::Range(0, static_cast<int>(types.size()))]);
    if (level.IsDrawn()) {
        RandomUtils::ShuffleWithSeed(ids, 0);
    } else {
        RandomUtils::Shuffle(ids);
    }
    std::vector<std::vector<int>> stacks(m);
    // Dealt round the stacks in turn, so their heights differ by at most one: 18 tiles over 4
    // stacks make 5, 5, 4 and 4.
    for (std::size_t k = 0; k < ids.size(); ++k) stacks[k % m].push_back(ids[k]);
    return stacks;
}

std::vector<std::pair<Vec3, StackDirection>> StackStarts(int stackCount, float y) {
    using enum StackDirection;
    switch (stackCount) {
        // These columns stand 1 apart and grow upwards. At most 24 tiles over 4 stacks makes six
        // in each, which rise 5 * 0.12 = 0.6 from the start.
        case 4:
            return {{{0.5f, y - 0.5f, 0}, Up},
                    {{-0.5f, y - 0.5f, 0}, Up},
                    {{-1.5f, y - 0.5f, 0}, Up},
                    {{1.5f, y - 0.5f, 0}, Up}};
        case 3:
            return {{{0, y, 0}, Right}, {{2.5f, y, 0}, Right}, {{-2.5f, y, 0}, Right}};
        case 2:
            return {{{-1.5f, y, 0}, Left}, {{1.5f, y, 0}, Right}};
        default:
            return {};
    }
}

// Each tile lies 1 further back than the one before, so tile 0 is in front. The sideways step of
// 0.12 keeps even the sixth tile, 0.6 away, within the 0.7 reach of Covers. None steps upwards
// like Up.
Vec3 StackTilePosition(Vec3 start, StackDirection direction, int i) {
    Vec3 step{0, 1, 0};
    if (direction == StackDirection::Down) step = {0, -1, 0};
    if (direction == StackDirection::Left) step = {-1, 0, 0};
    if (direction == StackDirection::Right) step = {1, 0, 0};
    const float along = kStackStep * static_cast<float>(i);
    return {start.x + along * step.x, start.y + along * step.y, start.z + static_cast<float>(i) + along * step.z};
}

// How many open tiles may start with ice: none below 5, one for 5 to 7, two for 8 to 10 and three
// from 11 on.
int CalculateLockTileInStartTime(int startTimeLightTileCount) {
    if (startTimeLightTileCount < 5) return 0;
    return std::min((startTimeLightTileCount - 5) / 3, 2) + 1;
}

// One for each full 15 tiles, so 44 tiles give 2.
int CalculateLockTileCount(int tileCount) {
    return tileCount / 15;
}

std::vector<int> CalculateLockTileCountForEachTileType(int lockTileCount, int typeCount) {
    if (lockTileCount < 1) return {};
    if (typeCount >= lockTileCount) return std::vector<int>(lockTileCount, 1);
    const int rounds = (lockTileCount + typeCount - 1) / typeCount;
    return std::vector<int>(static_cast<std::size_t>(typeCount * rounds), 1);
}

// Shares the count out from the lowest layer up: 5 over 3 layers gives {2, 2, 1}, and 2 over 4
// layers gives {1, 1}.
std::vector<int> CalculateLockTileCountForEachLayer(int lockTileCount, int layerCount) {
    if (lockTileCount < 1 || layerCount <= 0) return {};
    if (layerCount >= lockTileCount) return std::vector<int>(lockTileCount, 1);
    std::vector<int> quotas(layerCount, 0);
    for (int k = 0; k < lockTileCount; ++k) ++quotas[k % layerCount];
    return quotas;
}

// With 60 tiles, 9 of them open, lock is 4: 2 go to open tiles and the other 2 to covered ones.
// Each pick first looks for a face with quota left and falls back to any suitable tile. The result
// is in order of choice, and iced keeps a tile from being chosen twice.
std::vector<int> ChooseIceTiles(const std::vector<IceCandidate>& tiles, int typeCount, int layerCount) {
    std::vector<bool> iced(tiles.size(), false);
    std::vector<int> chosen;
    const auto freeze = [&](int index) {
        iced[index] = true;
        chosen.push_back(index);
    };
    // The quota list can be shorter than the range of faces, so a face past its end counts as
    // having no quota.
    const auto hasQuota = [](const std::vector<int>& quotas, int id) {
        return id >= 0 && id < std::ssize(quotas) && quotas[id] > 0;
    };

    std::vector<int> bright;
    for (int index = 0; index < std::ssize(tiles); ++index) {
        if (!tiles[index].isCovered) bright.push_back(index);
    }
    const int lock = CalculateLockTileCount(static_cast<int>(tiles.size()));
    std::vector<int> q = CalculateLockTileCountForEachTileType(lock, typeCount);
    const int first = std::min(lock, CalculateLockTileInStartTime(static_cast<int>(bright.size())));

    for (int time = 0; time < first; ++time) {
        const auto byFace = std::ranges::find_if(bright, [&](int i) { return hasQuota(q, tiles[i].id) && !iced[i]; });
        if (byFace != bright.end()) {
            --q[tiles[*byFace].id];
            freeze(*byFace);
            continue;
        }
        const auto any = std::ranges::find_if(bright, [&](int i) { return !iced[i]; });
        // Only a guard: first is at most 3, and it is above 0 only with at least 5 open tiles.
        if (any == bright.end()) break;
        freeze(*any);
        SpendFirstQuota(q);
    }

    std::vector<std::vector<int>> byLayer(std::max(layerCount, 0));
    for (int index = 0; index < std::ssize(tiles); ++index) {
        const int layer = tiles[index].layerIndex;
        // Side stacks have layer -1 and are left out here, so their covered tiles get no ice,
        // though their open ones can in the first pass.
        if (layer >= 0 && layer < layerCount) byLayer[layer].push_back(index);
    }
    const auto coveredWithoutIce = [&](int i) { return tiles[i].isCovered && !iced[i]; };
    // The top layer gets no share, which also keeps j within byLayer.
    const std::vector<int> p = CalculateLockTileCountForEachLayer(lock - first, layerCount - 1);
    for (int j = 0; j < std::ssize(p); ++j) {
        for (int time = 0; time < p[j]; ++time) {
            std::vector<int>& layer = byLayer[j];
            const auto byFace =
                std::ranges::find_if(layer, [&](int i) { return hasQuota(q, tiles[i].id) && coveredWithoutIce(i); });
            if (byFace != layer.end()) {
                --q[tiles[*byFace].id];
                freeze(*byFace);
                continue;
            }
            // Reorders the stored list itself, so later searches of this layer, by face too,
            // follow the new order. It also draws from the shared generator, so moving or skipping
            // it changes the shuffles that follow.
            RandomUtils::Shuffle(layer);
            std::optional<int> taken;
            if (const auto own = std::ranges::find_if(layer, coveredWithoutIce); own != layer.end()) {
                taken = *own;
            } else {
                // Goes through the layers from the bottom, the top one included, and takes the
                // first covered tile without ice.
                for (const std::vector<int>& other : byLayer) {
                    const auto found = std::ranges::find_if(other, coveredWithoutIce);
                    if (found == other.end()) continue;
                    taken = *found;
                    break;
                }
            }
            if (taken) {
                freeze(*taken);
            } else {
                DebugX::LogWarning("anotherLayer NULLL");
            }
            // A quota is spent even when no tile was found, so every turn of the loop uses one up
            // while any is left.
            SpendFirstQuota(q);
        }
    }
    return chosen;
}

}  // namespace Qelv::TileMatch
