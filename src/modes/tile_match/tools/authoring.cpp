#include "authoring.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "bot.h"
#include "core/random/seeded_generator.h"
#include "modes/tile_match/levels/level_layout.h"
#include "modes/tile_match/levels/level_maker.h"

namespace tiles {
namespace {

using Qelv::LayerData;
using Qelv::LevelData;

/// One layer as cells, row by row from the bottom.
using Mask = std::vector<int>;

enum class Style { Pyramid, Staircase, Split };

struct Plan {
    int layers = 1;
    int tiles = 18;
    int faces = 4;
    Style style = Style::Pyramid;
    /// The bottom row of every layer stays free for side stacks.
    bool leavesStackRow = false;
};

/// The search that proves a first deal can be won, and how many seeds it tries before it gives up on a layout.
constexpr int kProofBudget = 60'000;
constexpr int kSeedsTried = 300;

/// A centred block of `width` columns and `height` rows from `firstRow`.
Mask Block(int layerIndex, int width, int height, int firstRow, Style style) {
    const int h = LevelData::RowsOfLayer(layerIndex), w = LevelData::ColumnsOfLayer(layerIndex);
    Mask cells(h * w, 0);
    const int left = (w - width) / 2;
    for (int i = firstRow; i < std::min(h, firstRow + height); ++i) {
        for (int j = left; j < left + width; ++j) {
            // A split bottom keeps its two middle columns free, so the top rests on two towers.
            const bool gap = style == Style::Split && layerIndex == 0 && width >= 6 && (j == w / 2 - 1 || j == w / 2);
            if (!gap) cells[i * w + j] = 1;
        }
    }
    return cells;
}

/// Layers narrowing by a cell a side and a row each, centred on the bottom one (on its left edge for a staircase).
/// A narrow layer sits half a row up, which the rounding allows for.
std::vector<Mask> Shape(int layers, int width, int height, Style style, int firstRow) {
    std::vector<Mask> masks;
    for (int k = 0; k < layers; ++k) {
        const int rows = std::max(1, height - k);
        const int rise = k % 2 == 0 ? (height - rows) / 2 : std::max(0, height - rows - 1) / 2;
        masks.push_back(Block(k, width - k, rows, firstRow + (style == Style::Staircase ? 0 : rise), style));
    }
    return masks;
}

int Count(const std::vector<Mask>& masks) {
    int count = 0;
    for (const Mask& mask : masks) count += std::accumulate(mask.begin(), mask.end(), 0);
    return count;
}

/// One of the three pyramids nearest the wished number of tiles that don't go thin. Wide layers take an even
/// number of columns and narrow ones an odd number, so that each is centred.
std::vector<Mask> ShapeFor(const Plan& plan, Qelv::SeededGenerator& chance) {
    const int firstRow = plan.leavesStackRow ? 1 : 0;
    std::vector<std::pair<int, std::vector<Mask>>> shapes;
    for (int width = 2; width <= LevelData::kWideColumns; width += 2) {
        if (width - plan.layers + 1 < 1) continue;
        for (int height = 1; height <= LevelData::kWideRows - firstRow; ++height) {
            std::vector<Mask> masks = Shape(plan.layers, width, height, plan.style, firstRow);
            if (plan.leavesStackRow) {
                for (Mask& mask : masks) std::fill(mask.begin(), mask.begin() + 8, 0);
            }
            const int cost = 4 * std::abs(Count(masks) - plan.tiles) + 3 * std::abs(width - height);
            shapes.emplace_back(cost, std::move(masks));
        }
    }
    std::ranges::stable_sort(shapes, {}, &std::pair<int, std::vector<Mask>>::first);
    std::vector<Mask> best = shapes[chance.Next(std::min<int>(3, std::ssize(shapes)))].second;
    // Whole triples: the last cells of the highest layers go.
    for (int extra = Count(best) % 3; extra > 0; --extra) {
        for (auto layer = best.rbegin(); layer != best.rend(); ++layer) {
            const auto last = std::find(layer->rbegin(), layer->rend(), 1);
            if (last == layer->rend() || std::accumulate(layer->begin(), layer->end(), 0) == 1) continue;
            *last = 0;
            break;
        }
    }
    return best;
}

LevelData Level(const Plan& plan, int number, bool isDrawn, Qelv::SeededGenerator& chance) {
    LevelData level;
    level.v = isDrawn ? std::string(LevelData::kDrawn) : "V6";
    level.name = fmt::format("Level {}", number);
    const std::vector<Mask> masks = ShapeFor(plan, chance);
    for (int k = 0; k < std::ssize(masks); ++k) {
        level.ls.push_back(Encode(masks[k], LevelData::RowsOfLayer(k), LevelData::ColumnsOfLayer(k)));
    }
    level.tt = FaceCounts(Count(masks), plan.faces);
    level.diff = plan.layers * 10 + static_cast<int>(level.tt.size());
    level.obstacles = static_cast<float>(plan.layers) / 7;
    level.isHaveStack = plan.leavesStackRow;
    return level;
}

/// The curve: faces from 4 to 14, layers from 1 to 7 and boards from 18 to about 150 tiles, a little harder on
/// every fifth level and easier just after it.
Plan PlanFor(SetKind kind, int number, Qelv::SeededGenerator& chance) {
    const int hard = kind == SetKind::V6 ? 0 : 1;
    Plan plan;
    const float progress = static_cast<float>(number - 2) / (kLevelsPerSet - 2);
    plan.faces = 4 + static_cast<int>(std::pow(progress, 1.5f) * 10 + 0.5f);
    plan.layers = std::min(7, 1 + (number + 4 + 5 * hard) / 14);
    plan.tiles = 18 + static_cast<int>(progress * 130) + hard * 9;
    if (number % 5 == 0) {
        plan.faces += 1;
        plan.tiles += 9;
    } else if (number % 5 == 1) {
        plan.tiles -= 6;
    }
    plan.faces = std::min(plan.faces, 14);
    plan.style = static_cast<Style>(chance.Next(3));
    plan.leavesStackRow = kind == SetKind::Draw && number >= 8 && number % 4 == 0;
    return plan;
}

bool Wins(const LevelData& level, int index, const Qelv::LevelConfig& set, int seed) {
    return Solve(Deal(level, index, set, seed), kProofBudget);
}

}  // namespace

LayerData Encode(const Mask& cells, int h, int w) {
    LayerData layer;
    layer.h = h;
    layer.w = w;
    int current = 0, run = 0;
    for (int cell : cells) {
        if (cell == current) {
            ++run;
            continue;
        }
        layer.c.push_back(run);
        current = cell;
        run = 1;
    }
    layer.c.push_back(run);
    return layer;
}

std::vector<int> FaceCounts(int tiles, int faces) {
    const int triples = tiles / 3;
    faces = std::clamp(faces, 1, triples);
    std::vector<int> tt(faces, triples / faces * 3);
    for (int k = 0; k < triples % faces; ++k) tt[k] += 3;
    return tt;
}

LevelData TutorialLevel() {
    Mask cells(LevelData::kWideRows * LevelData::kWideColumns, 0);
    for (int i = 3; i <= 5; ++i) {
        for (int j = 2; j <= 5; ++j) cells[i * LevelData::kWideColumns + j] = 1;
    }
    LevelData level;
    level.v = "V6";
    level.name = "Level 1";
    level.ls.push_back(Encode(cells, LevelData::kWideRows, LevelData::kWideColumns));
    level.tt = {3, 3, 3, 3};
    return level;
}

int FirstSeed(const Qelv::LevelConfig& set, SetKind kind, int level) {
    return Qelv::TileMatch::FirstPlaySeed(level, kind == SetKind::V6, set.levelSeeds);
}

Qelv::LevelConfig MakeSet(SetKind kind) {
    Qelv::SeededGenerator chance(static_cast<int>(kind) + 1);
    Qelv::LevelConfig set;
    set.levelSeeds.push_back({1, 2});
    for (int number = 1; number <= kLevelsPerSet; ++number) {
        Plan plan = PlanFor(kind, number, chance);
        LevelData level = number == 1 ? TutorialLevel() : Level(plan, number, kind == SetKind::Draw, chance);
        if (kind == SetKind::Draw) level.v = std::string(LevelData::kDrawn);
        const int index = number - 1;
        // A drawn level comes back dealt with seed 0, so that deal must be won as it stands; a layout that can't
        // be won gets fewer faces.
        while (kind == SetKind::Draw && !Wins(level, index, set, Qelv::TripleTileLevelMaker::SEED) && plan.faces > 2) {
            --plan.faces;
            level = Level(plan, number, true, chance);
        }
        set.levelConfigs.push_back({level, level.v, number});
        if (Wins(level, index, set, FirstSeed(set, kind, number))) continue;
        for (int seed = 0; seed < kSeedsTried; ++seed) {
            if (!Wins(level, index, set, seed)) continue;
            set.levelSeeds.push_back({number, seed});
            break;
        }
    }
    for (int number = 12; number <= kLevelsPerSet; number += 7) set.levelV4.push_back(number);
    for (int number = 15; number <= kLevelsPerSet; number += 6) set.levelHaveLockMode.push_back(number);
    return set;
}

Qelv::LevelDrawDataConfig MakeDrawData() {
    Qelv::LevelDrawDataConfig data;
    data.levelStartApply = kDrawStartApply;
    return data;
}

}  // namespace tiles
