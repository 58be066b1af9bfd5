/*
 * Follows a tile level from a written tile list through a maker to a finished level and back.
 * ReadTileList turns the text into tiles, PlaceTile puts them on the maker one after another, and
 * MakeLevel turns the placed buttons into encoded layers and a count of tiles per face. Order
 * matters, since a tile without a given layer lands on what was placed before it. The later tests
 * carry a made level into a level set and a list file, and fill a set from a tree file.
 */
#include <fstream>

#include "authoring.h"
#include "engine_test.h"
#include "hand_placing.h"
#include "modes/tile_match/levels/item_config.h"
#include "modes/tile_match/levels/level_helper.h"
#include "platform/device/files.h"
#include "platform/scratch_folder.h"
#include "set_edits.h"

namespace tiles {
namespace {

using Qelv::LevelData;
using Qelv::LevelInfo;
using Qelv::Ref;
using Qelv::TripleTileEditorObject;
using Qelv::TripleTileLevelMaker;

class LevelMakerTest : public engine::EngineTest {
protected:
    /// A bare button at (x, y), the z giving its order, already on `layer`.
    TripleTileEditorObject& Button(float x, float y, float z, int layer = 0) {
        // The position goes both into the scene node and into the info, because these buttons skip
        // PlaceTile and nothing else fills the info in.
        auto& button = engine::Scene::Create("button").SetPosition({x, y, z}).Add<TripleTileEditorObject>();
        button.info.data = {x, y, z};
        button.info.layerIndex = layer;
        return button;
    }

    TripleTileLevelMaker& Maker(bool isDrawnMode = false) { return CreateMaker(isDrawnMode, nullptr); }

