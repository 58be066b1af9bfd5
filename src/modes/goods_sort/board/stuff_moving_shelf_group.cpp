/*
 * Turns chosen rows or columns of a board into looping lines of shelves and keeps them scrolling.
 * InitMovingShelf parses the level's text, takes the standing shelves off each line, shuffles
 * their goods together and deals them onto new shelves, which go into both the caller's list and
 * dicMovingShelf. Update then shifts the loops while the board isn't paused, and Wrap closes each
 * one. An id of 0 is an empty slot, and ids go in threes, one trio per shelf.
 */
#include "modes/goods_sort/board/stuff_moving_shelf_group.h"

#include <algorithm>
#include <charconv>

#include "core/core.h"
#include "core/random/random_utils.h"
#include "core/scene/template_helper.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"

namespace Qelv::StuffMode {
namespace {

constexpr std::size_t kSlots = 3;

bool HasEmptyShelf(const std::vector<int>& ids) {
    for (std::size_t first = 0; first + kSlots <= ids.size(); first += kSlots) {
        if (ids[first] == 0 && ids[first + 1] == 0 && ids[first + 2] == 0) return true;
    }
    return false;
}

bool HasLeftTheView(const Node& shelf, MOVE_DIRECT direction) {
    // Down and right are judged by world position, up and left by local position, so the limits
    // can't be compared with one another.
    switch (direction) {
        case MOVE_DIRECT::COL_UP_DOWN:
            return shelf.Position().y <= -9;
        case MOVE_DIRECT::COL_DOWN_UP:
            return shelf.LocalPosition().y >= 5;
        case MOVE_DIRECT::ROW_L_R:
            return shelf.Position().x >= 7;
        case MOVE_DIRECT::ROW_R_L:
            return shelf.LocalPosition().x <= -3.5f;
    }
    return false;
}

/// Sends the shelves that have left the view to the tail of their loop.
void Wrap(const StuffMovingShelfGroup::Shelves& loop, MOVE_DIRECT direction) {
    const Vec3 loopLength = Heading(direction) * Vec3(kCellSize, 0) * static_cast<float>(loop.size());
    for (const StuffContainer& shelf : loop) {
        Node& node = shelf.node();
        // The shift is one whole loop: in a loop of 8 the shelf goes back 8 cells and keeps
        // whatever it overshot the limit by. Setting a fixed spot instead would let the gaps
        // drift.
        if (HasLeftTheView(node, direction)) node.SetLocalPosition(node.LocalPosition() - loopLength);
    }
}

}  // namespace

Vec3 Heading(MOVE_DIRECT direction) {
    // Indexed by the enum's value, so the order has to match MOVE_DIRECT: down, up, right, left.
    constexpr Vec3 kHeadings[] = {{0, -1, 0}, {0, 1, 0}, {1, 0, 0}, {-1, 0, 0}};
    return kHeadings[static_cast<int>(direction)];
}

MovingLines MovingLines::Parse(std::string_view text) {
    const auto takeToken = [&text] {
        const std::string_view token = text.substr(0, text.find('_'));
        // The last token has no underscore after it, so the cut is held to what is left of the
        // text.
        text.remove_prefix(std::min(text.size(), token.size() + 1));
        return token;
    };
    const std::string_view kind = takeToken();
    MovingLines result{.isRow = kind == "R" || kind == "r"};
    while (!text.empty()) {
        const std::string_view token = takeToken();
        int number = 0;
        const auto [end, error] = std::from_chars(token.begin(), token.end(), number);
        if (error != std::errc{} || end != token.end() || number < 1) continue;
        if (std::ranges::count(result.lines, number - 1) == 0) result.lines.push_back(number - 1);
    }
    return result;
}

bool MovingLines::Covers(Vec2 cell) const {
    return std::ranges::count(lines, RoundToInt(isRow ? cell.y : cell.x)) > 0;
}

MOVE_DIRECT MovingLines::Direction(int line) const {
    using enum MOVE_DIRECT;
    // Parity is that of the index from 0: "R_2_5" gives 1 and 4, so row 2 runs right and row 5
    // left.
    if (line % 2 == 0) return isRow ? ROW_R_L : COL_DOWN_UP;
    return isRow ? ROW_L_R : COL_UP_DOWN;
}

float StuffMovingShelfGroup::MOVE_SPEED() const {
    return Game().movingShelfSpeed;
}

void StuffMovingShelfGroup::InitMovingShelf(const StuffLevelData& levelData, Shelves& listStuff,
                                            Node& objAllContainer) {
    Clear();
    Log::Error("Moving Shelf DATA" + levelData.movingShelf);
    const MovingLines moving = MovingLines::Parse(levelData.movingShelf);
    isRow = moving.isRow;
    for (const int line : moving.lines) {
        std::vector<int> ids;
        std::erase_if(listStuff, [&](const Ref<StuffContainer>& shelf) {
            // Shelves dealt for an earlier line are already in this list, and the first test keeps
            // a later line from taking them in. The predicate also collects ids and destroys,
            // which works because erase_if asks once per shelf.
            if (shelf->IsMovingShelf || !MovingLines{isRow, {line}}.Covers(shelf->PositionInBoard)) return false;
            ids.insert(ids.end(), shelf->InitItemIDs.begin(), shelf->InitItemIDs.end());
            TemplateHelper::Destroy(shelf);
            return true;
        });
        ShuffleIDList(ids);

        const MOVE_DIRECT direction = moving.Direction(line);
        const Shelves loop = DealLine(ids, line, direction, objAllContainer);
        if (loop.empty()) continue;
        // A long loop may be laid out past the edge of the view, so such shelves go to the tail
        // before the first frame.
        Wrap(loop, direction);
        listStuff.insert(listStuff.end(), loop.begin(), loop.end());
        dicMovingShelf[direction].push_back(loop);
    }
    isStartMoving = true;
}

StuffMovingShelfGroup::Shelves StuffMovingShelfGroup::DealLine(const std::vector<int>& ids, int line,
                                                               MOVE_DIRECT moveDirect, Node& root) const {
    constexpr Vec3 kColumnHead{0, 3, 0};
    Shelves loop;
    // A standing shelf with six ids yields two moving ones. One or two ids left over would not be
    // dealt, so the count must be a multiple of three.
    for (std::size_t first = 0; first + kSlots <= ids.size(); first += kSlots) {
        const int place = static_cast<int>(loop.size());
        auto& shelf = TemplateHelper::Clone<StuffContainer>(Config().stuffModeConfig->templateStuffContainer, root);
        shelf.node().name = fmt::format("StuffContainer Moving{}", place);
        // Depends on the member isRow, which InitMovingShelf sets before dealing.
        shelf.node().SetLocalPosition(isRow ? CellPosition(place, line) : CellPosition(line, place) + kColumnHead);
        shelf.IsMovingShelf = true;
        shelf.SetMovingShelf(moveDirect);
        shelf.SetLock(false, 0, false);
        shelf.InitItems({ids[first], ids[first + 1], ids[first + 2]});
        loop.push_back(shelf);
    }
    return loop;
}

void StuffMovingShelfGroup::ShuffleIDList(std::vector<int>& itemIDsMoving) {
    // A line with too few goods always has an empty shelf.
    constexpr int kMaxTries = 1000;
    // A list with no empty trio keeps its order. Nine slots with two goods fill two trios at best,
    // so there only the cap ends the search.
    for (int tries = 0; tries < kMaxTries && HasEmptyShelf(itemIDsMoving); ++tries) {
        RandomUtils::Shuffle(itemIDsMoving, Random::Range(0, 100));
    }
}

void StuffMovingShelfGroup::Update() {
    if (!isStartMoving || StuffMode::Board().m_isPauseGame) return;
    for (const auto& entry : dicMovingShelf) UpdateMovingListShelf(entry.first);
}

void StuffMovingShelfGroup::UpdateMovingListShelf(MOVE_DIRECT moveDirect) {
    const auto loops = dicMovingShelf.find(moveDirect);
    if (loops == dicMovingShelf.end()) return;
    const Vec3 step = Heading(moveDirect) * MOVE_SPEED() * Time::Delta();
    for (const Shelves& loop : loops->second) {
        for (const StuffContainer& shelf : loop) shelf.node().SetLocalPosition(shelf.node().LocalPosition() + step);
        Wrap(loop, moveDirect);
    }
}

}  // namespace Qelv::StuffMode
