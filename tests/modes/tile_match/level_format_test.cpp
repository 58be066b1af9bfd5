/*
 * Follows tile match levels from their text to the sets the game plays: decoding a layer,
 * answering questions about its cells, refusing malformed JSON, and checking the shipped sets. A
 * layer is a flat list of cells, by turns 80 in rows of 8 and 63 in rows of 7, and `tt` holds the
 * number of tiles for each face. LevelConfig() picks a set by the flags in Game, so the set tests
 * depend on the order in which they change those flags.
 */
#include "core/config/game_config.h"
#include "core/core.h"
#include "engine_test.h"
#include "modes/tile_match/levels/item_config.h"
#include "modes/tile_match/levels/level_helper.h"

namespace Qelv {
namespace {

std::vector<int> Cells(std::string_view text) {
    std::vector<int> cells;
    for (char cell : text) cells.push_back(cell - '0');
    return cells;
}

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int k = 0; k < times; ++k) text += (k ? "," : "") + piece;
    return text;
}

/// A set of `levels` copies of one level, as JSON.
std::string SetJson(const std::string& level, int levels = 6) {
    // Six levels are the fewest a strict read accepts. The doubled braces come out of fmt as
    // single ones.
    return fmt::format(R"({{"levelConfigs": [{}]}})", Repeat(fmt::format(R"({{"data": {}}})", level), levels));
}

// A run in c2 is a count with e for empty or t for tiles, so 3e2t5e reads 000, 11, 00000, and a
// count with no letter means empty cells. The numbers in c alternate, empty first: {1, 2} is 0,
// 11. When both are given, c wins.
TEST(LevelFormatTest, LayersDecodeFromEitherSpelling) {
    const struct {
        std::vector<int> c;
        std::string c2;
        std::vector<int> cells;
    } cases[] = {
        {{}, "3e2t5e", Cells("0001100000")},  {{}, "2t3e", Cells("11000")},         {{}, "5e3tt", Cells("00000111")},
        {{}, "80t", std::vector<int>(80, 1)}, {{}, "80e", std::vector<int>(80, 0)}, {{}, "80", std::vector<int>(80, 0)},
        {{1, 2}, "80t", Cells("011")},
    };
    for (const auto& [c, c2, cells] : cases) {
        EXPECT_EQ(LevelHelper::ConvertLayerData({.c = c, .c2 = c2}), cells) << c2;
    }
    // A letter without a count adds nothing at the end, as in 5e3tt above, but is refused in the
    // middle.
    for (const std::string bad : {"5et3t", "3e-2t", "3ex"}) {
        EXPECT_THROW(LevelHelper::ConvertLayerData({.c2 = bad}), std::exception) << bad;
    }
}

TEST(LevelFormatTest, LevelsAnswerFromTheirCells) {
    // Faces are numbered from 0 and stay in order here: three 0s, then six 1s.
    EXPECT_EQ(LevelHelper::GetAllItemsId(LevelData{.tt = {3, 6}}), Cells("000111111"));
    EXPECT_TRUE(LevelHelper::GetAllItemsId(LevelData{}).empty());

    // A wide bottom layer with its lowest tile in row 2, and a narrow one whose only tile opens its second row.
    const LevelData level{.ls = {{.c2 = "18e1t61e"}, {.c2 = "7e1t55e"}}};
    EXPECT_TRUE(level.IsHaveTilesOnLastRow());
    // Cell 18 in rows of 8 lies in row 2, and cell 7 in rows of 7 in row 1. The lowest tile of the
    // whole level counts, so the narrow layer sets the answer.
    EXPECT_EQ(level.NumberEmtpyRowFromBottom(), 1);
    EXPECT_EQ(LevelData{.ls = {{.c2 = "18e1t61e"}}}.NumberEmtpyRowFromBottom(), 2);
    EXPECT_FALSE(LevelData{.ls = {{.c2 = "18e1t61e"}}}.IsHaveTilesOnLastRow());
    // With no tile at all the answer is 0, not the ten rows of the layer.
    EXPECT_EQ(LevelData{.ls = {{.c2 = "80e"}}}.NumberEmtpyRowFromBottom(), 0);
}

