/*
 * Keeps the state of a tile-match board: which tiles lie on the board, in the tray or in the
 * return area, what covers what, and the undo records. A tile is known by its index in m_Tiles,
 * which stays fixed while the lists of indices change. Each move takes a tile out of one list,
 * puts it in another, sets its place to match and then refreshes the covered and iced state of the
 * board tiles. Leave and Enter keep the cover counts right, so tiles join or quit the board
 * through them.
 */
#include "modes/tile_match/board/tile_board.h"

#include "modes/tile_match/board/level_rules.h"

namespace Qelv::TileMatch {
namespace {

void Erase(std::vector<int>& list, int tile) {
    const auto found = std::ranges::find(list, tile);
    if (found != list.end()) list.erase(found);
}

}  // namespace

TileBoard::TileBoard(const std::vector<PlacedTile>& tiles, int maxResultCount) : m_MaxResultCount(maxResultCount) {
    for (const PlacedTile& placed : tiles) {
        listTiles.push_back(static_cast<int>(m_Tiles.size()));
        m_Tiles.push_back({placed, placed.position});
    }
    // The loop below asks which tiles are covered, so the cover counts have to exist first.
    RebuildCovers();
    std::vector<int> stacksMet;
    for (int tile : listTiles) {
        Tile& t = m_Tiles[tile];
        t.darkShown = t.canBlind = CheckLockByPhysics(tile);
        // A side stack's front tile comes first in it; the covered ones behind it start with their faces hidden.
        if (t.placed.stack < 0) continue;
        const bool isFront = std::ranges::find(stacksMet, t.placed.stack) == stacksMet.end();
        if (isFront) stacksMet.push_back(t.placed.stack);
        t.isIconOff = !isFront && t.darkShown;
    }
}

void TileBoard::SetIce(const std::vector<int>& tiles) {
    for (int tile : tiles) SetLockMode(tile);
}

// The flag comes first because SetLockModeLevel ignores a tile without it. Ice starts at 3, its
// thickest.
void TileBoard::SetLockMode(int tile) {
    m_Tiles.at(tile).isLockModeTile = true;
    SetLockModeLevel(tile, 3);
}

void TileBoard::SetLockModeLevel(int tile, int level) {
    Tile& iced = m_Tiles.at(tile);
    if (iced.isLockModeTile) iced.lockLevel = std::clamp(level, 0, 3);
}

std::vector<int> TileBoard::TrayIds() const {
    std::vector<int> ids;
    for (int tile : listResultTiles) ids.push_back(m_Tiles[tile].placed.id);
    return ids;
}

// On the board a tile must be both uncovered and free of ice. Tiles in the tray or already gone
// are never open.
bool TileBoard::IsOpen(int tile) const {
    const Tile& t = m_Tiles.at(tile);
    if (t.place == Place::Board) return !CheckLockByPhysics(tile) && t.lockLevel == 0;
    if (t.place == Place::ReturnArea) return !listTempTiles.IsCovered(*listTempTiles.isTileOnTemp(tile));
    return false;
}

bool TileBoard::IsBlind(int tile) const {
    const Tile& t = m_Tiles.at(tile);
    return t.place == Place::Board && t.canBlind;
}

std::vector<int> TileBoard::BlindTiles() const {
    std::vector<int> tiles;
    for (int tile : listTiles) {
        if (IsBlind(tile)) tiles.push_back(tile);
    }
    return tiles;
}

// The number to reveal is fixed at the start: 5 blind tiles reveal 3. Each pick gets the number
// still hidden and is clamped to that range, and a picked tile leaves the list, so none comes up
// twice.
std::vector<int> TileBoard::BlindModeReveal(const std::function<int(int)>& pick) {
    std::vector<int> hidden = BlindTiles();
    std::vector<int> revealed;
    for (int k = BlindRevealCount(static_cast<int>(hidden.size())); k > 0; --k) {
        const int index = std::clamp(pick(static_cast<int>(hidden.size())), 0, static_cast<int>(hidden.size()) - 1);
        m_Tiles[hidden[index]].canBlind = false;
        revealed.push_back(hidden[index]);
        hidden.erase(hidden.begin() + index);
    }
    return revealed;
}

bool TileBoard::IsAllLock() const {
    // The current ice level counts here, not whether the tile was placed with ice. An empty board
    // also gives true.
    return std::ranges::all_of(listTiles, [&](int tile) { return m_Tiles[tile].lockLevel > 0; });
}

GameOver TileBoard::State(bool isHaveTileReturn) const {
    const int iced =
        static_cast<int>(std::ranges::count_if(listTiles, [&](int tile) { return m_Tiles[tile].lockLevel > 0; }));
    return IsGameOver({static_cast<int>(listTiles.size()), iced, TileCountResult(), m_MaxResultCount, isHaveTileReturn,
                       listTempTiles.Count()});
}

// Moves an open tile into the tray and clears the triple it may complete. A refused tap changes
// nothing. Every accepted tap, from the board or the return area, also gives the ice a chance to
// break.
bool TileBoard::Tap(int tile) {
    if (!IsOpen(tile) || TileCountResult() >= m_MaxResultCount) return false;
    Tile& moved = m_Tiles[tile];
    if (moved.place == Place::ReturnArea) {
        // The old spot is recorded so that TryUndo can put the tile back in the same place.
        listMove.push_back({true, tile, *listTempTiles.TempTilesRemoveTile(tile)});
    } else {
        Leave(tile);
        listMove.push_back({false, tile, {}});
    }
    UpdateAllTileStatus();
    moved.place = Place::Tray;
    // The index is worked out from the tray before the tile is in it, and is then used for the
    // insertion.
    const int index = PlaceInTray(TrayIds(), moved.placed.id);
    listResultTiles.insert(listResultTiles.begin() + index, tile);
    ++m_MoveCount;
    if (const auto triple = TripleEndingAt(TrayIds(), index)) {
        // Copied before the erase, because the tiles still have to be marked as gone. A triple
        // starting at 1 takes positions 1 to 3.
        const std::vector<int> cleared(listResultTiles.begin() + *triple, listResultTiles.begin() + *triple + 3);
        listResultTiles.erase(listResultTiles.begin() + *triple, listResultTiles.begin() + *triple + 3);
        for (int gone : cleared) {
            m_Tiles[gone].place = Place::Gone;
            // A cleared tile must not come back through undo. The tap that completed the triple
            // loses its record too, so the next undo takes back an earlier move.
            RemoveFirstRecord(gone);
        }
    }
    return true;
}

// Takes back the newest recorded move. Broken ice does not grow again, and m_MoveCount keeps
// counting the move.
bool TileBoard::TryUndo() {
    if (listMove.empty()) return false;
    const MoveData record = listMove.back();
    listMove.pop_back();
    Erase(listResultTiles, record.tile);
    if (record.fromReturnArea) {
        listTempTiles.TempTilesAddTile(record.tile, record.oldTempPos);
        m_Tiles[record.tile].place = Place::ReturnArea;
    } else {
        Enter(record.tile);
    }
    UpdateAllTileStatusAndLockMode(false);
    return true;
}

bool TileBoard::OnTileReturn() {
    if (!IsCanUseTileReturn()) return false;
    // Copied because the loop takes tiles out of the tray. With fewer than three tiles, all of
    // them are tried.
    const std::vector<int> first(listResultTiles.begin(),
                                 listResultTiles.begin() + std::min<std::ptrdiff_t>(3, std::ssize(listResultTiles)));
    for (int tile : first) {
        // A tile that the return area does not take stays in the tray.
        if (!listTempTiles.TempTilesAddTile(tile)) continue;
        Erase(listResultTiles, tile);
        m_Tiles[tile].place = Place::ReturnArea;
        RemoveFirstRecord(tile);
    }
    // All history goes, including moves of tiles still in the tray, so TryUndo has nothing to do
    // until the next tap.
    listMove.clear();
    return true;
}

// Chooses three tiles of one face without moving them; ClearHinted does that. Tiles already in the
// tray are used first, and the rest come from the board and the return area, open or not.
std::optional<std::array<int, 3>> TileBoard::GetHintTile(
    const std::function<int(const std::vector<int>&)>& pickTop) const {
    std::vector<int> candidates = listTiles;
    for (int tile : listTempTiles.Tiles()) candidates.push_back(tile);
    // Searches from the end and prefers a tile placed without ice, falling back on an iced one.
    // The choice is removed from the candidates so that the next call cannot return it again.
    const auto takeLast = [&](int id) -> std::optional<int> {
        std::optional<int> any, withoutIce;
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
            const Tile& t = m_Tiles[*it];
            if (t.placed.id != id) continue;
            if (!any) any = *it;
            if (!t.isLockModeTile) {
                withoutIce = *it;
                break;
            }
        }
        const std::optional<int> taken = withoutIce ? withoutIce : any;
        if (taken) Erase(candidates, *taken);
        return taken;
    };

