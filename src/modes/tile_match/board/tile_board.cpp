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
        m_Board.push_back(static_cast<int>(m_Tiles.size()));
        m_Tiles.push_back({placed, placed.position});
    }
    RebuildCovers();
    for (int tile : m_Board) m_Tiles[tile].darkShown = m_Tiles[tile].canBlind = IsCovered(tile);
}

void TileBoard::SetIce(const std::vector<int>& tiles) {
    for (int tile : tiles) {
        Tile& iced = m_Tiles.at(tile);
        iced.isLockModeTile = true;
        iced.lockLevel = 3;
    }
}

std::vector<int> TileBoard::TrayIds() const {
    std::vector<int> ids;
    for (int tile : m_Tray) ids.push_back(m_Tiles[tile].placed.id);
    return ids;
}

bool TileBoard::IsOpen(int tile) const {
    const Tile& t = m_Tiles.at(tile);
    if (t.place == Place::Board) return !IsCovered(tile) && t.lockLevel == 0;
    if (t.place == Place::ReturnArea) return !m_Return.IsCovered(*m_Return.Find(tile));
    return false;
}

bool TileBoard::IsBlind(int tile) const {
    const Tile& t = m_Tiles.at(tile);
    return t.place == Place::Board && t.canBlind;
}

std::vector<int> TileBoard::BlindTiles() const {
    std::vector<int> tiles;
    for (int tile : m_Board) {
        if (IsBlind(tile)) tiles.push_back(tile);
    }
    return tiles;
}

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
    return std::ranges::all_of(m_Board, [&](int tile) { return m_Tiles[tile].lockLevel > 0; });
}

GameOver TileBoard::State(bool isHaveTileReturn) const {
    const int iced =
        static_cast<int>(std::ranges::count_if(m_Board, [&](int tile) { return m_Tiles[tile].lockLevel > 0; }));
    return IsGameOver({static_cast<int>(m_Board.size()), iced, TileCountResult(), m_MaxResultCount, isHaveTileReturn,
                       m_Return.Count()});
}

bool TileBoard::Tap(int tile) {
    if (!IsOpen(tile) || TileCountResult() >= m_MaxResultCount) return false;
    Tile& moved = m_Tiles[tile];
    if (moved.place == Place::ReturnArea) {
        m_History.push_back({true, tile, *m_Return.Remove(tile)});
    } else {
        Leave(tile);
        m_History.push_back({false, tile, {}});
    }
    UpdateAllTileStatus();
    moved.place = Place::Tray;
    const int index = PlaceInTray(TrayIds(), moved.placed.id);
    m_Tray.insert(m_Tray.begin() + index, tile);
    ++m_MoveCount;
    if (const auto triple = TripleEndingAt(TrayIds(), index)) {
        const std::vector<int> cleared(m_Tray.begin() + *triple, m_Tray.begin() + *triple + 3);
        m_Tray.erase(m_Tray.begin() + *triple, m_Tray.begin() + *triple + 3);
        for (int gone : cleared) {
            m_Tiles[gone].place = Place::Gone;
            RemoveFirstRecord(gone);
        }
    }
    return true;
}

bool TileBoard::TryUndo() {
    if (m_History.empty()) return false;
    const MoveData record = m_History.back();
    m_History.pop_back();
    Erase(m_Tray, record.tile);
    if (record.fromReturnArea) {
        m_Return.Put(record.tile, record.oldTempPos);
        m_Tiles[record.tile].place = Place::ReturnArea;
    } else {
        Enter(record.tile);
    }
    for (int tile : m_Board) {
        Tile& t = m_Tiles[tile];
        if (IsCovered(tile)) {
            t.darkShown = true;
        } else if (t.lockLevel == 0) {
            t.darkShown = false;
        }
    }
    return true;
}

bool TileBoard::OnTileReturn() {
    if (!IsCanUseTileReturn()) return false;
    const std::vector<int> first(m_Tray.begin(), m_Tray.begin() + std::min<std::ptrdiff_t>(3, std::ssize(m_Tray)));
    for (int tile : first) {
        if (!m_Return.Add(tile)) continue;
        Erase(m_Tray, tile);
        m_Tiles[tile].place = Place::ReturnArea;
        RemoveFirstRecord(tile);
    }
    m_History.clear();
    return true;
}