    // The whole list is read before the first tile goes on, so a malformed line places nothing. A
    // tile refused by PlaceTile ends the loop, with the earlier tiles still on the maker.
    void Place(TripleTileLevelMaker& maker, const std::string& list) {
        for (const TileLine& tile : ReadTileList(list)) PlaceTile(maker, tile);
    }
};

// Of the five other buttons only those on layers 0, 2 and 1 count: the one on 5 is too far away
// and the one on 6 has a smaller z. The highest is 2, so the placed button gets 3.
TEST_F(LevelMakerTest, ATileGoesOneLayerAboveTheHighestItOverlaps) {
    TripleTileEditorObject& low = Button(0, 0, 0, 0);
    Button(0.5f, 0.5f, 0, 2);
    Button(0.59f, -0.59f, 0, 1);
    Button(0.6f, 0, 0, 5);       // 0.6 apart isn't overlapping
    Button(-0.3f, 0.3f, -1, 6);  // in front of the one placed
    // Starts on -1, a layer that no result below equals, so the check that follows can't pass on a
    // value left over.
    TripleTileEditorObject& placed = Button(0, 0, -0.5f, -1);

    EXPECT_EQ(placed.CheckOverTile(nullptr, true), 3);
    EXPECT_EQ(placed.info.layerIndex, 3);

    // Only the given buttons count, and without getIndex the layer stays.
    const std::vector<Ref<TripleTileEditorObject>> some{Ref(&low), Ref(&placed)};
    // The list holds the placed button too, by now on layer 3. The answer is 1, one above the low
    // button on 0, so a button doesn't count itself.
    EXPECT_EQ(placed.CheckOverTile(&some, false), 1);
    EXPECT_EQ(placed.info.layerIndex, 3);
    EXPECT_EQ(placed.CheckOverTile(&some, true), 1);
    EXPECT_EQ(placed.info.layerIndex, 1);

    // With nothing overlapping, the answer is the bottom layer, whatever layer the button had
    // before.
    TripleTileEditorObject& alone = Button(5, 5, -2, 4);
    EXPECT_EQ(alone.CheckOverTile(nullptr, true), 0);
    EXPECT_EQ(alone.info.layerIndex, 0);
}

TEST_F(LevelMakerTest, TheButtonsFrameMarksItAndADrawnButtonShowsNoFace) {
    TripleTileLevelMaker& maker = Maker();
    maker.itemConfig = std::make_shared<Qelv::ItemConfig>();
    // A tile's face is an index into this list, so with one sprite only face 0 has a picture.
    maker.itemConfig->lstSprItems = {Qelv::Sprite("white")};
    TripleTileEditorObject& button = PlaceTile(maker, {{0, 0}, 0, {}});
    EXPECT_TRUE(button.imgView->node().ActiveSelf());
    EXPECT_EQ(button.imgView->sprite, Qelv::Sprite("white"));
    button.SetActive(false);
    EXPECT_EQ(button.imgBoundView->color, (Qelv::Color{0.5f, 0.5f, 0.5f, 1}));
    button.SetActive(true);
    button.button->onClick();
    EXPECT_EQ(button.imgBoundView->color, Qelv::Color::Black());
    // Called directly instead of through the click handler, it takes the frame from black to
    // white, so a second click undoes the first.
    button.OnClickEvent();
    EXPECT_EQ(button.imgBoundView->color, Qelv::Color::White());

    TripleTileLevelMaker& drawn = Maker(true);
    TripleTileEditorObject& blank = PlaceTile(drawn, {{0, 0}, {}, {}});
    EXPECT_FALSE(blank.imgView->node().ActiveSelf());
    blank.SetActive(false);
    EXPECT_EQ(blank.imgBoundView->color, Qelv::Color::White());
}

// The third number of a line is the face: 0, 0, 1, 1, 1, 0 over the six tiles gives two faces of
// three. No layers are given, so the tiles stack by overlap into layers of four, one and one.
TEST_F(LevelMakerTest, PlacedTilesMakeALevel) {
    TripleTileLevelMaker& maker = Maker();
    maker.levelIndex = 11;
    Place(maker, R"(# a square of four, one on it, and one more on that
        0 0 0
        1 0 0
        0 1 1
        1 1 1
        0.5 0.5 1   # straddles the four
        -0.0004 0.9996 0)");  // written with a rounding error
    EXPECT_EQ(maker.TotalLayer(), 3);
    EXPECT_EQ(maker.m_counter, 6);
    const LevelInfo level = MakeLevel(maker, 0);
    // The level's number counts from one and levelIndex from zero, so index 11 makes level 12.
    EXPECT_EQ(level.number, 12);
    EXPECT_EQ(level.data.v, "V6");
    EXPECT_EQ(level.data.tt, (std::vector<int>{3, 3}));
    ASSERT_EQ(level.data.ls.size(), 3u);
    const std::vector<int> wide = Qelv::LevelHelper::ConvertLayerData(level.data.ls[0]);
    // Cells run row by row, eight to a wide row, so the tiles at (0, 1) and (1, 1) are cells 8 and
    // 9.
    EXPECT_EQ(std::vector<int>(wide.begin(), wide.begin() + 10), (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0, 1, 1}));
    EXPECT_EQ(level.data.ls[1].TotalTiles(), 1);
    EXPECT_EQ(Qelv::LevelHelper::ConvertLayerData(level.data.ls[1])[0], 1);
    // The position -0.0004, 0.9996 is taken as (0, 1), which is cell 8 of a wide layer.
    EXPECT_EQ(Qelv::LevelHelper::ConvertLayerData(level.data.ls[2])[8], 1);
    EXPECT_EQ(maker.dataItem, level.data.tt);
    EXPECT_EQ(maker.LevelTextCurrent().levelInfo.data.ls.size(), 3u);
    EXPECT_THAT(Picture(maker), testing::HasSubstr("layer 1\n . . . . . . .\n"));
    // The picture puts the highest row first, so the face 1 tiles at y = 1 stand above the face 0
    // tiles at y = 0.
    EXPECT_THAT(Picture(maker), testing::EndsWith("b b . . . . . .\na a . . . . . .\n"));

