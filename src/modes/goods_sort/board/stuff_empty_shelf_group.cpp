/*
 * Finds the cells of the full grid that no standing shelf and no moving line occupies, picks one
 * at random and puts an empty shelf there. It runs after the other shelves are built, since it
 * reads their positions, and the new shelf joins the normal ones.
 */
#include "modes/goods_sort/board/stuff_empty_shelf_group.h"

#include <algorithm>

#include "core/core.h"
#include "core/random/random_utils.h"
#include "core/scene/template_helper.h"
#include "modes/goods_sort/board/board_geometry.h"
#include "modes/goods_sort/board/stuff_moving_shelf_group.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "modes/goods_sort/shelves/stuff_container_empty.h"
#include "modes/goods_sort/shelves/stuff_container_type2.h"

namespace Qelv::StuffMode {

void StuffEmptyShelfGroup::Init(const StuffLevelData& levelData, std::vector<Ref<StuffContainer>>& m_stuffContainers,
                                const std::vector<Ref<StuffContainerType2>>& m_stuffContainersTyp2,
                                Node& objAllContainer) {
    // Reset before the search, so the count starts afresh even when no cell is free.
    UnlockTime = 0;
    Log::Error("Init Empty Shelf");
    const MovingLines moving = MovingLines::Parse(Game().isHaveMovingShelf ? levelData.movingShelf : "");
    std::vector<Vec2> freeCells;
    // Walks the whole grid, not the level's own rows and columns, so a smaller level can get the
    // shelf outside its authored cells.
    for (int column = 0; column < kBoardColumns; ++column) {
        for (int row = 0; row < kBoardRows; ++row) {
            const Vec2 cell(column, row);
            const auto standsHere = [&](const auto& shelf) {
                // A moving shelf's cell is not fixed, so it is skipped here and its whole line is
                // ruled out by `moving` instead.
                return !shelf->IsMovingShelf && shelf->PositionInBoard == cell;
            };
            const bool isTaken = std::ranges::any_of(m_stuffContainers, standsHere) ||
                                 std::ranges::any_of(m_stuffContainersTyp2, standsHere) || moving.Covers(cell);
            if (!isTaken) freeCells.push_back(cell);
        }
    }
    if (freeCells.empty()) return;

    const Vec2 cell = RandomUtils::Sample(freeCells);
    auto& shelf = TemplateHelper::Clone<StuffContainerEmpty>(Config().stuffModeConfig->templateStuffContainerEmpty,
                                                             objAllContainer);
    shelf.PositionInBoard = cell;
    shelf.SetViewSide(RoundToInt(cell.x));
    shelf.InitEmpty();
    shelf.node().SetLocalPosition(CellPosition(RoundToInt(cell.x), RoundToInt(cell.y)));
    m_stuffContainers.push_back(shelf);
}

}  // namespace Qelv::StuffMode
