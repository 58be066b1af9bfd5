/*
 * Loads the goods-sort configuration and answers from it which level, goods pictures and combo
 * text the player gets. Load reads the main file, then the authored levels and every level set it
 * names. A level request goes either to the generator, through the set chosen by LevelMakerConfig,
 * or to the authored list, and an error in either ends in the last authored level. The pictures
 * open up in tiers as the player's level rises. The game's flags are asked at each call, so a
 * changed flag takes effect without loading again.
 */
#include "modes/goods_sort/levels/stuff_mode_config.h"

#include "core/core.h"
#include "core/utils/debug_x.h"
#include "engine/base/assets.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/levels/stuff_level_maker.h"
#include "services/sheets/google_sheet_utility.h"

// In the configuration a level set is just the path of its file. This specialization has to stand
// before the first use of the codec for LevelSet, or the program is ill-formed.
template <>
struct engine::Codec<Qelv::StuffMode::LevelSet> {
    static void Write(JsonWriter& out, const Qelv::StuffMode::LevelSet& set) { out.Text(set.path); }
    static void Read(const JsonReader& in, Qelv::StuffMode::LevelSet& set) {
        // Also drops tables already read, so a reused object can't pair a new path with the tables
        // of the old one.
        set = {};
        set.path = in.Text();
        if (!Assets::Exists(set.path)) in.Refuse("names no file");
    }
};

namespace Qelv {
namespace {

using StuffMode::StuffLevelData;
using Self = StuffModeConfig;

// One step of opening pictures: the value of the player's `levelStuff` from which they are open,
// and whether they also need the `isAddNewItem` flag. The member pointer lets one constant table
// serve any configuration object.
struct Tier {
    Self::Sprites Self::*pictures;
    int levelStuff;
    bool needsNewItems;

    bool IsOffered() const { return !needsNewItems || Shared::Game().isAddNewItem; }
};

// Keep the levels ascending and the tiers that need the flag at the end: ItemSprites stops at the
// first tier that isn't open, so a closed one hides all that follow.
constexpr Tier kTiers[] = {
    {&Self::itemSpritesUnlock, 19, false},    {&Self::itemSpritesUnlock30, 29, false},
    {&Self::itemSpritesUnlock40, 39, false},  {&Self::itemSpritesUnlock50, 49, false},
    {&Self::itemSpritesUnlock60, 59, false},  {&Self::itemSpritesUnlock80, 79, true},
    {&Self::itemSpritesUnlock100, 99, true},  {&Self::itemSpritesUnlock150, 149, true},
    {&Self::itemSpritesUnlock200, 199, true}, {&Self::itemSpritesUnlock250, 249, true},
    {&Self::itemSpritesUnlock300, 299, true}, {&Self::itemSpritesUnlock350, 349, true},
};

/// The newest set whose flag is on wins.
constexpr std::pair<bool Game::*, StuffMode::LevelSet Self::*> kLevelSets[] = {
    {&Game::isNewLevelStuffV12, &Self::levelMakerConfigV12}, {&Game::isNewLevelStuffV10, &Self::levelMakerConfigV10},
    {&Game::isNewLevelStuffV9, &Self::levelMakerConfigV9},   {&Game::isNewLevelStuffV8, &Self::levelMakerConfigV8},
    {&Game::isNewLevelStuffV7, &Self::levelMakerConfigV7},   {&Game::isNewLevelStuffV6, &Self::levelMakerConfigV6},
    {&Game::isNewLevelStuffV5, &Self::levelMakerConfigV5},   {&Game::isNewLevelStuffV4, &Self::levelMakerConfigV4},
    {&Game::isNewLevelStuffV3, &Self::levelMakerConfigV3},   {&Game::isNewLevelStuffV2, &Self::levelMakerConfigV2},
};

// Besides the sets chosen by flag, this has the base set and the daily challenge's. A set missing
// here would be read only on its first use, and a broken file would show up that late.
constexpr StuffMode::LevelSet Self::*kEveryLevelSet[] = {
    &Self::levelMakerConfig,   &Self::levelMakerConfigV2,  &Self::levelMakerConfigV3,  &Self::levelMakerConfigV4,
    &Self::levelMakerConfigV5, &Self::levelMakerConfigV6,  &Self::levelMakerConfigV7,  &Self::levelMakerConfigV8,
    &Self::levelMakerConfigV9, &Self::levelMakerConfigV10, &Self::levelMakerConfigV12, &Self::levelDailyChallengeConfig,
};

/// Reads each file once; the sets that name the same file share it.
void ReadEveryLevelSet(StuffModeConfig& config) {
    std::map<std::string, const StuffMode::LevelSet*> byPath;
    for (StuffMode::LevelSet Self::*member : kEveryLevelSet) {
        StuffMode::LevelSet& set = config.*member;
        // `emplace` leaves an existing entry alone, so `first` leads to the set that brought the
        // path in, which has been read by then.
        const auto [first, isNew] = byPath.emplace(set.path, &set);
        if (isNew) {
            static_cast<void>(*set);  // reads the file
        } else {
            // Copying the set copies its shared pointer, so both use the same tables in memory.
            set = *first->second;
        }
    }
}

// Taken off once, however many times the rows have gone round.
constexpr int kSecondsLostAfterLoop = 30;
/// Past the end of the authored list, this many of its later levels go round.
constexpr int kAuthoredLoop = 50;
constexpr int kComboSecondsWithoutTable = 10;
constexpr std::string_view kRandomCombo = "RANDOM";

// Asks the flags themselves, not which set was chosen by them.
bool LoopsLoseTime(const Game& game) {
    return game.isNewLevelStuffV3 || game.isNewLevelStuffV4 || game.isNewLevelStuffV5 || game.isNewLevelStuffV6;
}

// The result is a view into `text`, which must outlive it. For "  RANDOM " the first kept
// character is at 2 and the last at 7, which makes 7 + 1 - 2 = 6 characters. Text of blanks alone
// gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
}

// The characters go in as unsigned because `std::tolower` is undefined for negative values other
// than EOF, which a plain char may hold. Texts of different length are never equal.
bool SameButForCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void ComboData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, comboIndex, time, text, spr);
    table.Limit(comboIndex, AtLeast(1)).Limit(time, Above(0));
}

