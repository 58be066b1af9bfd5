/*
 * Works out where a tile goes in the tray, when three in a row complete, and how a level stands,
 * from plain lists of faces and counts. PlaceInTray puts a tile next to its own face, which is why
 * TripleEndingAt needs to look no further back than two tiles. ReturnArea keeps its parked tiles
 * in the grid alone, with -1 for a free cell, and derives counts and lists from it on each call.
 */
#include "modes/tile_match/board/tray_rules.h"

namespace Qelv::TileMatch {

int GetGroupCountInResult(const std::vector<int>& trayIds) {
    int count = 0;
    for (std::size_t start = 0; start < trayIds.size();) {
        std::size_t end = start;
        while (end < trayIds.size() && trayIds[end] == trayIds[start]) ++end;
        // Faces 5 5 5 8 8 give 0 + 2 = 2. Runs are counted apart, so 5 5 8 5 gives 2 + 1 + 1 = 4.
        count += static_cast<int>(end - start) % 3;
        start = end;
    }
    return count;
}

int PlaceInTray(const std::vector<int>& trayIds, int id) {
    const auto last = std::ranges::find(trayIds.rbegin(), trayIds.rend(), id);
    if (last == trayIds.rend()) return static_cast<int>(trayIds.size());
    // The distance to rend() is the index just after the match: in 4 7 7 2, face 7 goes to index
    // 3.
    return static_cast<int>(trayIds.rend() - last);
}

std::optional<int> TripleEndingAt(const std::vector<int>& trayIds, int index) {
    if (index < 2 || index >= std::ssize(trayIds)) return std::nullopt;
    const int id = trayIds[index];
    if (trayIds[index - 1] != id || trayIds[index - 2] != id) return std::nullopt;
    return index - 2;
}

GameOver IsGameOver(const BoardCounts& counts) {
    // The count above zero matters: on an empty board 0 == 0 would read as a loss.
    if (counts.boardTiles > 0 && counts.icedBoardTiles == counts.boardTiles) return GameOver::Lost;
    if (counts.trayCount >= counts.maxResultCount) return GameOver::Lost;
    // Both losses are decided before this, so parked tiles hold back a win but not a loss.
    if (counts.isHaveTileReturn && counts.tilesInReturnArea > 0) return GameOver::None;
    return counts.boardTiles == 0 ? GameOver::Won : GameOver::None;
}

int CarriedExtraSlots(int numAddSlotLastTime, bool haveAddSlotV2) {
    return std::clamp(numAddSlotLastTime, 0, haveAddSlotV2 ? 2 : 1);
}

int TutorialVariant(int levelDifficultyVer) {
    return levelDifficultyVer == 1 ? 1 : 2;
}

std::optional<ReturnArea::Cell> ReturnArea::TempTilesAddTile(int tile) {
    for (int row = 0; row < kSize; ++row) {
        for (int col = 0; col < kSize; ++col) {
            if (m_Cells[row][col] >= 0) continue;
            m_Cells[row][col] = tile;
            return Cell{row, col};
        }
    }
    return std::nullopt;
}

void ReturnArea::TempTilesAddTile(int tile, Cell cell) {
    // Overwrites without a look, so the cell must be in range and free; a default Cell of -1, -1
    // is neither.
    m_Cells[cell.row][cell.col] = tile;
}

std::optional<ReturnArea::Cell> ReturnArea::TempTilesRemoveTile(int tile) {
    const auto cell = isTileOnTemp(tile);
    if (cell) m_Cells[cell->row][cell->col] = -1;
    return cell;
}

std::optional<ReturnArea::Cell> ReturnArea::isTileOnTemp(int tile) const {
    for (int row = 0; row < kSize; ++row) {
        for (int col = 0; col < kSize; ++col) {
            if (m_Cells[row][col] == tile) return Cell{row, col};
        }
    }
    return std::nullopt;
}

int ReturnArea::Count() const {
    return static_cast<int>(Tiles().size());
}

std::vector<int> ReturnArea::Tiles() const {
    std::vector<int> tiles;
    for (const auto& row : m_Cells) {
        for (int tile : row) {
            if (tile >= 0) tiles.push_back(tile);
        }
    }
    return tiles;
}

void ReturnArea::TempTilesClear() {
    for (auto& row : m_Cells) row.fill(-1);
}

Vec3 ReturnArea::GetTempPosition(Cell cell, Vec3 firstSlot) {
    return {static_cast<float>(cell.col) - 1, firstSlot.y + 1.1f + 0.1f * static_cast<float>(cell.row), firstSlot.z};
}

std::string ReturnArea::Name(Cell cell) {
    return fmt::format("{}-{}", cell.row, cell.col);
}

}  // namespace Qelv::TileMatch