    // A drawn level spreads its tiles over the faces asked for.
    TripleTileLevelMaker& drawn = Maker(true);
    // A dash and a missing third number both mean that the tile has no face.
    Place(drawn, "0 0\n1 0\n2 0\n3 0 -\n4 0\n5 0\n");
    EXPECT_THROW(MakeLevel(drawn, 0), std::exception) << "tiles without faces";
    // Six tiles over two faces come to three of each.
    const LevelInfo drawnLevel = MakeLevel(drawn, 2);
    EXPECT_TRUE(drawnLevel.data.IsDrawn());
    EXPECT_EQ(drawnLevel.data.tt, (std::vector<int>{3, 3}));
    EXPECT_THAT(Picture(drawn), testing::EndsWith("# # # # # # . .\n"));
    EXPECT_THAT(WriteTileList(drawn), testing::HasSubstr("\n3 0 - 0\n"));
}

TEST_F(LevelMakerTest, TilesThatCantStandWhereTheyArePutAreRefused) {
    struct Case {
        const char* list;
        const char* why;
    };
    const Case placing[] = {
        {"0.5 0.5", "a half cell on the first layer"},
        {"0 0\n0 0", "a wide tile on a wide one"},
        {"0 0\n1 0\n0 1\n1 1\n0.5 0.5\n0.5 0.5", "a narrow tile on a narrow one"},
        {"8 0", "past the grid"},
        {"-1 0", "before it"},
        {"0.5 0.5 0 1\n7.5 0.5 0 1", "past a narrow layer"},
    };
    for (const Case& test : placing) {
        TripleTileLevelMaker& maker = Maker();
        EXPECT_THROW(Place(maker, test.list), std::exception) << test.why;
        // A refused tile must leave no button behind: the panel has to hold exactly as many as the
        // maker has listed.
        EXPECT_EQ(maker.panelTiles->FindAllBelow<TripleTileEditorObject>().size(), maker.m_tiles.size()) << test.why;
    }
    for (const char* line : {"1", "x 0", "0 0 a", "0 0 -1", "0 0 0 0 0", "0 0 100", "0 nan"}) {
        EXPECT_THROW(ReadTileList(line), std::exception) << line;
    }

    // Makes a level under tight limits: six tiles at most, and one at most on layer 1. Layers
    // count from zero here, or the three tiles on the bottom layer in the accepted case would be
    // over the limit.
    const auto make = [&](const char* list, int faces) {
        TripleTileLevelMaker& maker = Maker();
        maker.levelLayerConfigs = {{.layerNumber = 1, .min = 0, .max = 1}};
        maker.levelTextInput.maxTile = 6;
        Place(maker, list);
        return MakeLevel(maker, faces);
    };
    EXPECT_NO_THROW(make("0 0 0\n1 0 0\n2 0 0", 0));
    // Apart from its fault a case should pass. The one over the layer limit has six tiles in two
    // whole triples, so only the two tiles on layer 1, at (0.5, 0.5) and (1.5, 0.5), can be
    // refused.
    const Case making[] = {
        {"", "no tiles"},
        {"0 0 0\n1 0 0\n2 0 1", "a face that isn't whole triples"},
        {"0 0 0\n1 0 0\n2 0 0\n3 0 0\n4 0 0\n5 0 0\n6 0 0\n7 0 0\n0 1 0", "more tiles than the source allows"},
        {"0 0 0\n1 0 0\n0 1 0\n1 1 1\n0.5 0.5 1\n1.5 0.5 1 1", "a layer over its limit"},
        {"0 0 0\n0.5 0.5 0 3\n", "a layer with nothing under it"},
    };
    for (const Case& test : making) EXPECT_THROW(make(test.list, 0), std::exception) << test.why;
    EXPECT_THROW(make("0 0\n1 0", 1), std::exception) << "tiles that aren't whole triples";
}

TEST_F(LevelMakerTest, ALevelComesBackAsItWasThroughItsTileList) {
    LevelInfo level{.data = TutorialLevel(), .type = "V6", .number = 4};
    std::vector<int> narrow(63, 0), top(80, 0);
    // In rows of seven these are columns 1 to 3 of rows 1 and 2.
    for (int cell : {8, 9, 10, 15, 16, 17}) narrow[cell] = 1;
    top[40] = top[45] = top[79] = 1;  // the last stands on nothing, which only a given layer allows
    level.data.ls.push_back(Encode(narrow, 9, 7));
    level.data.ls.push_back(Encode(top, 10, 8));
    // The counts add up to 21 tiles, nine of them on the two layers added above.
    level.data.tt = {6, 6, 6, 3};
    level.data.name = "Hills";

    TripleTileLevelMaker& loaded = Maker();
    LoadLevel(loaded, level);
    EXPECT_EQ(loaded.m_tempLayerCount, 3);
    const std::string list = WriteTileList(loaded);

    TripleTileLevelMaker& maker = Maker();
    // A tile list holds only tiles, so the name and the other details have to come from the input
    // level, and the number 4 from index 3.
    maker.levelTextInput.levelInfo = level;
    maker.levelIndex = 3;
    Place(maker, list);
    const LevelInfo made = MakeLevel(maker, 0);
    EXPECT_EQ(made.data.name, "Hills");
    EXPECT_EQ(made.data.tt, level.data.tt);
    ASSERT_EQ(made.data.ls.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Qelv::LevelHelper::ConvertLayerData(made.data.ls[k]),
                  Qelv::LevelHelper::ConvertLayerData(level.data.ls[k]))
            << k;
    }
    EXPECT_EQ(engine::ToJson(made), engine::ToJson(level));
}