void LevelGoldData::Fields(FieldTable& table) {
    RECORD_FIELDS(table, level, gold);
    table.Limit(level, AtLeast(1)).Limit(gold, AtLeast(0));
}

void StuffModeConfig::Fields(FieldTable& table) {
    // `levels` isn't among the fields: it is filled from the file that `levelDatas` names.
    RECORD_FIELDS(
        table, levelUnlock, levelDatas, ItemSpriteLuckyWheel, itemSprites, itemHighlightSprites, itemSpritesUnlock,
        itemSpritesUnlock30, itemSpritesUnlock40, itemSpritesUnlock50, itemSpritesUnlock60, itemSpritesUnlock80,
        itemSpritesUnlock100, itemSpritesUnlock150, itemSpritesUnlock200, itemSpritesUnlock250, itemSpritesUnlock300,
        itemSpritesUnlock350, googleDocComboDatasUrl, googleDocLevelGoldDatasUrl, outOfTimeAddTime, helperFreezeTime,
        timeItemFlyBack, comboDatas, levelGoldDatas, moveTargetEase, eatScaleEase, levelMakerConfig, levelMakerConfigV2,
        levelMakerConfigV3, levelMakerConfigV4, levelMakerConfigV5, levelMakerConfigV6, levelMakerConfigV7,
        levelMakerConfigV8, levelMakerConfigV9, levelMakerConfigV10, levelMakerConfigV12, levelDailyChallengeConfig);
    table.Limit(levelUnlock, AtLeast(1)).Limit(outOfTimeAddTime, Above(0)).Limit(helperFreezeTime, Above(0));
    table.Limit(timeItemFlyBack, Above(0));
}

namespace {

constexpr const char* kConfigPath = "config/stuff_mode.json";

}  // namespace

StuffModeConfig StuffModeConfig::Load() {
    auto config = LoadConfig<StuffModeConfig>(kConfigPath);
    config.levels = LoadConfig<StuffMode::StuffLevelDataInput>(config.levelDatas).Items;
    // An empty list is refused here because GetLevelDataByLevelIndex falls back on the last
    // authored level and needs one to exist.
    if (config.levels.empty()) throw FatalError(config.levelDatas + ": Items: must hold a level");
    ReadEveryLevelSet(config);
    return config;
}