    const std::vector<int> ids = TrayIds();
    std::array<std::optional<int>, 3> chosen;
    if (listResultTiles.empty() || TileCountResult() == 0) {
        const int top = pickTop(candidates);
        if (top < 0) return std::nullopt;
        const int id = m_Tiles.at(top).placed.id;
        for (auto& pick : chosen) pick = takeLast(id);
    } else if (const auto pair = std::ranges::adjacent_find(ids); pair != ids.end()) {
        const auto i = pair - ids.begin();
        chosen = {listResultTiles[i], listResultTiles[i + 1], takeLast(*pair)};
    } else {
        // With no pair, the first tray tile sets the face: a tray of 5, 8 asks for two more 5s.
        chosen[0] = takeLast(ids[0]);
        chosen[1] = takeLast(ids[0]);
        chosen[2] = listResultTiles[0];
    }
    // One tile short means no hint at all, never a partial one.
    if (!chosen[0] || !chosen[1] || !chosen[2]) return std::nullopt;
    return std::array{*chosen[0], *chosen[1], *chosen[2]};
}

void TileBoard::ClearHinted(const std::array<int, 3>& tiles) {
    for (int tile : tiles) {
        Tile& t = m_Tiles.at(tile);
        // The three tests read the place the tile had on entry, so it is set to Gone only after
        // them.
        if (t.place == Place::Board) Leave(tile);
        if (t.place == Place::ReturnArea) listTempTiles.TempTilesRemoveTile(tile);
        if (t.place == Place::Tray) Erase(listResultTiles, tile);
        t.place = Place::Gone;
        RemoveFirstRecord(tile);
        // Each of the three flights updates the board, so ice breaks three times.
        UpdateAllTileStatus();
    }
}

