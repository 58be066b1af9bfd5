#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/engine.h"

namespace Qelv::TileMatch {

/// Tray tiles that are not part of a completed triple: each run of equal faces counts its length modulo 3.
int GetGroupCountInResult(const std::vector<int>& trayIds);
/// Where a tile of face `id` goes: after the last tray tile of that face, else at the end.
int PlaceInTray(const std::vector<int>& trayIds, int id);
/// The first index of the triple that the tile at `index` completes with the two before it.
std::optional<int> TripleEndingAt(const std::vector<int>& trayIds, int index);

/// What the game-over test answers.
enum class GameOver : int { None = -1, Lost = 0, Won = 1 };
struct BoardCounts {
    int boardTiles = 0;
    /// Board tiles that still have ice.
    int icedBoardTiles = 0;
    /// The tray as GetGroupCountInResult counts it.
    int trayCount = 0;
    int maxResultCount = 7;
    bool isHaveTileReturn = false;
    int tilesInReturnArea = 0;
};
/// Lost when every board tile is iced or the tray is full; with tile return, neither while the return area holds a
/// tile; won when the board is empty.
GameOver IsGameOver(const BoardCounts& counts);

/// The extra slots a level starts with when they carry over from the last try: the second exists only with the
/// second slot rule, so a count carried from it can't make the tray larger than its slots.
int CarriedExtraSlots(int numAddSlotLastTime, bool haveAddSlotV2);
/// Which first-level tutorial runs: the first with version 1, the text tutorial for any other value.
int TutorialVariant(int levelDifficultyVer);
/// The first tutorial starts with the board's tiles at these positions in the tray, once the tiles exist. In either
/// tutorial only the tile then at `kTutorialOpenPosition` of the board takes a tap.
constexpr std::array<int, 3> kTutorialFirstMoves = {2, 1, 0};
constexpr int kTutorialOpenPosition = 6;

/// The three by three area that the tile-return helper parks tiles in, filled row by row. A tile is covered by the
/// one in the row after it, in the same column. Cells hold tile numbers, or -1.
class ReturnArea {
public:
    static constexpr int kSize = 3;
    struct Cell {
        int row = -1;
        int col = -1;
        bool operator==(const Cell&) const = default;
    };

    /// The first free cell in row order, which now holds `tile`; none when the area is full.
    std::optional<Cell> TempTilesAddTile(int tile);
    /// Puts the tile back in the cell it left.
    void TempTilesAddTile(int tile, Cell cell);
    /// Empties the tile's cell; none when it held no cell.
    std::optional<Cell> TempTilesRemoveTile(int tile);
    /// The tile's cell, or none when it isn't parked here.
    std::optional<Cell> isTileOnTemp(int tile) const;
    int At(Cell cell) const { return m_Cells[cell.row][cell.col]; }
    /// A tile of the next row, in the same column, lies over this cell.
    bool IsCovered(Cell cell) const { return cell.row + 1 < kSize && At({cell.row + 1, cell.col}) >= 0; }
    int Count() const;
    bool IsTempTilesFull() const { return Count() == kSize * kSize; }
    bool IsTempTilesClear() const { return Count() == 0; }
    /// Row order.
    std::vector<int> Tiles() const;
    void TempTilesClear();

    /// The world position of a cell, from that of the first tray slot, and the local depth that puts later rows in
    /// front.
    static Vec3 GetTempPosition(Cell cell, Vec3 firstSlot);
    static float LocalZ(Cell cell) { return 3.0f - static_cast<float>(cell.row); }
    static std::string Name(Cell cell);

private:
    std::array<std::array<int, kSize>, kSize> m_Cells{{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}};
};

}  // namespace Qelv::TileMatch
