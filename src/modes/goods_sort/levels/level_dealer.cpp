/*
 * Deals a level from a row of numbers and a layout: what stands in each cell, and which goods lie
 * there, layer by layer. Deal repeats DealOnce until the board has somewhere to drop a good, and
 * fails after a set number of tries. DealOnce builds m_Level step by step and fills m_Pool with
 * three goods of each kind, from which the normal, the locked and the stack shelves take theirs in
 * that order. The steps share the pool and the random draws, so moving one changes what the later
 * ones get. A final count makes sure that every good has its place.
 */
#include "modes/goods_sort/levels/level_dealer.h"

#include <charconv>

#include "core/engine.h"
#include "core/random/random_utils.h"
#include "modes/goods_sort/board/board_geometry.h"
#include "modes/goods_sort/board/stuff_moving_shelf_group.h"

namespace Qelv::StuffMode {
namespace {

constexpr int kSlots = 3;
constexpr int kLocksPerShelf = 4;
// Three shelves have nine slots, just enough for the goods that each layer is seeded with.
constexpr int kFewestNormalShelves = 3;
/// Each layer starts out with three whole sets, so that there is something to clear at every depth.
constexpr int kSeededGoodsPerLayer = 9;
/// A row on which one deal in a few dozen starts dead never deals this many dead ones in a row.
constexpr int kMostDeals = 20;
constexpr int kFixedSeedPerRedeal = 1000;

int CountOf(const std::vector<int>& list) {
    return static_cast<int>(list.size());
}

// Takes surrounding blanks and a leading plus, which from_chars refuses by itself. Empty for blank
// text, for anything left over as in "3a", and for a number too big for an int.
std::optional<int> ParseWholeNumber(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == text.npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
    if (text.starts_with('+')) text.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Mind that 2 is a stack place in a layout, and a lock on the board.
std::vector<int> ReadCells(std::string_view layout, bool hasStacks) {
    std::vector<int> cells;
    for (std::size_t start = 0; start < layout.size();) {
        const std::size_t end = std::min(layout.find(',', start), layout.size());
        // An entry that isn't a number makes no cell at all, so those after it move up: "1,,0"
        // gives two cells.
        if (const auto entry = ParseWholeNumber(layout.substr(start, end - start))) {
            const CellCode stackPlace = hasStacks ? CellStack : CellNone;
            cells.push_back(*entry == 0 ? CellNone : *entry == 2 ? stackPlace : CellNormal);
        }
        start = end + 1;
    }
    return cells;
}

/// Moves goods from the front of one list to the back of another.
void MoveGoods(std::vector<int>& from, int count, std::vector<int>& to) {
    // Checked before either list is touched. This is also what stops a row that asks for more
    // goods than the pool has.
    if (count < 0 || count > CountOf(from)) Fail(fmt::format("Can't take {} of {} goods", count, from.size()));
    to.insert(to.end(), from.begin(), from.begin() + count);
    from.erase(from.begin(), from.begin() + count);
}

int TakeAt(std::vector<int>& list, int position) {
    const int value = list.at(position);
    list.erase(list.begin() + position);
    return value;
}

}  // namespace

StuffLevelData LevelDealer::Deal(std::string_view layout) {
    // The counter is a member because Shuffle mixes it into the fixed seed; otherwise a fixed deal
    // would come out the same on each try.
    for (m_Redeals = 0; m_Redeals < kMostDeals; ++m_Redeals) {
        StuffLevelData level = DealOnce(layout);
        if (!StartsDead(level)) return level;
        Log::Warning(fmt::format("Row {} dealt a board with nowhere to drop, dealing again", m_Row.index));
    }
    Fail(fmt::format("Row {} deals only boards with nowhere to drop", m_Row.index));
}

// Dead means that no normal shelf that stands still has an empty slot in its front layer. Locked,
// stack and moving shelves don't count.
bool LevelDealer::StartsDead(const StuffLevelData& level) {
    const MovingLines moving = MovingLines::Parse(level.movingShelf);
    for (const auto& [cell, goods] : level.itemsInLayerDatas) {
        if (cell >= CountOf(level.board) || level.board[cell] != CellNormal) continue;
        if (moving.Covers(Vec2(cell % kBoardColumns, cell / kBoardColumns))) continue;
        // As the board fills a shelf: whole layers only, and the empty ones in front fall away.
        auto front = goods.begin() + CountOf(goods) / kSlots * kSlots;
        // The front layer is at the end of the list. Of 1,2,0,0,0,0,5 the lone 5 is cut off and
        // the three zeros fall away, which leaves 1,2,0 in front: it has a gap, so the board isn't
        // dead.
        while (front != goods.begin() && std::all_of(front - kSlots, front, [](int kind) { return kind == 0; })) {
            front -= kSlots;
        }
        // A shelf with nothing left on it has room as well.
        if (front == goods.begin() || std::find(front - kSlots, front, 0) != front) return false;
    }
    return true;
}

StuffLevelData LevelDealer::DealOnce(std::string_view layout) {
    // Replaced as a whole, so nothing of a rejected deal remains. Stack places in the layout count
    // only if the row asks for stack shelves.
    m_Level = {.row = kBoardRows,
               .col = kBoardColumns,
               .time = m_Row.time,
               .board = ReadCells(layout, m_Row.tempShelf > 0),
               .numberPerShelf = kLocksPerShelf,
               .isCustomHardLevel = m_Row.isHard,
               .isBlindLevel = m_Row.isBlindMode || m_Row.blind_percent > 0,
               .blindPercent = m_Row.blind_percent,
               .movingShelf = m_Row.movingShelf};
    ChooseLockedCells();
    if (m_Row.tempShelf > 0) FitStackCells();
    FillPool();
    FillNormalShelves();
    if (m_Row.lockedShelf > 0) FillLockedShelves();
    if (m_Row.tempShelf > 0) FillStackShelves();
    CheckNothingIsLost();
    return std::move(m_Level);
}

void LevelDealer::ChooseLockedCells() {
    std::vector<int> candidates = CellsOf(CellNormal);
    if (m_Row.lockedShelf > CountOf(candidates)) Fail("More locked shelves than shelves");
    for (int i = 0; i < m_Row.lockedShelf; ++i) {
        // Taken out of the candidates, so that no cell is locked twice.
        m_Level.board[TakeAt(candidates, Random::Range(0, CountOf(candidates)))] = CellLocked;
    }
}

void LevelDealer::FitStackCells() {
    std::vector<int> stacks = CellsOf(CellStack);
    // Below zero when the layout has too few stack places: with 2 places for 4 shelves it is -2,
    // and two empty cells become stacks. Above zero, places drawn at random are emptied.
    int surplus = CountOf(stacks) - m_Row.tempShelf;
    if (surplus < 0) Log::Warning("numberTempNeedRemove<0");
    if (surplus > 0) Log::Warning(fmt::format("numberTempNeedRemove {}", surplus));
    for (; surplus < 0; ++surplus) {
        // Listed anew each time, so a cell just turned into a stack isn't drawn again.
        const std::vector<int> free = CellsOf(CellNone);
        if (free.empty()) Fail("No cell is left for a stack shelf");
        m_Level.board[free[Random::Range(0, CountOf(free))]] = CellStack;
    }
    for (; surplus > 0; --surplus) {
        const int drawn = Random::Range(0, CountOf(stacks));
        m_Level.board[TakeAt(stacks, drawn)] = CellNone;
        Log::Warning(fmt::format("Remove  {}", drawn));
    }
}

void LevelDealer::FillPool() {
    m_Pool.clear();
    // Kinds count from 1 because 0 stands for an empty slot. Two groups give 1,1,1,2,2,2.
    for (int kind = 1; kind <= m_Row.itemsTripleGroup; ++kind) {
        m_Pool.insert(m_Pool.end(), 3, kind);
        m_Level.layerData.push_back(kind);
    }
    Log::Warning(fmt::format("Start Create Board , total Item ids {}", m_Pool.size()));
}

// Shares out the empty slots among the layers, the back layer first in the list. With 3 layers of
// 9 slots and 20 goods there are 7: if the draws are 2 and 3, the rest is 2 and the result is
// 2,2,3.
std::vector<int> LevelDealer::CalculateEmptyItems(int totalLayer, int notEmptySlot, int maxSlotPerLayer) const {
    constexpr int min = EMPTY_SLOT_PER_LAYER_NORMAL_SHELF_MIN, end = EMPTY_SLOT_PER_LAYER_NORMAL_SHELF_MAX + 1;
    std::vector<int> empties;
    int rest = totalLayer * maxSlotPerLayer - notEmptySlot;
    for (int layer = 0; layer < totalLayer; ++layer) {
        // Drawn even where it goes unused: the daily deals hang on the number of draws.
        int count = Random::Range(min, end);
        if (m_IsFixed) count = RandomHelper::RangeWithSeed(0, min, end);
        if (layer == totalLayer - 1) {
            // The back layer takes what is left, whether or not it lies within the limits. It can
            // fall below zero, on which FillLayer fails.
            empties.insert(empties.begin(), rest);
        } else {
            rest -= count;
            empties.push_back(count);
        }
    }
    Log::Warning(fmt::format("{},", fmt::join(empties, ",")));
    return empties;
}

/// Takes the most layers that leave each between the least and the most empty slots.
std::vector<int> LevelDealer::DrawEmptySlots(int goods, int shelves) const {
    const int slots = kSlots * shelves;
    // If every layer is as full as allowed, the goods need the fewest layers; if each is as empty
    // as allowed, the most.
    const double fewest = static_cast<double>(goods) / (slots - EMPTY_SLOT_PER_LAYER_NORMAL_SHELF_MIN);
    const double most = static_cast<double>(goods) / (slots - EMPTY_SLOT_PER_LAYER_NORMAL_SHELF_MAX);
    Log::Warning(fmt::format("Try find layerNumber : min {},max {}", fewest, most));
    std::vector<int> empties;
    // Only the last result is kept, but each pass draws random numbers, so going straight to the
    // last would change what is dealt afterwards.
    for (int layers = static_cast<int>(std::ceil(fewest)); layers <= most; ++layers) {
        Log::Warning(fmt::format("Layer Value {}", layers));
        empties = CalculateEmptyItems(layers, goods, slots);
    }
    if (!empties.empty()) return empties;

    // No whole number lies between the two, as with 2.2 and 2.8: that takes 3 layers.
    const int layers = static_cast<int>(std::ceil(most));
    Log::Warning(
        fmt::format("Not found EmptySlotsDatas: layerNum:{}, numberTotalItemInNormalShelf: {},numberNormalShelf: {}",
                    layers, goods, shelves));
    return CalculateEmptyItems(layers, goods, slots);
}

void LevelDealer::FillNormalShelves() {
    const std::vector<int> cells = CellsOf(CellNormal);
    if (CountOf(cells) < kFewestNormalShelves) Fail("A level needs at least 3 open shelves");
    // What the stack and the locked shelves are to get stays behind in the pool.
    const int goods = CountOf(m_Pool) - m_Row.itemTemp - m_Row.itemLocked;
    Log::Warning(fmt::format("Start Create NormalSheft with number Items = {}", goods));
    const std::vector<int> empties = DrawEmptySlots(goods, CountOf(cells));

    std::vector<std::vector<int>> layers(empties.size());
    // The pool is still in order of kind here, so nine goods are three whole sets. Shuffled any
    // earlier, the layers would lose them.
    for (auto& layer : layers) MoveGoods(m_Pool, kSeededGoodsPerLayer, layer);
    Shuffle(m_Pool);
    for (std::size_t i = 0; i < layers.size(); ++i) FillLayer(layers[i], empties[i], cells);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        Log::Warning(fmt::format("Check Shelf {}", i));
        RemoveEmptyShelf(layers[i]);
    }
}

void LevelDealer::FillLayer(std::vector<int>& layer, int emptySlots, const std::vector<int>& cells) {
    if (emptySlots < 0) Fail("The back layer has more goods than slots");
    // With 4 shelves and 1 empty slot, 12 - 1 - 9 = 2 goods are added to the nine; with 5 empty
    // slots it is -2, and two go back to the end of the pool for a later layer. Either way the
    // layer then fills its slots exactly.
    const int shortfall = kSlots * CountOf(cells) - emptySlots - CountOf(layer);
    shortfall < 0 ? MoveGoods(layer, -shortfall, m_Pool) : MoveGoods(m_Pool, shortfall, layer);
    layer.insert(layer.end(), emptySlots, 0);
    Shuffle(layer);
    // Appends three to each shelf, so the layer filled first lies at the back.
    for (int cell : cells) MoveGoods(layer, kSlots, m_Level.itemsInLayerDatas[cell]);
}

void LevelDealer::RemoveEmptyShelf(const std::vector<int>& shelfDatas) {
    for (std::size_t i = 0; i + kSlots <= shelfDatas.size(); i += kSlots) {
        if (shelfDatas[i] == 0 && shelfDatas[i + 1] == 0 && shelfDatas[i + 2] == 0) Log::Warning("Wrong Shelf Data");
    }
}

void LevelDealer::FillLockedShelves() {
    Log::Warning(fmt::format("Create lockedShelf with number Items = {}", m_Row.itemLocked));
    const std::vector<int> cells = CellsOf(CellLocked);
    const double share = static_cast<double>(m_Row.itemLocked) / m_Row.lockedShelf;
    // Room for the share in whole layers. With 10 goods on 3 shelves the share is 3.33, so each
    // gets 6 slots; the shelves hold 3, 3 and 4 goods, and zeros fill up the rest.
    const int slots = kSlots * static_cast<int>(std::ceil(share / kSlots));
    const int each = static_cast<int>(std::nearbyint(share));
    for (int cell : cells) {
        std::vector<int>& goods = m_Level.itemsInLayerDatas[cell];
        MoveGoods(m_Pool, cell == cells.back() ? m_Row.itemLocked - each * (CountOf(cells) - 1) : each, goods);
        if (CountOf(goods) < slots) goods.resize(slots, 0);
        Shuffle(goods);
    }
    Log::Warning(fmt::format("Create Done LockShelf, total Item ids {}", m_Pool.size()));
}

void LevelDealer::FillStackShelves() {
    Log::Warning(fmt::format("Create Temp Shelf {}/{}", m_Row.itemTemp, m_Pool.size()));
    const std::vector<int> cells = CellsOf(CellStack);
    const int each = m_Row.itemTemp / m_Row.tempShelf;
    for (int cell : cells) {
        // The last shelf takes the remainder: 7 goods on 3 shelves make 2, 2 and 3. No zeros are
        // added, since a stack isn't cut into layers.
        const int count = cell == cells.back() ? m_Row.itemTemp - each * (CountOf(cells) - 1) : each;
        MoveGoods(m_Pool, count, m_Level.itemsInLayerDatas[cell]);
    }
}

/// Counts as the board will: it drops a part-filled last layer, and builds nothing beyond the grid.
void LevelDealer::CheckNothingIsLost() const {
    std::ptrdiff_t placed = 0;
    for (const auto& [cell, goods] : m_Level.itemsInLayerDatas) {
        if (cell >= kBoardRows * kBoardColumns) continue;
        const int dropped = m_Level.board[cell] == CellStack ? 0 : CountOf(goods) % kSlots;
        placed += std::count_if(goods.begin(), goods.end() - dropped, [](int kind) { return kind != 0; });
    }
    // Measured against all the goods of the row, so any still left in the pool count as lost too.
    const int lost = 3 * m_Row.itemsTripleGroup - static_cast<int>(placed);
    if (lost != 0) Fail(fmt::format("Row {} would lose {} goods", m_Row.index, lost));
}

// In ascending order, so the last shelf, which takes the remainders, is the one with the highest
// cell number.
std::vector<int> LevelDealer::CellsOf(CellCode code) const {
    std::vector<int> cells;
    for (int cell = 0; cell < CountOf(m_Level.board); ++cell) {
        if (m_Level.board[cell] == code) cells.push_back(cell);
    }
    return cells;
}

void LevelDealer::Shuffle(std::vector<int>& goods) const {
    // Row 7 shuffles with 7 on the first try, 1007 on the second and 2007 on the third.
    const int fixedSeed = m_Row.index + kFixedSeedPerRedeal * m_Redeals;
    // Only the chosen side is evaluated: a fixed deal takes no random draw here.
    RandomUtils::ShuffleWithSeed(goods, m_IsFixed ? fixedSeed : Random::Range(0, 100));
}

}  // namespace Qelv::StuffMode