// Reads the authored levels again and logs them by their number of different values. The sort
// works on a copy, since a level's position in `levels` is what the lookups go by. Levels with
// equal counts stay in file order.
void StuffModeConfig::GetDatas() {
    levels = LoadConfig<StuffMode::StuffLevelDataInput>(levelDatas).Items;
    std::vector<StuffLevelData> bySize = levels;
    std::ranges::stable_sort(bySize, {}, &StuffLevelData::totalData);
    std::string report;
    for (const auto& level : bySize)
        report += fmt::format("Level {} : total Number {}\n", level.level, level.totalData());
    DebugX::LogError(report);
}

// The index counts from 0. A level that can't be found or dealt is logged and replaced by the last
// authored one, so play can go on; only a FatalError reaches the caller.
StuffLevelData StuffModeConfig::GetLevelDataByLevelIndex(int levelIndex) {
    try {
        return Shared::Game().IsNewLevelStuff() ? LevelOfSet(levelIndex) : LevelOfAuthoredList(levelIndex);
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        Log::Error(" get level error,get default one");
        return levels.at(levels.size() - 1);
    }
}

StuffLevelData StuffModeConfig::LevelOfSet(int levelIndex) {
    Log::Warning("GetLevelDataByLevelIndex IsNewLevelStuff");
    const StuffMode::StuffLevelMakerConfig& set = LevelMakerConfig();
    // Levels before the set's start come from the authored list: with `levelStartChange` 20,
    // indexes 0 to 18 do, and index 19 is the first to be generated.
    if (levelIndex < set.levelStartChange - 1) return levels.at(levelIndex);

    const auto turn = set.TurnOf(levelIndex);
    std::optional<StuffLevelData> level = StuffMode::Board().levelMaker->GetLevel(turn.row);
    // GetLevel has already logged the reason. Failing here leads to the fallback in
    // GetLevelDataByLevelIndex.
    if (!level) Fail("Null level Data");
    // Changes only this deal, not the row: 300 seconds become 270, and the next deal starts from
    // 300 again.
    if (turn.hasLooped && LoopsLoseTime(Shared::Game())) level->time -= kSecondsLostAfterLoop;
    Log::Warning("GetLevelDataByLevelIndex Done");
    Log::Warning("GetLevelDataByLevelIndex Data " + ToJson(*level));
    return *level;
}

StuffLevelData StuffModeConfig::LevelOfAuthoredList(int levelIndex) {
    Log::Warning(fmt::format("GetLevelDataByLevelIndex Old Level {}", levelIndex));
    if (Shared::Game().isDefaultLevelV2) {
        SwapeLevel(24, 36);
        SwapeLevel(38, 47);
    }
    if (levelIndex < std::ssize(levels)) return levels.at(levelIndex);
    // The result counts from 1, hence the `level - 1` below. With 100 levels, index 100 gives
    // level 50, index 149 gives level 99 and index 150 gives level 50 again. A list too short for
    // the result makes `at` throw, which ends in the last level.
    const int level = (levelIndex - kAuthoredLoop) % kAuthoredLoop + kAuthoredLoop;
    Log::Warning(fmt::format("Index Jump {} to {}", levelIndex, level));
    return levels.at(level - 1);
}

// LevelOfAuthoredList calls this on every lookup, so it must not swap back. For 24 and 36, the
// first call finds level 36 at place 36 and swaps; later calls find level 24 there and do nothing.
// This relies on each level keeping its own number when it moves.
void StuffModeConfig::SwapeLevel(int level1, int level2) {
    if (levels.at(level2 - 1).level != level1) std::swap(levels.at(level1 - 1), levels.at(level2 - 1));
}

// Blind mode comes before all flags, and the base set is used when no flag is on. LevelOfSet takes
// the row number from this set and StuffLevelMaker looks the row up through this same method, so
// both must get the same answer within one request.
StuffMode::StuffLevelMakerConfig& StuffModeConfig::LevelMakerConfig() const {
    const Game& game = Shared::Game();
    if (game.gameMode == GameMode::BlindMode) return *levelDailyChallengeConfig;
    for (const auto& [flag, set] : kLevelSets) {
        if (game.*flag) return *(this->*set);
    }
    return *levelMakerConfig;
}