// Deals the positions of the board tiles out again among those same tiles; the tray and the return
// area keep theirs. The callback must leave as many positions as it was given.
bool TileBoard::Shuffle(const std::function<void(std::vector<Vec3>&)>& permute) {
    if (listTiles.empty()) return false;
    std::vector<Vec3> positions;
    for (int tile : listTiles) positions.push_back(m_Tiles[tile].position);
    permute(positions);
    for (std::size_t k = 0; k < listTiles.size(); ++k) m_Tiles[listTiles[k]].position = positions[k];
    // Covers depend on position, so they are rebuilt before the loop asks about them. The loop
    // sets darkShown itself and leaves the ice as it was.
    RebuildCovers();
    for (int tile : listTiles) {
        Tile& moved = m_Tiles[tile];
        moved.darkShown = CheckLockByPhysics(tile);
        // A tile that lands in the open shows its face.
        if (!moved.darkShown) MarkSeen(moved);
    }
    return true;
}

TileBoard::Revived TileBoard::Revive() {
    Revived revived;
    // After a loss nothing counts as covered, so this is the first tile placed with ice, thawed or not.
    const auto iced = std::ranges::find_if(listTiles, [&](int tile) { return m_Tiles[tile].isLockModeTile; });
    if (iced != listTiles.end()) {
        // The level is cleared while the flag is still set, since SetLockModeLevel does nothing
        // once it is off.
        SetLockModeLevel(*iced, 0);
        m_Tiles[*iced].isLockModeTile = false;
        revived.thawed = *iced;
    }
    // The last five tiles go back, or all when there are fewer: from a tray of 7 the first two
    // stay. It is a copy because RevertTile shrinks the tray.
    revived.backToBoard.assign(listResultTiles.end() - std::min<std::ptrdiff_t>(5, std::ssize(listResultTiles)),
                               listResultTiles.end());
    for (int tile : revived.backToBoard) RevertTile(tile);
    // Tiles back on the board cover what lies under them again, breaking no ice.
    UpdateAllTileStatusAndLockMode(false);
    return revived;
}

