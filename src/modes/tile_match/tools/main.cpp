// Makes, checks and edits the tile-match level sets of assets/levels/tile_match. See docs/tile_match.md.

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "authoring.h"
#include "bot.h"
#include "core/engine.h"
#include "hand_placing.h"
#include "set_edits.h"
#include "sheet_import/sheet_import.h"

namespace tiles {
namespace {

using Qelv::LevelConfig;

struct SetFile {
    const char* name;
    SetKind kind;
};

constexpr SetFile kSetFiles[] = {{"v6.json", SetKind::V6}, {"v7.json", SetKind::V7}, {"draw.json", SetKind::Draw}};
constexpr const char* kDrawDataFile = "draw_data.json";
/// Replays are dealt with a seed from 0 to 999.
constexpr int kReplaySeeds = 1000;
// The positions that the bot may try for one deal in CheckSet; when they run out, the deal is
// reported as one it can't win.
constexpr int kProofBudget = 200'000;

// Reads the file in one go. An empty file gives an empty string and no error here, so it is up to
// the caller's parser to refuse it.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) engine::Fail("can't read " + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream file(path);
    // The flush forces the text out before the stream is checked; otherwise a full disk could show
    // only in the destructor, which reports nothing.
    file << text << std::flush;
    if (!file) engine::Fail("can't write " + path);
}

// Writes a JSON array with one item a line, indented to fit inside the object that SaveSet writes:
// items by four spaces, the closing bracket by two. An empty list stays "[]" on one line.
template <class T>
std::string Lines(const std::vector<T>& items) {
    if (items.empty()) return "[]";
    std::vector<std::string> lines;
    for (const T& item : items) lines.push_back("    " + engine::ToJson(item));
    return fmt::format("[\n{}\n  ]", fmt::join(lines, ",\n"));
}

/// One level a line, so that a change reads well in a diff. Every level is checked first.
void SaveSet(const std::string& path, const LevelConfig& set) {
    // All levels are checked before the file is opened, because opening it empties it: a refused
    // level leaves the old set as it was.
    for (const Qelv::LevelInfo& info : set.levelConfigs) {
        try {
            info.data.Validate();
        } catch (const std::exception& error) {
            engine::Fail(fmt::format("level {} would be refused: {}", info.number, error.what()));
        }
    }
    WriteFile(path, fmt::format("{{\n  \"levelConfigs\": {},\n  \"listLevelIgnoreResetBoardPosition\": {},\n"
                                "  \"levelSeeds\": {},\n  \"levelV4\": {},\n  \"levelHaveLockMode\": {},\n"
                                "  \"textLevelData\": {}\n}}\n",
                                Lines(set.levelConfigs), engine::ToJson(set.listLevelIgnoreResetBoardPosition),
                                Lines(set.levelSeeds), engine::ToJson(set.levelV4),
                                engine::ToJson(set.levelHaveLockMode), engine::ToJson(set.textLevelData)));
}

/// For edits: read as the game reads it, but a set may be short of levels while it is being made.
LevelConfig LoadForEdit(const std::string& path) {
    return engine::FromJson<LevelConfig>(ReadFile(path));
}

LevelConfig LoadStrictly(const std::string& path) {
    try {
        return engine::FromJson<LevelConfig>(ReadFile(path), engine::ReadMode::Strict);
    } catch (const engine::JsonError& error) {
        // Adds the path, which the JSON error may not name; with several sets checked in one run,
        // the reader needs it. A failure to open the file already names it and passes through.
        engine::Fail(fmt::format("{}: {}", path, error.what()));
    }
}

// The folder has to exist, since opening a file for writing doesn't create one. Files are written
// one by one, so an error part way leaves the earlier ones replaced.
int Make(const std::string& folder) {
    for (const SetFile& file : kSetFiles) SaveSet(folder + "/" + file.name, MakeSet(file.kind));
    WriteFile(folder + "/" + kDrawDataFile, engine::ToJson(MakeDrawData()) + "\n");
    return 0;
}

/// What shipped levels keep to beyond what the game refuses: at most seven layers, so that every tile lies behind the
/// tray; 4 to 14 faces; room under drawn stack levels; and a first deal that the bot wins without help.
bool CheckSet(const SetFile& file, const LevelConfig& set, bool showsRates) {
    bool isFine = true;
    // Notes the problem and lets the loop go on, so that one run lists the problems of every
    // level.
    const auto complain = [&](int number, const std::string& problem) {
        fmt::print("{} level {}: {}\n", file.name, number, problem);
        isFine = false;
    };
    double worstRate = 1;
    int worstLevel = 0;
    for (int index = 0; index < set.TotalLevel(); ++index) {
        const Qelv::LevelData& level = set.levelConfigs[index].data;
        const int number = index + 1;
        if (level.ls.size() > 7) complain(number, "has more than seven layers");
        if (level.tt.size() < 4 || level.tt.size() > 14) complain(number, "has fewer than 4 or more than 14 faces");
        if (level.IsDrawn() && level.isHaveStack && level.IsHaveTilesOnLastRow()) {
            complain(number, "stacks, but has tiles where they stand");
        }
        // Deal takes the index from 0 while FirstSeed takes the level number from 1. Mixing them
        // up would test a deal with the seed of a neighbouring level.
        if (!Solve(Deal(level, index, set, FirstSeed(set, file.kind, number)), kProofBudget)) {
            complain(number, "the bot can't win its first deal");
        }
        // Drawn levels are tested with one fixed replay seed, so a single further search covers
        // it. For the others, replays are only sampled below, when rates are asked for.
        if (level.IsDrawn() && !Solve(Deal(level, index, set, Qelv::TripleTileLevelMaker::SEED), kProofBudget)) {
            complain(number, "the bot can't win its replay deal");
        }
        if (!showsRates || level.IsDrawn()) continue;
        int wins = 0;
        // A budget of 1 makes Solve play without looking back, and each win adds 1 to the sum.
        // With 873 wins in 1000 deals the level prints 87.3%.
        for (int seed = 0; seed < kReplaySeeds; ++seed) wins += Solve(Deal(level, index, set, seed), 1);
        const double rate = static_cast<double>(wins) / kReplaySeeds;
        fmt::print("{} level {}: {} tiles, {} faces, {} layers, replays won {:.1f}%\n", file.name, number,
                   level.TotalTiles(), level.tt.size(), level.ls.size(), rate * 100);
        // Strictly less, so the first of several equally bad levels is named. If every level wins
        // all its replays, worstLevel stays 0 and the summary below is left out.
        if (rate < worstRate) {
            worstRate = rate;
            worstLevel = number;
        }
    }
    if (showsRates && worstLevel > 0) {
        fmt::print("{}: replays won at first thought, worst {:.1f}% on level {}\n", file.name, worstRate * 100,
                   worstLevel);
    }
    return isFine;
}

int Check(const std::string& folder, bool showsRates) {
    bool isFine = true;
    // With &= CheckSet runs for every set even after one has failed; && with the old value first
    // would skip the rest.
    for (const SetFile& file : kSetFiles) isFine &= CheckSet(file, LoadStrictly(folder + "/" + file.name), showsRates);
    // The result is dropped on purpose: the strict read throws if the file doesn't fit, and that
    // is the whole check.
    engine::FromJson<Qelv::LevelDrawDataConfig>(ReadFile(folder + "/" + kDrawDataFile), engine::ReadMode::Strict);
    return isFine ? 0 : 1;
}

// The file is written only after the edit has returned, so an edit that throws leaves it
// untouched. SaveSet then validates the whole set, including the levels that the edit didn't
// change.
template <class Edit>
int EditSet(const std::string& path, Edit edit) {
    LevelConfig set = LoadForEdit(path);
    edit(set);
    SaveSet(path, set);
    return 0;
}

/// The 1-based level position of an argument.
int Position(const std::string& word) {
    try {
        std::size_t used = 0;
        const int position = std::stoi(word, &used);
        // stoi stops at the first character that isn't a digit, so "12x" gives 12 with used at 2
        // of 3 and is refused here. Words without a number, or with one too large for an int,
        // throw and reach the same message.
        if (used == word.size() && position >= 1) return position;
    } catch (const std::exception&) {
    }
    engine::Fail(fmt::format("\"{}\" is not a level position from 1", word));
}

/// place TILES [--drawn] [--faces N] [--into SET [--at N]] [--out LIST]
int Place(const std::vector<std::string>& arguments) {
    std::string tilesPath, setPath, listPath;
    bool isDrawn = false;
    int faces = 0;
    std::optional<int> at;
    for (std::size_t k = 1; k < arguments.size(); ++k) {
        const std::string& word = arguments[k];
        // Takes the next argument and moves k past it, so the loop doesn't read an option's value
        // as a word of its own. The variable word still refers to the option, which the message
        // needs.
        const auto value = [&]() -> const std::string& {
            if (k + 1 == arguments.size()) engine::Fail(word + " needs a value");
            return arguments[++k];
        };
        if (word == "--drawn") {
            isDrawn = true;
        } else if (word == "--faces") {
            // Position refuses 0, so a number of faces given here is at least 1, and 0 keeps its
            // meaning for MakeLevel: take the faces from the buttons.
            faces = Position(value());
        } else if (word == "--into") {
            setPath = value();
        } else if (word == "--at") {
            at = Position(value());
        } else if (word == "--out") {
            listPath = value();
        } else if (tilesPath.empty() && !word.starts_with("--")) {
            tilesPath = word;
        } else {
            engine::Fail("place doesn't take " + word);
        }
    }
    if (tilesPath.empty()) engine::Fail("place needs a tile list");
    if (at && setPath.empty()) engine::Fail("--at needs --into");

    Qelv::TripleTileLevelMaker& maker = CreateMaker(isDrawn, nullptr);
    maker.levelSampleText = ReadFile(tilesPath);
    for (const TileLine& tile : ReadTileList(maker.levelSampleText)) PlaceTile(maker, tile);
    if (!setPath.empty()) {
        maker.levelConfigToApply = std::make_shared<LevelConfig>(LoadForEdit(setPath));
        // Without a position the index is one past the last level, which ApplyLevel takes as
        // appending: a set of 100 levels gets level 101.
        maker.levelIndex = at ? *at - 1 : maker.levelConfigToApply->TotalLevel();
        // A level put in place of another keeps its name and the rest.
        if (maker.levelIndex < maker.levelConfigToApply->TotalLevel()) {
            // Has to be set before MakeLevel, which builds on this copy.
            maker.levelTextInput.levelInfo = maker.levelConfigToApply->levelConfigs[maker.levelIndex];
        }
    }
    const Qelv::LevelInfo level = MakeLevel(maker, faces);
    fmt::print("{}", Picture(maker));
    if (!setPath.empty()) {
        // Changes only the set in memory. A position too far beyond the end throws here, before
        // SaveSet touches the file.
        ApplyLevel(maker, level);
        SaveSet(setPath, *maker.levelConfigToApply);
        fmt::print("{}: level {} of {}\n", setPath, maker.levelIndex + 1, maker.levelConfigToApply->TotalLevel());
    }
    if (!listPath.empty()) {
        maker.filePath = listPath;
        WriteLevelFile(maker);
    }
    // With neither a set nor a list to write to, the level itself is printed, so that the work
    // isn't lost.
    if (setPath.empty() && listPath.empty()) fmt::print("{}\n", engine::ToJson(level));
    return 0;
}

/// The tiles of a level of a set, as a list that `place` reads back.
int Tiles(const std::string& setPath, const std::string& position) {
    // Shared with the maker below, so the set, and with it the reference to the level, stays alive
    // while the buttons are placed.
    const auto set = std::make_shared<LevelConfig>(LoadForEdit(setPath));
    const int index = Position(position) - 1;
    if (index >= set->TotalLevel()) engine::Fail(fmt::format("{} has {} levels", setPath, set->TotalLevel()));
    const Qelv::LevelInfo& level = set->levelConfigs[index];
    // No item config is given, so the buttons get empty sprites; the list needs only the face
    // numbers.
    Qelv::TripleTileLevelMaker& maker = CreateMaker(level.data.IsDrawn(), nullptr);
    maker.levelConfig = set;
    LoadLevel(maker, level);
    fmt::print("{}", WriteTileList(maker));
    return 0;
}

/// Fills the drawn set's sort table from the sheet that draw_data.json names, or from the one given.
int Sort(const std::vector<std::string>& arguments) {
    // Run lets through only three or four arguments, verb included, so the first two after the
    // verb can be read without a check.
    Qelv::SheetImport::Options options;
    options.dataDir = arguments[1];
    options.assetsDir = arguments[2];
    options.table = "level-sort";
    if (arguments.size() > 3) {
        options.source = arguments[3];
    } else {
        const std::string path = options.assetsDir + "/levels/tile_match/" + kDrawDataFile;
        // This read isn't strict, unlike the one in Check: only the sheet's address is needed from
        // the file.
        options.source = engine::FromJson<Qelv::LevelDrawDataConfig>(ReadFile(path)).googleDocLevelSortsUrl;
        if (options.source.empty()) engine::Fail(path + " names no sheet in googleDocLevelSortsUrl: give one");
    }
    // Undoes the quieter filter that main sets, so that messages from Info level up can show
    // during the import.
    engine::Log::SetFilter(engine::LogLevel::Info);
    return Qelv::SheetImport::Run(options, std::cerr);
}

// Picks the command by its verb and the exact number of arguments; a known verb with the wrong
// number falls through to the usage text. Commands return 0 when they succeed, and check and rates
// return 1 when a level has a problem.
int Run(const std::vector<std::string>& arguments) {
    const auto is = [&](std::string_view verb, std::size_t count) {
        // The size is compared first, so arguments[0] isn't read when there are no arguments.
        return arguments.size() == count && arguments[0] == verb;
    };
    if (is("make", 2)) return Make(arguments[1]);
    if (is("check", 2)) return Check(arguments[1], false);
    if (is("rates", 2)) return Check(arguments[1], true);
    if (is("import", 3)) {
        return EditSet(arguments[1], [&](LevelConfig& set) {
            // The list is read inside the edit, before anything is saved, so a missing list leaves
            // the set file as it was.
            set.textLevelData = ReadFile(arguments[2]);
            SetLevelData(set);
        });
    }
    if (is("clear", 2)) return EditSet(arguments[1], ClearData);
    if (is("lock-mode", 2)) return EditSet(arguments[1], AddLevelLockMode);
    if (is("v6", 2)) return EditSet(arguments[1], LevelV6Generate);
    if (is("convert", 3)) {
        return EditSet(arguments[1], [&](LevelConfig& set) { DataConverter(set, arguments[2]); });
    }
    // Matched by the verb alone, because its options make the number of arguments vary; Place
    // checks them itself.
    if (!arguments.empty() && arguments[0] == "place") return Place(arguments);
    if (is("tiles", 3)) return Tiles(arguments[1], arguments[2]);
    if (is("sort", 3) || is("sort", 4)) return Sort(arguments);
    fmt::print(stderr,
               "usage: tarnwick-tiles make FOLDER          writes the shipped sets\n"
               "       tarnwick-tiles check FOLDER         checks them, and has the bot win every first deal\n"
               "       tarnwick-tiles rates FOLDER         also how often replays are won\n"
               "       tarnwick-tiles import SET LIST      appends the levels of a level list\n"
               "       tarnwick-tiles clear SET            removes every level\n"
               "       tarnwick-tiles lock-mode SET        gives levels 5 to 65 ice\n"
               "       tarnwick-tiles v6 SET               folds each level's last face into the others, from 37 on\n"
               "       tarnwick-tiles convert SET TREE     appends the level of a document tree\n"
               "       tarnwick-tiles place TILES [--drawn] [--faces N] [--into SET [--at N]] [--out LIST]\n"
               "                                           makes a level from a tile list\n"
               "       tarnwick-tiles tiles SET N          writes level N of a set as a tile list\n"
               "       tarnwick-tiles sort DATA-DIR ASSETS [LINK-OR-CSV]\n"
               "                                           fills the drawn set's sort table from its sheet\n");
    // Differs from the 1 of a failed check or an error, so a script can tell a wrong call from a
    // bad set.
    return 2;
}

}  // namespace
}  // namespace tiles

int main(int argc, char** argv) {
    try {
        // Lives inside the try block, so it is torn down before the handler prints the error.
        engine::Runtime runtime;
        engine::Log::SetFilter(engine::LogLevel::Failure);
        // Skips the program's own name, so the verb is argument 0 in Run.
        return tiles::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "tarnwick-tiles: {}\n", error.what());
        return 1;
    }
}
