/*
 * Holds the lookups of a level set: which row a level is dealt from, which layouts fit a number of
 * shelves and which of them comes next. TurnOf gives a row number, FindRow its counts, and the sum
 * of that row's normal and locked shelves is the key for FindLayouts. LevelSet reads the tables
 * from their file on first use. The sheet functions tie two of the tables to their spreadsheets.
 */
#include "modes/goods_sort/levels/stuff_level_maker_config.h"

#include "core/engine.h"
#include "services/sheets/google_sheet_utility.h"

namespace Qelv::StuffMode {
namespace {

// The first match wins when a key occurs twice, and null means there is none. The pointer leads
// into `rows`, so it holds only while that vector is left unchanged.
template <class Row>
const Row* FindBy(const std::vector<Row>& rows, int Row::*key, int value) {
    const auto found = std::ranges::find(rows, value, key);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

void StuffLevelMakerData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, index, itemsTripleGroup, itemTemp, itemLocked, normalShelf, lockedShelf, tempShelf, time,
                  isHard, isBlindMode, blind_percent, movingShelf);
    table.Limit(index, AtLeast(1)).Limit(itemsTripleGroup, Above(0)).Limit(itemTemp, AtLeast(0));
    table.Limit(itemLocked, AtLeast(0)).Limit(normalShelf, AtLeast(0)).Limit(lockedShelf, AtLeast(0));
    table.Limit(tempShelf, AtLeast(0)).Limit(time, Above(0)).Limit(blind_percent, Between(0, 100));
}

void StuffShelfLayoutData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, normalAndLockedShelf, type1, type2, type3, type4, type5, type6, type7);
    table.Limit(normalAndLockedShelf, Above(0));
}

// Blank types are dropped first, so the position counts only filled ones. With type1, type2 and
// type4 filled, position 2 gives type4 and hands back 3; position 3, or any higher one, gives
// type1 and hands back 1. If all are blank, `at` throws.
std::string StuffShelfLayoutData::GetType(int typeValue, int& newValue) const {
    std::vector<std::string> types{type1, type2, type3, type4, type5, type6, type7};
    std::erase_if(types, [](const std::string& type) { return type.find_first_not_of(" \t\r\n") == type.npos; });
    const int position = typeValue < std::ssize(types) ? typeValue : 0;
    newValue = position + 1;
    return types.at(position);
}

void StuffShelfCustomLayout::Fields(FieldTable& table) {
    RECORD_FIELDS(table, level, layout);
    table.Limit(level, AtLeast(1));
}

void StuffLevelMakerConfig::Fields(FieldTable& table) {
    RECORD_FIELDS(table, levelStartChange, levelLoopStart, levelLoopStartValue, levelMakerDatas, shelfLayoutData,
                  customLayoutData, googleDocLevelMakerDatasUrl, googleDocShelfLayoutDatasUrl);
    table.Limit(levelStartChange, AtLeast(1)).Limit(levelLoopStart, AtLeast(0)).Limit(levelLoopStartValue, AtLeast(0));
}

// With `levelStartChange` 20, index 19 gets row 1. With a loop start of 101 and a start value of
// 51, the loop is 50 rows long: row 101 becomes 51, row 150 becomes 100 and row 151 is 51 again. A
// loop start below 2 turns looping off. If the start value isn't below the loop start, rows run on
// from it without repeating.
StuffLevelMakerConfig::Turn StuffLevelMakerConfig::TurnOf(int levelIndex) const {
    const int row = levelIndex - levelStartChange + 2;
    if (levelLoopStart < 2 || row < levelLoopStart) return {row, false};
    const int loopLength = levelLoopStart - levelLoopStartValue;
    const int pastEnd = row - levelLoopStart;
    return {levelLoopStartValue + (loopLength > 0 ? pastEnd % loopLength : pastEnd), true};
}

const StuffLevelMakerData* StuffLevelMakerConfig::FindRow(int index) const {
    return FindBy(levelMakerDatas, &StuffLevelMakerData::index, index);
}

const StuffShelfLayoutData* StuffLevelMakerConfig::FindLayouts(int normalAndLockedShelf) const {
    return FindBy(shelfLayoutData, &StuffShelfLayoutData::normalAndLockedShelf, normalAndLockedShelf);
}

const StuffShelfCustomLayout* StuffLevelMakerConfig::FindCustomLayout(int index) const {
    return FindBy(customLayoutData, &StuffShelfCustomLayout::level, index);
}

// Copies made after the first read share its tables; a copy made before it reads the file for
// itself.
StuffLevelMakerConfig& LevelSet::operator*() const {
    if (!m_Tables) m_Tables = std::make_shared<StuffLevelMakerConfig>(LoadConfig<StuffLevelMakerConfig>(path));
    return *m_Tables;
}

void StuffLevelMakerConfig::SetLevelMakerDataFromGoogleDoc(const std::string& path) const {
    GoogleSheetUtility::ImportAtEditTime(googleDocLevelMakerDatasUrl, LevelMakerSheet(path));
}

void StuffLevelMakerConfig::SetDocShelfLayoutFromGoogleDoc(const std::string& path) const {
    GoogleSheetUtility::ImportAtEditTime(googleDocShelfLayoutDatasUrl, ShelfLayoutSheet(path));
}

namespace {

// The parsed set is thrown away: the only result is the exception when the text doesn't read as a
// level set.
void CheckLevelSet(const std::string& text) {
    FromJson<StuffLevelMakerConfig>(text, ReadMode::Strict);
}

}  // namespace

SheetTable StuffLevelMakerConfig::LevelMakerSheet(const std::string& path) {
    return {{"StuffLevelMakerConfig", path, {}, CheckLevelSet}, SheetList::Of<StuffLevelMakerData>("levelMakerDatas")};
}

SheetTable StuffLevelMakerConfig::ShelfLayoutSheet(const std::string& path) {
    return {{"StuffLevelMakerConfig", path, {}, CheckLevelSet}, SheetList::Of<StuffShelfLayoutData>("shelfLayoutData")};
}

}  // namespace Qelv::StuffMode
