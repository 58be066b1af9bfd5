#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "modes/tile_match/board/tray_rules.h"
#include "modes/tile_match/levels/level_layout.h"

namespace Qelv::TileMatch {

/// The rules of one tile-match level without its views: which tiles are open, what a tap does to the tray, the
/// helpers, and the end. Moves complete at once; the board that shows them plays its animations over this state, so
/// every tile that reaches the tray arrives exactly once. Tiles are known by their number in spawn order.
class TileBoard {
public:
    enum class Place { Board, Tray, ReturnArea, Gone };

    struct Tile {
        PlacedTile placed;
        /// Where the tile rests now; a shuffle moves it.
        Vec3 position{};
        Place place = Place::Board;
        bool isLockModeTile = false;
        /// Ice left, 0 to 3.
        int lockLevel = 0;
        /// The dark cover showed after the last change: the next change that finds it open doesn't break ice.
        bool darkShown = false;
        /// On a blind level the tile may still hide its face: it has never been open on the board.
        bool canBlind = true;
        /// Behind the front of its side stack the face isn't drawn, so that its edge can't be glimpsed under the
        /// tiles in front; it shows from the first time the tile lies open, and then for good.
        bool isIconOff = false;
    };

    struct MoveData {
        bool fromReturnArea = false;
        int tile = -1;
        ReturnArea::Cell oldTempPos;
    };

    /// `tiles` in spawn order, positions in world space.
    explicit TileBoard(const std::vector<PlacedTile>& tiles, int maxResultCount = 7);

    /// Gives these tiles ice of level 3.
    void SetIce(const std::vector<int>& tiles);
    /// One tile placed with ice of level 3.
    void SetLockMode(int tile);
    /// The ice left on a tile placed with ice, 0 to 3.
    void SetLockModeLevel(int tile, int level);

    const std::vector<Tile>& Tiles() const { return m_Tiles; }
    const Tile& TileAt(int tile) const { return m_Tiles.at(tile); }
    const std::vector<int>& Board() const { return listTiles; }
    const std::vector<int>& Tray() const { return listResultTiles; }
    std::vector<int> TrayIds() const;
    const ReturnArea& Return() const { return listTempTiles; }
    const std::vector<MoveData>& History() const { return listMove; }
    int MoveCount() const { return m_MoveCount; }
    int MaxResultCount() const { return m_MaxResultCount; }
    void SetMaxResultCount(int count) { m_MaxResultCount = count; }

    /// The covered test: a board tile that some board tile in front hides, judged from where the tiles rest.
    bool CheckLockByPhysics(int tile) const { return m_Coverers[tile] > 0; }
    /// The board tiles in front of this one, and the tiles that this one would hide on the board.
    int Coverers(int tile) const { return m_Coverers[tile]; }
    const std::vector<int>& Hides(int tile) const { return (*m_Hides)[tile]; }
    /// A tap on it would take it: on the board open and free of ice, or uncovered in the return area.
    bool IsOpen(int tile) const;
    int TileCountResult() const { return GetGroupCountInResult(TrayIds()); }
    bool IsAllLock() const;
    /// On a blind level, a board tile that hides its face.
    bool IsBlind(int tile) const;
    std::vector<int> BlindTiles() const;
    /// Shows the faces of half the hidden tiles, rounded up, for good; `pick` draws an index below the count it is
    /// given. The tiles revealed, in the order drawn.
    std::vector<int> BlindModeReveal(const std::function<int(int)>& pick);
    GameOver State(bool isHaveTileReturn = true) const;

    /// Sends an open tile to the tray and clears a triple that it completes. False, changing nothing, when the tile
    /// isn't open or the tray is full.
    bool Tap(int tile);
    /// Puts the last tile tapped back where it came from.
    bool TryUndo();
    /// Undo has a tile in the tray to take back.
    bool IsCanUseUndo() const { return !listResultTiles.empty(); }
    /// The tiles parked in the return area.
    int TileInTemp() const { return listTempTiles.Count(); }
    bool IsCanUseTileReturn() const { return !listResultTiles.empty() && !listTempTiles.IsTempTilesFull(); }
    /// Parks up to three tray tiles, from the left, in the return area; forgets the undo history.
    bool OnTileReturn();
    /// The three tiles that the hint takes, in the order they fly; none when three can't be found, and then the
    /// hint doesn't go ahead. `pickTop` draws the face when the tray has nothing to complete.
    std::optional<std::array<int, 3>> GetHintTile(const std::function<int(const std::vector<int>&)>& pickTop) const;
    /// Takes those tiles off the board, the tray and the return area, as the hint does, and updates the rest.
    void ClearHinted(const std::array<int, 3>& tiles);
    /// Moves the board tiles to one another's places, as `permute` orders their positions.
    bool Shuffle(const std::function<void(std::vector<Vec3>&)>& permute);
    /// After a loss: the first tile placed with ice loses it, and the last five tray tiles go back to the board.
    struct Revived {
        /// The tile thawed, or -1.
        int thawed = -1;
        std::vector<int> backToBoard;
    };
    Revived Revive();

private:
    void Leave(int tile);
    void Enter(int tile);
    void RemoveFirstRecord(int tile);
    /// After a change: a covered tile darkens; an open one shows its face, and loses a level of ice when it was open
    /// before the change already.
    void UpdateLockStatus(int tile);
    /// Covers only: with `updateLockMode` an open tile loses a level of ice whatever it was before.
    void UpdateLockStatus(int tile, bool updateLockMode);
    void UpdateAllTileStatus();
    void UpdateAllTileStatusAndLockMode(bool updateLockMode);
    /// A tray tile goes back to the board, its undo record forgotten.
    void RevertTile(int tile);
    void RebuildCovers();
    /// A tile found open has been seen: a face hidden by the blind cover or in a side stack shows from now on.
    void MarkSeen(Tile& tile);

    std::vector<Tile> m_Tiles;
    /// Shared between copies, which a search makes many of.
    std::shared_ptr<const std::vector<std::vector<int>>> m_Hides;
    std::vector<int> m_Coverers;
    std::vector<int> listTiles;
    std::vector<int> listResultTiles;
    ReturnArea listTempTiles;
    std::vector<MoveData> listMove;
    int m_MoveCount = 0;
    int m_MaxResultCount = 7;
};

}  // namespace Qelv::TileMatch
