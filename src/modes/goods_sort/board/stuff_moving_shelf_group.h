#pragma once

#include <map>

#include "modes/goods_sort/shelves/stuff_container.h"

namespace Qelv::StuffMode {

struct StuffLevelData;

/// The unit vector along which shelves move.
Vec3 Heading(MOVE_DIRECT direction);

/// The lines of a level that move, read from a text such as "R_2_4" (rows 2 and 4) or "C_2" (the middle column).
struct MovingLines {
    bool isRow = false;
    /// Counted from 0, each once.
    std::vector<int> lines;

    /// A token that is no whole number is skipped.
    static MovingLines Parse(std::string_view text);
    bool Covers(Vec2 cell) const;
    MOVE_DIRECT Direction(int line) const;
};

/// Turns rows or columns of the board into conveyors. The goods of a line are dealt onto shelves of one layer each,
/// which scroll along it and wrap around out of sight.
class StuffMovingShelfGroup : public _BaseBehaviour {
public:
    using Shelves = std::vector<Ref<StuffContainer>>;

    /// The closed loops of shelves that run in each direction.
    std::map<MOVE_DIRECT, std::vector<Shelves>> dicMovingShelf;
    bool isStartMoving = false;
    bool isRow = false;

    float MOVE_SPEED() const;
    bool HasMovingColumn() const { return !isRow && !dicMovingShelf.empty(); }
    /// Replaces the shelves of the level's lines in `listStuff` by moving ones.
    void InitMovingShelf(const StuffLevelData& levelData, Shelves& listStuff, Node& objAllContainer);
    /// Forgets the lines of the last board.
    void Clear() { dicMovingShelf.clear(); }
    /// Shuffles until no shelf would start empty, or gives up.
    static void ShuffleIDList(std::vector<int>& itemIDsMoving);
    void UpdateMovingListShelf(MOVE_DIRECT moveDirect);

private:
    void Update() override;
    Shelves DealLine(const std::vector<int>& ids, int line, MOVE_DIRECT moveDirect, Node& root) const;
};

}  // namespace Qelv::StuffMode
