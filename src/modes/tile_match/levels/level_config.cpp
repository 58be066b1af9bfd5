/*
 * Decodes run-length layers into cells, answers questions about those cells and checks level data.
 * RunsOfLayer is the shared entry: it takes the runs from c or parses c2, and TotalTiles,
 * ConvertLayerData and Validate build on its result. ConvertLayerData expands the runs for the
 * queries about bottom rows. The Fields methods list the members of each record, and the decoding
 * keeps no state between calls.
 */
#include "modes/tile_match/levels/level_config.h"

#include <charconv>
#include <numeric>

#include "core/utils/debug_x.h"
#include "modes/tile_match/levels/level_helper.h"
#include "services/sheets/google_sheet_utility.h"

namespace Qelv {
namespace {

bool IsRunLetter(char letter) {
    return letter == 't' || letter == 'e';
}

// The whole piece has to be a number that fits an int: "12x" stops early, and the empty piece
// between the letters of "3ee2t" has no digits. A minus sign does parse, and RunsOfLayer turns the
// negative run away.
int ReadRun(std::string_view piece, std::string_view text) {
    int run = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), run);
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size()) {
        Fail(fmt::format("c2 \"{}\": \"{}\" is not a run length", text, piece));
    }
    return run;
}

// Reads "2t3e" as {0, 2, 3}: trailing letters are dropped, then each remaining letter ends a
// number. Only the first letter is read for its meaning and later ones just separate, so the text
// has to alternate.
std::vector<int> RunsOfText(std::string_view text) {
    std::string_view body = text;
    while (!body.empty() && IsRunLetter(body.back())) body.remove_suffix(1);
    std::vector<int> runs;
    const auto firstLetter = std::ranges::find_if(text, IsRunLetter);
    // Even places are empty runs and odd places are tiles, so text that begins with tiles needs an
    // empty run of 0 in front to keep that parity.
    if (firstLetter != text.end() && *firstLetter == 't') runs.push_back(0);
    // Without this return the loop would still take one step on an empty body and fail on an empty
    // number.
    if (body.empty()) return runs;
    std::size_t start = 0;
    // Goes one step past the end, because the last number has lost the letter that would close it.
    for (std::size_t at = 0; at <= body.size(); ++at) {
        if (at == body.size() || IsRunLetter(body[at])) {
            runs.push_back(ReadRun(body.substr(start, at - start), text));
            start = at + 1;
        }
    }
    return runs;
}

}  // namespace

std::vector<int> LevelHelper::RunsOfLayer(const LayerData& layerData) {
    std::vector<int> runs = layerData.c.empty() ? RunsOfText(layerData.c2) : layerData.c;
    // Runs from either source are checked, as ConvertLayerData passes them on as unsigned insert
    // counts, where a negative one would become huge.
    for (int run : runs) {
        if (run < 0) Fail(fmt::format("a layer has the negative run {}", run));
    }
    return runs;
}

// Runs at odd places become tiles: {3, 2, 1} gives 0 0 0 1 1 0. The number of cells is not
// compared with the grid here, so LayOut and BoardPosition do that before they index by row and
// column.
std::vector<int> LevelHelper::ConvertLayerData(const LayerData& layerData) {
    DebugX::Log("Layer Data " + ToJson(layerData));
    std::vector<int> cells;
    const std::vector<int> runs = RunsOfLayer(layerData);
    for (std::size_t r = 0; r < runs.size(); ++r) cells.insert(cells.end(), runs[r], static_cast<int>(r % 2));
    return cells;
}

// A count below 0 adds nothing; tt {3, 0, 6} gives three 0s and then six 2s.
std::vector<int> LevelHelper::GetAllItemsId(const LevelData& levelData) {
    std::vector<int> ids;
    for (std::size_t k = 0; k < levelData.tt.size(); ++k) {
        ids.insert(ids.end(), std::max(levelData.tt[k], 0), static_cast<int>(k));
    }
    return ids;
}

std::vector<int> LevelHelper::GetAllItemsId(int length) {
    std::vector<int> ids;
    for (int k = 0; k < length; ++k) ids.insert(ids.end(), length, k);
    return ids;
}

// Adds up the runs at odd places without expanding any cells: {3, 2, 5, 4} holds 6 tiles.
int LayerData::TotalTiles() const {
    const std::vector<int> runs = LevelHelper::RunsOfLayer(*this);
    int tiles = 0;
    for (std::size_t r = 1; r < runs.size(); r += 2) tiles += runs[r];
    return tiles;
}

void LayerData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, c, h, w, c2);
}

int LevelData::TotalTiles() const {
    return std::accumulate(ls.begin(), ls.end(), 0,
                           [](int sum, const LayerData& layer) { return sum + layer.TotalTiles(); });
}