void TileBoard::RevertTile(int tile) {
    RemoveFirstRecord(tile);
    Erase(listResultTiles, tile);
    Enter(tile);
}

// Call it only for a tile on the board, or the counts drop too far. The caller sets the tile's new
// place.
void TileBoard::Leave(int tile) {
    Erase(listTiles, tile);
    for (int hidden : Hides(tile)) --m_Coverers[hidden];
}

// The tile joins the end of listTiles wherever it was before, so GetHintTile's backward search
// meets it early.
void TileBoard::Enter(int tile) {
    m_Tiles[tile].place = Place::Board;
    listTiles.push_back(tile);
    for (int hidden : Hides(tile)) ++m_Coverers[hidden];
}

void TileBoard::RemoveFirstRecord(int tile) {
    const auto found = std::ranges::find(listMove, tile, &MoveData::tile);
    if (found != listMove.end()) listMove.erase(found);
}

// Ice breaks only on a tile that was already uncovered before this update. One at level 3 that has
// just been uncovered stays at 3, and the next update makes it 2.
void TileBoard::UpdateLockStatus(int tile) {
    Tile& t = m_Tiles[tile];
    if (CheckLockByPhysics(tile)) {
        t.darkShown = true;
        return;
    }
    const bool wasDark = t.darkShown;
    t.darkShown = false;
    MarkSeen(t);
    if (t.lockLevel >= 1 && !wasDark) --t.lockLevel;
}

// Refreshes a tile after a change that is not a forward move. With updateLockMode false the ice
// stays as it is, and an open tile still iced keeps its darkShown value.
void TileBoard::UpdateLockStatus(int tile, bool updateLockMode) {
    Tile& t = m_Tiles[tile];
    if (CheckLockByPhysics(tile)) {
        t.darkShown = true;
        return;
    }
    // Whatever its ice, an open tile shows the face that its side stack hid.
    t.isIconOff = false;
    if (t.lockLevel >= 1) {
        if (!updateLockMode) return;
        --t.lockLevel;
        if (t.lockLevel > 0) return;
    }
    t.darkShown = false;
}

void TileBoard::UpdateAllTileStatus() {
    for (int tile : listTiles) UpdateLockStatus(tile);
}

void TileBoard::UpdateAllTileStatusAndLockMode(bool updateLockMode) {
    for (int tile : listTiles) UpdateLockStatus(tile, updateLockMode);
}

// Nothing here sets canBlind again after the constructor, so a face once seen stays known even if
// an undo covers the tile again.
void TileBoard::MarkSeen(Tile& tile) {
    tile.canBlind = false;
    tile.isIconOff = false;
}

// The graph spans all tiles, so one that returns to the board already has its entry, but only
// tiles now on the board add to the counts. A new graph replaces the old one instead of changing
// it, so a copy of the board that shares the old one is not disturbed.
void TileBoard::RebuildCovers() {
    std::vector<Vec3> positions;
    for (const Tile& tile : m_Tiles) positions.push_back(tile.position);
    m_Hides = std::make_shared<const std::vector<std::vector<int>>>(CoverGraph(positions));
    m_Coverers.assign(m_Tiles.size(), 0);
    for (int tile : listTiles) {
        for (int hidden : Hides(tile)) ++m_Coverers[hidden];
    }
}

}  // namespace Qelv::TileMatch