std::optional<std::array<int, 3>> TileBoard::GetHintTile(
    const std::function<int(const std::vector<int>&)>& pickTop) const {
    std::vector<int> candidates = m_Board;
    for (int tile : m_Return.Tiles()) candidates.push_back(tile);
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
    if (m_Tray.empty() || TileCountResult() == 0) {
        const int top = pickTop(candidates);
        if (top < 0) return std::nullopt;
        const int id = m_Tiles.at(top).placed.id;
        for (auto& pick : chosen) pick = takeLast(id);
    } else if (const auto pair = std::ranges::adjacent_find(ids); pair != ids.end()) {
        const auto i = pair - ids.begin();
        chosen = {m_Tray[i], m_Tray[i + 1], takeLast(*pair)};
    } else {
        chosen[0] = takeLast(ids[0]);
        chosen[1] = takeLast(ids[0]);
        chosen[2] = m_Tray[0];
    }
    if (!chosen[0] || !chosen[1] || !chosen[2]) return std::nullopt;
    return std::array{*chosen[0], *chosen[1], *chosen[2]};
}

void TileBoard::ClearHinted(const std::array<int, 3>& tiles) {
    for (int tile : tiles) {
        Tile& t = m_Tiles.at(tile);
        if (t.place == Place::Board) Leave(tile);
        if (t.place == Place::ReturnArea) m_Return.Remove(tile);
        if (t.place == Place::Tray) Erase(m_Tray, tile);
        t.place = Place::Gone;
        RemoveFirstRecord(tile);
        // Each of the three flights updates the board, so ice breaks three times.
        UpdateAllTileStatus();
    }
}

bool TileBoard::Shuffle(const std::function<void(std::vector<Vec3>&)>& permute) {
    if (m_Board.empty()) return false;
    std::vector<Vec3> positions;
    for (int tile : m_Board) positions.push_back(m_Tiles[tile].position);
    permute(positions);
    for (std::size_t k = 0; k < m_Board.size(); ++k) m_Tiles[m_Board[k]].position = positions[k];
    RebuildCovers();
    for (int tile : m_Board) {
        Tile& moved = m_Tiles[tile];
        moved.darkShown = IsCovered(tile);
        // A tile that lands in the open shows its face.
        if (!moved.darkShown) moved.canBlind = false;
    }
    return true;
}

TileBoard::Revived TileBoard::Revive() {
    Revived revived;
    // After a loss nothing counts as covered, so this is the first tile placed with ice, thawed or not.
    const auto iced = std::ranges::find_if(m_Board, [&](int tile) { return m_Tiles[tile].isLockModeTile; });
    if (iced != m_Board.end()) {
        m_Tiles[*iced].lockLevel = 0;
        m_Tiles[*iced].isLockModeTile = false;
        revived.thawed = *iced;
    }
    revived.backToBoard.assign(m_Tray.end() - std::min<std::ptrdiff_t>(5, std::ssize(m_Tray)), m_Tray.end());
    for (int tile : revived.backToBoard) {
        RemoveFirstRecord(tile);
        Erase(m_Tray, tile);
        Enter(tile);
    }
    return revived;
}

void TileBoard::Leave(int tile) {
    Erase(m_Board, tile);
    for (int hidden : Hides(tile)) --m_Coverers[hidden];
}

void TileBoard::Enter(int tile) {
    m_Tiles[tile].place = Place::Board;
    m_Board.push_back(tile);
    for (int hidden : Hides(tile)) ++m_Coverers[hidden];
}

void TileBoard::RemoveFirstRecord(int tile) {
    const auto found = std::ranges::find(m_History, tile, &MoveData::tile);
    if (found != m_History.end()) m_History.erase(found);
}

void TileBoard::UpdateAllTileStatus() {
    for (int tile : m_Board) {
        Tile& t = m_Tiles[tile];
        if (IsCovered(tile)) {
            t.darkShown = true;
            continue;
        }
        const bool wasDark = t.darkShown;
        t.darkShown = false;
        t.canBlind = false;
        if (t.lockLevel >= 1 && !wasDark) --t.lockLevel;
    }
}

void TileBoard::RebuildCovers() {
    std::vector<Vec3> positions;
    for (const Tile& tile : m_Tiles) positions.push_back(tile.position);
    m_Hides = std::make_shared<const std::vector<std::vector<int>>>(CoverGraph(positions));
    m_Coverers.assign(m_Tiles.size(), 0);
    for (int tile : m_Board) {
        for (int hidden : Hides(tile)) ++m_Coverers[hidden];
    }
}

}  // namespace Qelv::TileMatch