// Eight cells are the full bottom row of a wide layer; on a narrow one, with 7 columns, the eighth
// is already the first cell of the second row.
bool LevelData::IsHaveTilesOnLastRow() const {
    constexpr int kBottomCells = 8;
    for (const LayerData& layer : ls) {
        const std::vector<int> cells = LevelHelper::ConvertLayerData(layer);
        const auto end = cells.begin() + std::min<std::ptrdiff_t>(kBottomCells, std::ssize(cells));
        if (std::find(cells.begin(), end, 1) != end) return true;
    }
    return false;
}

int LevelData::NumberEmtpyRowFromBottom() const {
    std::optional<int> fewest;
    for (int k = 0; k < std::ssize(ls); ++k) {
        const std::vector<int> cells = LevelHelper::ConvertLayerData(ls[k]);
        const int width = ColumnsOfLayer(k);
        const auto firstTile = std::ranges::find(cells, 1);
        if (firstTile == cells.end()) continue;
        // Cells run row by row from the bottom, so a first tile at index 17 of a wide layer has 17
        // / 8 = 2 empty rows below it.
        const int emptyRows = static_cast<int>(firstTile - cells.begin()) / width;
        fewest = std::min(fewest.value_or(emptyRows), emptyRows);
    }
    return fewest.value_or(0);
}

// Goes through JSON text instead of copying members, so anything the JSON form leaves out is not
// carried over.
LevelData LevelData::Clone() const {
    return FromJson<LevelData>(ToJson(*this));
}

void LevelData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, v, name, nameSample, diff, obstacles, ls, tt, isHaveStack);
}

void LevelData::Validate() const {
    Require(!ls.empty(), "ls", "must hold a layer");
    int tiles = 0;
    for (int k = 0; k < std::ssize(ls); ++k) {
        std::vector<int> runs;
        try {
            runs = LevelHelper::RunsOfLayer(ls[k]);
        } catch (const std::exception& error) {
            Require(false, fmt::format("ls[{}]", k), error.what());
        }
        // Summed in 64 bits, as a few large runs could overflow an int before the comparison.
        const std::int64_t cells = std::accumulate(runs.begin(), runs.end(), std::int64_t{0});
        const int expected = RowsOfLayer(k) * ColumnsOfLayer(k);
        Require(cells == expected, fmt::format("ls[{}]", k), fmt::format("has {} cells, not {}", cells, expected));
        tiles += ls[k].TotalTiles();
    }
    Require(tiles > 0, "ls", "must hold a tile");
    for (int count : tt) Require(count >= 0 && count % 3 == 0, "tt", "must count each face in whole triples");
    const int faces = std::accumulate(tt.begin(), tt.end(), 0);
    // LayOut gives one dealt face to each tile cell, so the sums must agree for every cell to be
    // filled with no face left over.
    Require(faces == tiles, "tt", fmt::format("deals {} faces over {} tiles", faces, tiles));
}

void LevelInfo::Fields(FieldTable& table) {
    RECORD_FIELDS(table, data, type, number);
}

void LevelSeed::Fields(FieldTable& table) {
    RECORD_FIELDS(table, level, seed);
}

void LevelConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, levelConfigs, listLevelIgnoreResetBoardPosition, levelSeeds, levelV4, levelHaveLockMode,
                  textLevelData);
}

// Past the end of a set, GetLevelIndex takes a remainder by the total less 5, which would be 0 for
// a set of 5 levels.
void LevelConfig::Validate() const {
    Require(TotalLevel() >= kFewestLevels, "levelConfigs",
            fmt::format("must hold at least {} levels, for the ones that come round again", kFewestLevels));
}

void LevelSortData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, Index, Difficulty);
}

void LevelDrawDataConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, levelStartApply, levelSortData, googleDocLevelSortsUrl);
}

void LevelDrawDataConfig::SetLevelSortDataFromGoogleDoc() const {
    GoogleSheetUtility::ImportAtEditTime(googleDocLevelSortsUrl, LevelSortSheet());
}

SheetTable LevelDrawDataConfig::LevelSortSheet() {
    return SheetTable::Checked<LevelDrawDataConfig, LevelSortData>("LevelDrawDataConfig",
                                                                   "levels/tile_match/draw_data.json", "levelSortData");
}

void LevelDrawDataConfig::Validate() const {
    Require(levelStartApply >= 0, "levelStartApply", "must not be negative");
}

void V4StackType::Fields(FieldTable& table) {
    RECORD_FIELDS(table, id, quantity);
}

void V4StackPiece::Fields(FieldTable& table) {
    RECORD_FIELDS(table, level, types, direction, colCount);
}

void V3BaseObject::Fields(FieldTable& table) {
    RECORD_FIELDS(table, name, type, val, children);
}

void LevelDataConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, levelInfo, dataTxtFile, minTile, maxTile);
}

}  // namespace Qelv