// Starts with all of `itemSprites` and adds the open tiers in order, so a picture keeps its index
// as more open. At `levelStuff` 45 the tiers of 19, 29 and 39 are added and the one of 49 ends the
// loop.
StuffModeConfig::Sprites StuffModeConfig::ItemSprites() const {
    Sprites open = itemSprites;
    for (const Tier& tier : kTiers) {
        if (Shared::PlayerData().levelStuff < tier.levelStuff || !tier.IsOffered()) break;
        open.insert(open.end(), (this->*tier.pictures).begin(), (this->*tier.pictures).end());
    }
    return open;
}

// Asks neither level nor flag. The order is that of ItemSprites, so an index into that list names
// the same picture here.
StuffModeConfig::Sprites StuffModeConfig::AllItemSprites() const {
    Sprites all = itemSprites;
    for (const Tier& tier : kTiers) all.insert(all.end(), (this->*tier.pictures).begin(), (this->*tier.pictures).end());
    return all;
}

// Answers only for the exact value at which a tier opens: 19 gives its pictures, 20 gives null. A
// tier whose flag is off gives null too. The pointer leads into this configuration and must not
// outlive it.
const StuffModeConfig::Sprites* StuffModeConfig::GetUnlockItems(int levelStuff) const {
    const Tier* tier = std::ranges::find(kTiers, levelStuff, &Tier::levelStuff);
    return tier != std::end(kTiers) && tier->IsOffered() ? &(this->*tier->pictures) : nullptr;
}

// The index is kept once found, so later changes to `itemSprites` go unnoticed. While the picture
// isn't in the list, the result is -1 and each call searches again.
int StuffModeConfig::IndexSpriteLuckyWheel() {
    if (_indexSpriteLuckyWheel == -1) {
        const auto found = std::ranges::find(itemSprites, ItemSpriteLuckyWheel);
        if (found != itemSprites.end()) _indexSpriteLuckyWheel = static_cast<int>(found - itemSprites.begin());
    }
    return _indexSpriteLuckyWheel;
}

// Swaps the part from the last underscore on for "_glow": "Milk_01" looks for "Milk_glow". A name
// without an underscore is kept whole, since `substr` with `npos` takes everything. Case doesn't
// matter, and no match gives a default Sprite.
Sprite StuffModeConfig::GetGlowSrpite(Sprite input) const {
    const std::string name = input.Name().substr(0, input.Name().rfind('_')) + "_glow";
    const auto found =
        std::ranges::find_if(itemHighlightSprites, [&](Sprite glow) { return SameButForCase(glow.Name(), name); });
    return found == itemHighlightSprites.end() ? Sprite() : *found;
}

int StuffModeConfig::GetComboTime(int comboIndex, std::string& text, Sprite& spr) const {
    if (comboDatas.empty()) {
        text.clear();
        spr = {};
        return kComboSecondsWithoutTable;
    }
    // Rows go by their place in the table, not by their `comboIndex` field. With 5 rows, combo 8
    // gets the fifth and combo 0 the first.
    const ComboData& row = comboDatas[std::clamp(comboIndex, 1, static_cast<int>(comboDatas.size())) - 1];
    const ComboData* shown = &row;
    // A RANDOM row borrows the text and picture of another row, drawn from those that have words,
    // but keeps its own time. If there are none to draw from, the row's own text and picture stay.
    if (Trimmed(row.text) == kRandomCombo) {
        std::vector<const ComboData*> worded;
        for (const ComboData& other : comboDatas) {
            if (other.text != kRandomCombo && !Trimmed(other.text).empty()) worded.push_back(&other);
        }
        if (!worded.empty()) shown = worded[Random::Range(0, static_cast<int>(worded.size()))];
    }
    text = shown->text;
    spr = shown->spr;
    return row.time;
}

void StuffModeConfig::SetComboDataFromGoogleDoc() const {
    GoogleSheetUtility::ImportAtEditTime(googleDocComboDatasUrl, ComboSheet());
}

void StuffModeConfig::SetLevelGoldDataFromGoogleDoc() const {
    GoogleSheetUtility::ImportAtEditTime(googleDocLevelGoldDatasUrl, LevelGoldSheet());
}

// Both sheets name the file that Load reads, so imported rows count from the next load.
SheetTable StuffModeConfig::ComboSheet() {
    return {{"StuffModeConfig", kConfigPath}, SheetList::Of<ComboData>("comboDatas")};
}

SheetTable StuffModeConfig::LevelGoldSheet() {
    return {{"StuffModeConfig", kConfigPath}, SheetList::Of<LevelGoldData>("levelGoldDatas")};
}

}  // namespace Qelv