TEST_F(LevelMakerTest, AMadeLevelGoesIntoTheSetAndTheListFile) {
    TripleTileLevelMaker& maker = Maker();
    Place(maker, "0 0 0\n1 0 0\n2 0 0");
    const LevelInfo level = MakeLevel(maker, 0);
    maker.levelConfigToApply = std::make_shared<Qelv::LevelConfig>();
    maker.levelConfigToApply->levelConfigs.resize(2);
    // Index 1 replaces an existing entry. Index 2 equals the size, so it appends and the set grows
    // to three.
    for (const int index : {1, 2}) {
        maker.levelIndex = index;
        ApplyLevel(maker, level);
    }
    ASSERT_EQ(maker.levelConfigToApply->TotalLevel(), 3);
    EXPECT_EQ(maker.levelConfigToApply->levelConfigs[1].data.tt, level.data.tt);
    EXPECT_TRUE(maker.levelConfigToApply->levelConfigs[0].data.tt.empty());
    // Index 4 would leave a gap after three entries, so it is refused and the set keeps its size.
    maker.levelIndex = 4;
    EXPECT_THROW(ApplyLevel(maker, level), std::exception);
    EXPECT_EQ(maker.levelConfigToApply->TotalLevel(), 3);

    // The list file is what the import reads.
    const platform::ScratchFolder folder;
    maker.filePath = folder.File("made.json");
    WriteLevelFile(maker);
    EXPECT_EQ(maker.m_fileOutputName, maker.filePath);
    EXPECT_EQ(maker.LevelTextCurrent().dataTxtFile, maker.filePath);
    Qelv::LevelConfig set;
    set.textLevelData = platform::ReadFile(maker.filePath).value();
    SetLevelData(set);
    ASSERT_EQ(set.TotalLevel(), 1);
    EXPECT_EQ(engine::ToJson(set.levelConfigs[0]), engine::ToJson(level));
}

TEST_F(LevelMakerTest, TheConverterReadsATreeFromAFile) {
    const platform::ScratchFolder folder;
    const std::string path = folder.File("tree.json");
    // A level of one wide layer with three tiles in its last cells, and one layer node without children.
    std::ofstream(path) << R"({"children": [
        {"children": [
            {"val": "V6"},
            {"children": [{"children": [
                {"children": [{"children": [{"children": [{"val": "2"}, {"val": "77"}, {"val": ""}, {"val": "3"}]}]},
                              {"val": "10"}, {"val": "8"}, {"val": "77e3t"}]},
                {"name": "empty"}]}]},
            {"children": [{"children": [{"val": "1"}, {"val": "3"}]}]}]},
        {"val": "Normal"},
        {"val": "40"}]})";
    // The tree has no keys to go by, so values are found by their place among the children. The
    // layer node without children is dropped, which is why one layer is expected.
    Qelv::LevelConfig set;
    DataConverter(set, path);
    ASSERT_EQ(set.TotalLevel(), 1);
    const LevelInfo& level = set.levelConfigs[0];
    EXPECT_EQ(level.number, 40);
    EXPECT_EQ(level.type, "Normal");
    ASSERT_EQ(level.data.ls.size(), 1u);
    // The empty value is skipped. The runs 77 and 3 add up to 80, the cells of a layer of 10 by 8,
    // which Validate accepts.
    EXPECT_EQ(level.data.ls[0].c, (std::vector<int>{77, 3}));
    EXPECT_EQ(level.data.ls[0].c2, "77e3t");
    EXPECT_EQ(level.data.ls[0].w, 8);
    EXPECT_EQ(level.data.tt, (std::vector<int>{3}));
    EXPECT_NO_THROW(level.data.Validate());

    EXPECT_THROW(DataConverter(set, folder.File("missing.json")), std::exception);
    // The temporary stream closes at the end of the statement, so the shortened tree is on disk
    // before the converter opens it.
    std::ofstream(path) << R"({"children": [{"children": [{"val": "V6"}]}]})";
    EXPECT_THROW(DataConverter(set, path), std::exception);
    // Neither failed conversion may touch the set, which still holds the level from the first one.
    EXPECT_EQ(set.TotalLevel(), 1);
}

}  // namespace
}  // namespace tiles