TEST(LevelFormatTest, MalformedSetsAreRefusedWhenRead) {
    const std::string good = R"({"ls": [{"c2": "77e3t"}], "tt": [3]})";
    EXPECT_NO_THROW(FromJson<LevelConfig>(SetJson(good), ReadMode::Strict));
    // The numbers agree except in the rule under test. 76e4t fills 80 cells and has as many tiles
    // as faces, but 4 is no multiple of three. In the set with four layers, 3 + 63 tiles match the
    // 66 faces, and only the narrow layer at index 3 is a cell short.
    const struct {
        std::string json, problem;
    } cases[] = {
        {SetJson(good, 5), "at least 6 levels"},
        {SetJson(R"({"ls": [{"c2": "76e3t"}], "tt": [3]})"), "has 79 cells, not 80"},
        {SetJson(R"({"ls": [{"c2": "77e3t"}, {"c2": "63t"}, {"c2": "80e"}, {"c2": "62e"}], "tt": [66]})"),
         "ls[3]: has 62 cells, not 63"},
        {SetJson(R"({"ls": [{"c2": "77et3t"}], "tt": [3]})"), "is not a run length"},
        {SetJson(R"({"ls": [{"c2": "76e4t"}], "tt": [4]})"), "whole triples"},
        {SetJson(R"({"ls": [{"c2": "77e3t"}], "tt": [3, 3]})"), "deals 6 faces over 3 tiles"},
        {SetJson(R"({"ls": [], "tt": []})"), "must hold a layer"},
    };
    for (const auto& [json, problem] : cases) {
        try {
            // An exception other than JsonError passes the catch below and fails the test.
            FromJson<LevelConfig>(json, ReadMode::Strict);
            ADD_FAILURE() << "read " << json;
        } catch (const JsonError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(problem));
        }
    }
}

/// The shipped configuration, for the sets it holds.
class LevelSetsTest : public EngineTest, public Shared {
protected:
    void SetUp() override { Pool::Set(std::make_shared<Qelv::Game>()); }

    // Loaded while the fixture is constructed, so before SetUp pools a Game.
    std::shared_ptr<GameConfig> config = GameConfig::Load();
};

TEST_F(LevelSetsTest, TheDrawnSetStartsWithTheLevelsOfTheOneItStandsIn) {
    // The checks on indices 4 and 5 rely on this number: index 4 is the last level taken from the
    // replaced set, index 5 the first drawn one.
    ASSERT_EQ(config->levelDrawDataConfig->levelStartApply, 5);
    const LevelConfig& v6 = *config->levelConfigV6;
    EXPECT_EQ(&config->LevelConfig(), &v6);
    for (const auto& set : {config->levelConfigV6, config->levelConfigV7, config->levelConfigDraw}) {
        EXPECT_EQ(set->TotalLevel(), 100);
    }

    Game().isHaveLevelDraw = true;
    const LevelConfig& draw = config->LevelConfig();
    EXPECT_EQ(&draw, config->levelConfigDraw.get());
    EXPECT_EQ(ToJson(draw.levelConfigs[4]), ToJson(v6.levelConfigs[4]));
    EXPECT_TRUE(draw.levelConfigs[5].data.IsDrawn());
    // The drawn set already opens with V6 levels here. Its next use must replace them with those
    // of V7.
    Game().isLevelDifficultyV7 = true;
    EXPECT_EQ(ToJson(config->LevelConfig().levelConfigs[0]), ToJson(config->levelConfigV7->levelConfigs[0]));

    // No more than both sets hold.
    config->levelDrawDataConfig->levelStartApply = 1000;
    EXPECT_EQ(config->LevelConfig().TotalLevel(), 100);
}

TEST_F(LevelSetsTest, EverySetStartsWithTheTutorialLevel) {
    for (const auto& set : {config->levelConfigV6, config->levelConfigV7, config->levelConfigDraw}) {
        const LevelData& first = set->levelConfigs[0].data;
        EXPECT_EQ(first.ls.size(), 1u);
        EXPECT_EQ(first.tt, (std::vector<int>{3, 3, 3, 3}));
        // Twelve tiles in three rows of four. The decoded cells are compared, so a set may spell
        // the layer through c or c2.
        EXPECT_EQ(LevelHelper::ConvertLayerData(first.ls[0]),
                  LevelHelper::ConvertLayerData({.c2 = "26e4t4e4t4e4t34e"}));
        EXPECT_THAT(set->levelSeeds, testing::Contains(testing::AllOf(testing::Field(&LevelSeed::level, 1),
                                                                      testing::Field(&LevelSeed::seed, 2))));
        EXPECT_THAT(set->levelV4, testing::Not(testing::Contains(1)));
        EXPECT_THAT(set->levelHaveLockMode, testing::Not(testing::Contains(1)));
        // Empty lists would pass both checks for a missing level 1 without proving anything.
        EXPECT_FALSE(set->levelV4.empty() || set->levelHaveLockMode.empty());
    }
    // Faces past the last picture come round again.
    const ItemConfig& faces = *config->itemConfig;
    ASSERT_EQ(faces.lstSprItems.size(), 24u);
    // 25 mod 24 is 1.
    EXPECT_EQ(faces.GetID(25), 1);
    EXPECT_EQ(faces.GetSpriteById(25), faces.GetSpriteById(1));
    EXPECT_NE(faces.GetSpriteById(1), faces.GetSpriteById(2));
}

}  // namespace
}  // namespace Qelv
