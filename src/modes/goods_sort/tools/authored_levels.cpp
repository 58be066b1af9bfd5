#include "authored_levels.h"

#include <algorithm>

#include "core/engine.h"
#include "curve.h"
#include "shapes.h"
#include "shuffle.h"
#include "trial.h"

namespace levels {
namespace {

using namespace Qelv::StuffMode;
using engine::Generator;

constexpr int kAttempts = 500;

/// The tutorial's hand is drawn for exactly this board.
StuffLevelData TutorialLevel() {
    return {.level = 1,
            .row = 2,
            .col = 3,
            .time = 120,
            .numberLayer = 2,
            .board = {1, 1, 1, 1, 0, 1},
            .layerData = {3, 3, 0, 1, 2, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 4, 4, 0, 0, 0, 0, 2, 2, 0, 0, 0, 0, 4, 3, 0}};
}

Wish AuthoredWish(int number) {
    // The last level stands in whenever another can't be had, so it is plain.
    if (number == kAuthoredLevels) return {.kinds = 20, .shelves = 12};
    Wish wish = WishForLevel(number);
    // All stacks of an authored level hold the same goods, and a kind needs one good on a shelf to get its picture.
    wish.stacks = std::min(wish.stacks, 2);
    if (Shape::Fitting(wish.shelves, wish.stacks).empty()) wish.stacks = kUsualStacks;
    return wish;
}

/// The shape's cells without its empty rows at the top and bottom, so that the board is centred.
std::vector<int> BoardOf(const Shape& shape, const Wish& wish, Generator& chance) {
    std::vector<int> board, shelves;
    for (char cell : shape.Cells())
        board.push_back(cell == '#' ? CellNormal : cell == 's' && wish.stacks ? CellStack : CellNone);
    const auto isEmptyRow = [](auto first) { return std::count(first, first + 3, CellNone) == 3; };
    while (isEmptyRow(board.begin())) board.erase(board.begin(), board.begin() + 3);
    while (isEmptyRow(board.end() - 3)) board.resize(board.size() - 3);

    for (int cell = 0; cell < std::ssize(board); ++cell) {
        if (board[cell] == CellNormal) shelves.push_back(cell);
    }
    Shuffle(shelves, chance);
    for (int i = 0; i < wish.locks; ++i) board[shelves.at(i)] = CellLocked;
    return board;
}

/// The goods for the shelves in the order in which the player meets them. The three of a kind lie within `spread`
/// kinds of each other, which is what makes a level easy or hard.
std::vector<int> GoodsFrontToBack(const Wish& wish, const std::vector<int>& stacked, float spread, Generator& chance) {
    std::vector<std::pair<float, int>> byDepth;
    for (int kind = 1; kind <= wish.kinds; ++kind) {
        const int count = 3 - (std::ranges::count(stacked, kind) ? wish.stacks : 0);
        for (int i = 0; i < count; ++i) byDepth.emplace_back(static_cast<float>(kind) + spread * chance.Value(), kind);
    }
    std::ranges::sort(byDepth);
    std::vector<int> goods;
    for (const auto& [depth, kind] : byDepth) goods.push_back(kind);
    return goods;
}

/// Shuffles a layer until no shelf shows a finished set and, at the front, none is bare.
void Arrange(std::vector<int>& layer, bool isFront, Generator& chance) {
    const auto isUntidy = [&] {
        for (std::size_t i = 0; i < layer.size(); i += 3) {
            if (layer[i] == layer[i + 1] && layer[i] == layer[i + 2] && (layer[i] != 0 || isFront)) return true;
        }
        return false;
    };
    do {
        Shuffle(layer, chance);
    } while (isUntidy());
}

void FillShelves(StuffLevelData& level, const std::vector<int>& goods, int shelves, int room, Generator& chance) {
    const int count = static_cast<int>(goods.size());
    const int perLayer = 3 * shelves - room;
    level.numberLayer = (count + perLayer - 1) / perLayer;
    level.layerData.assign(3 * shelves * level.numberLayer, 0);
    for (int depth = 0; depth < level.numberLayer; ++depth) {
        std::vector<int> layer(goods.begin() + depth * perLayer,
                               goods.begin() + std::min(count, (depth + 1) * perLayer));
        layer.resize(3 * shelves, 0);
        Arrange(layer, depth == 0, chance);
        for (int slot = 0; slot < 3 * shelves; ++slot) {
            level.layerData[3 * ((slot / 3 + 1) * level.numberLayer - 1 - depth) + slot % 3] = layer[slot];
        }
    }
}

StuffLevelData Draft(int number, const Wish& wish, Generator& chance) {
    const std::vector<Shape> shapes = Shape::Fitting(wish.shelves, wish.stacks);
    StuffLevelData level{.level = number, .col = 3, .isCustomHardLevel = wish.isHard};
    level.board = BoardOf(shapes.at((number + number / 10) % shapes.size()), wish, chance);
    level.row = static_cast<int>(level.board.size()) / 3;
    if (wish.locks > 0) level.numberPerShelf = number < 30 ? 2 : wish.isHard ? 4 : 3;
    if (wish.stacks > 0) {
        const int height = 3 + number / 30;
        for (int i = height - 1; i >= 0; --i) level.dataShelf.push_back(2 + i * wish.kinds / height);
    }
    const float spread = 3 + static_cast<float>(number) * (wish.isHard ? 0.3f : 0.18f);
    const int room = (number <= 10 ? 7 : wish.isHard ? 5 : 6) + wish.locks;
    FillShelves(level, GoodsFrontToBack(wish, level.dataShelf, spread, chance), wish.shelves, room, chance);
    return level;
}

}  // namespace

StuffLevelData MakeAuthoredLevel(int number) {
    if (number == 1) return TutorialLevel();
    const Wish wish = AuthoredWish(number);
    Generator chance(number);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        StuffLevelData level = Draft(number, wish, chance);
        Trial trial;
        trial.AddLevel(level);
        level.time = ClockForLevel(number, wish.isHard, trial.Slowest());
        if (trial.Losses() == 0) return level;
    }
    engine::Fail(fmt::format("found no winnable level {}", number));
}

}  // namespace levels
