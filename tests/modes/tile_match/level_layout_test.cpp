/*
 * Checks the steps that turn level data into a SpawnPlan, first one by one and then joined by
 * PlanSpawn. DealIds mixes the faces by a seed, LayOut pairs them with the cells in order and
 * gives them positions, and CoverGraph tells from the positions which tiles hide which. Side
 * stacks and ice go by tile counts and covers, the lift and the camera offset by the shape of the
 * screen. A change in an early step can therefore show in the last two tests as well.
 */
#include "engine_test.h"
#include "modes/tile_match/levels/spawn_plan.h"

namespace Qelv::TileMatch {
namespace {

class LevelLayoutTest : public EngineTest {};

/// One wide layer whose cells are given row by row from the bottom; rows left out are empty.
LayerData Wide(const std::vector<std::string>& rows) {
    std::string cells;
    for (std::string row : rows) {
        row.resize(8, '0');
        cells += row;
    }
    cells.resize(80, '0');
    LayerData layer;
    // Runs in c alternate and start with empty cells, so a layer that opens with a tile gets a
    // first run of 0: a single row "11" becomes {0, 2, 78}.
    int current = 0, run = 0;
    for (char cell : cells) {
        if (cell - '0' == current) {
            ++run;
            continue;
        }
        layer.c.push_back(run);
        current = cell - '0';
        run = 1;
    }
    // The loop stores a run only when the cell value changes, so the last one is still open here.
    layer.c.push_back(run);
    return layer;
}

// Past the 100 levels, version 0 repeats from index 5, a round of 95: 101 gives 5, and so does
// 196. Version 1 repeats from index 2, a round of 98, so 101 and 199 both give 2.
TEST_F(LevelLayoutTest, LevelsPastTheSetComeRoundAgain) {
    const struct {
        int level, version, index;
    } cases[] = {{1, 0, 0}, {100, 0, 99}, {101, 1, 2}, {101, 0, 5}, {196, 0, 5}, {197, 0, 6}, {199, 1, 2}};
    for (const auto& [level, version, index] : cases) EXPECT_EQ(GetLevelIndex(level, 100, version), index) << level;
}

TEST_F(LevelLayoutTest, FirstPlaysAreDealtWithTheLevelsSeed) {
    const std::vector<LevelSeed> seeds = {{9, 123}};
    // A seed listed for the level comes first, as 123 does for level 9. Otherwise it is the level
    // plus one, except that level 7 with the flag set keeps its own number.
    EXPECT_EQ(FirstPlaySeed(4, true, seeds), 5);
    EXPECT_EQ(FirstPlaySeed(4, false, seeds), 5);
    EXPECT_EQ(FirstPlaySeed(7, false, seeds), 8);
    EXPECT_EQ(FirstPlaySeed(7, true, seeds), 7);
    EXPECT_EQ(FirstPlaySeed(9, true, seeds), 123);

    // The first level, which both tutorials point through.
    const LevelData tutorial{.ls = {Wide({"", "", "", "00111100", "00111100", "00111100"})}, .tt = {3, 3, 3, 3}};
    const std::vector<int> dealt = DealIds(tutorial, 2);
    EXPECT_EQ(dealt, (std::vector<int>{1, 3, 1, 2, 2, 3, 0, 0, 2, 0, 1, 3}));
    // A second call gives the same deal, so DealIds does not go on from where the first left the
    // generator.
    EXPECT_EQ(DealIds(tutorial, 2), dealt);
    const std::vector<PlacedTile> tiles = LayOut(tutorial, dealt);
    ASSERT_EQ(tiles.size(), 12u);
    // Tiles follow the cells row by row from the bottom. Tile 6 is the third one in the second row
    // of four, at row 4 and column 4 from 0, and LayOut counts both from 1.
    EXPECT_EQ((std::array{tiles[6].row, tiles[6].col, tiles[6].id}), (std::array{5, 5, 0}));
}

TEST_F(LevelLayoutTest, TilesStraddleTheLayerBelowAndHideItsCentres) {
    // Two tiles side by side, and one of the narrow layer above between them.
    const LevelData level{.ls = {Wide({"", "", "", "", "00011000"}), {.c2 = "31e1t31e"}}, .tt = {3}};
    const std::vector<PlacedTile> tiles = LayOut(level, {0, 0, 0});
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[2].layer, 2);
    // The wide tiles are in columns 3 and 4 of row 4. Cell 31 of the narrow layer is column 3 of
    // its row 4, and narrow layers are set half a tile to the right. A smaller z is nearer the
    // front.
    EXPECT_NEAR(tiles[2].position.x - tiles[0].position.x, 0.5f, 1e-5f);
    EXPECT_LT(tiles[2].position.z, tiles[0].position.z);
    const auto hides = CoverGraph({tiles[0].position, tiles[1].position, tiles[2].position});
    // An entry lists the tiles that the tile of that index hides, not those that hide it.
    EXPECT_THAT(hides[2], testing::ElementsAre(0, 1));
    EXPECT_TRUE(hides[0].empty() && hides[1].empty()) << "neighbours in a layer leave each other alone";

    // A tile that reaches only past the centre square hides nothing.
    const Vec3 back{0, 0, 10};
    // Being half a tile off still covers, as above, and so does 0.6 on both axes, but 0.75 on one
    // axis is too far. The last case overlaps fully and fails because it lies behind.
    EXPECT_TRUE(Covers({0.6f, 0.6f, 0}, back));
    EXPECT_FALSE(Covers({0.75f, 0, 0}, back));
    EXPECT_FALSE(Covers({0, 0, 11}, back));
}

TEST_F(LevelLayoutTest, TheBoardIsCentredOnItsFirstRowFromTheMiddleUp) {
    LevelConfig set;
    const struct {
        std::string lowRow, middleRow;
        float x;
    } cases[] = {{"11111111", "01111000", 1}, {"00000000", "11111111", 0}, {"11000000", "00000000", 0}};
    // Columns 1 to 4 have their middle at 2.5 and the board at 3.5, hence a shift of 1. The tiles
    // in columns 0 and 1 of the last case would ask for 3, but they lie below the middle row and
    // are not looked at.
    for (const auto& [lowRow, middleRow, x] : cases) {
        const LevelData level{.ls = {Wide({lowRow, "", "", "", middleRow})}};
        EXPECT_FLOAT_EQ(BoardPosition(level, 0, set).x, x) << middleRow;
    }
    // The list holds level numbers from 1 while BoardPosition takes an index from 0, so 33 and 2
    // are the listed levels. Neither gets the shift of 1 this board would otherwise have.
    set.listLevelIgnoreResetBoardPosition = {34, 3};
    const LevelData level{.ls = {Wide({"", "", "", "", "01111000"})}};
    EXPECT_FLOAT_EQ(BoardPosition(level, 33, set).x, 0.5f);
    EXPECT_FLOAT_EQ(BoardPosition(level, 2, set).x, 0);
}

TEST_F(LevelLayoutTest, BoardsStandHigherForWhatGoesUnderThem) {
    const LiftInput helpers{
        .ratio = 2.2f, .levelIndex = 9, .isHaveTileReturn = true, .isUnlockedTileReturn = true, .haveLevelStack = true};
    // A larger ratio is a narrower screen. At level 10 the helpers lift the board by 0.5 on the
    // wide screen, and on the narrow one only when the level has stacks too.
    const struct {
        LiftInput input;
        float lift;
    } cases[] = {
        {{.ratio = 1.8f, .level = 4}, 1.25f},
        {{.ratio = 2.2f, .level = 4}, 0},
        {{.ratio = 1.8f, .level = 45, .isDrawn = true, .emptyRowsFromBottom = 3}, 0},
        {helpers, 0},
        {{.ratio = 1.8f,
          .level = 10,
          .levelIndex = 9,
          .isHaveTileReturn = true,
          .isUnlockedTileReturn = true,
          .haveLevelStack = true},
         0.5f},
        {{.ratio = 2.2f,
          .level = 10,
          .levelIndex = 9,
          .isHaveTileReturn = true,
          .isUnlockedTileReturn = true,
          .haveLevelStack = true,
          .isStackLevel = true},
         0.5f},
        {{.ratio = 2.2f, .level = 1, .isDrawn = true, .emptyRowsFromBottom = 2}, 0},
    };
    for (const auto& [input, lift] : cases) EXPECT_FLOAT_EQ(TileLift(input), lift) << input.level;
    // The camera moves only if both conditions hold: a ratio of 2 passes and 2.1 does not, a
    // height of 4 passes and 3.9 does not.
    EXPECT_FLOAT_EQ(CameraOffset(2, 4), 1.5f);
    EXPECT_FLOAT_EQ(CameraOffset(2.1f, 4), 0);
    EXPECT_FLOAT_EQ(CameraOffset(2, 3.9f), 0);
}

TEST_F(LevelLayoutTest, SideStacksGrowWithTheBoard) {
    const LevelData level{.tt = {9, 3, 6, 12}};
    // Tiles are spread evenly and the first stacks take the remainder: 18 over four stacks is 5,
    // 5, 4, 4. More tiles on the board need not mean more on the stacks, as 12 gives 9 and 30
    // gives 6.
    const struct {
        int tiles, stackTiles;
        std::vector<std::size_t> sizes;
    } cases[] = {{9, 6, {3, 3}},      {12, 9, {3, 3, 3}},      {30, 6, {3, 3}}, {96, 18, {5, 5, 4, 4}},
                 {97, 15, {5, 5, 5}}, {150, 24, {6, 6, 6, 6}}, {3, 3, {3, 3}},  {0, 0, {}}};
    for (const auto& [tiles, stackTiles, sizes] : cases) {
        EXPECT_EQ(CalculateStackTileCountByTileCount(tiles), stackTiles) << tiles;
        std::vector<std::size_t> dealt;
        for (const auto& stack : StackIds(level, tiles)) dealt.push_back(stack.size());
        EXPECT_EQ(dealt, sizes) << tiles;
    }
    // The faces with the fewest tiles go on the stacks.
    std::vector<int> faces;
    for (const auto& stack : StackIds(level, 9)) faces.insert(faces.end(), stack.begin(), stack.end());
    // Sorted because only the choice of faces matters here. Faces 1 and 2 have the fewest tiles, 3
    // and 6, and give three each.
    std::ranges::sort(faces);
    EXPECT_EQ(faces, (std::vector<int>{1, 1, 1, 2, 2, 2}));
}

TEST_F(LevelLayoutTest, IceGoesFirstToOpenTilesThenUnderTheLowerLayers) {
    EXPECT_EQ(CalculateLockTileCount(14), 0);
    EXPECT_EQ(CalculateLockTileCount(30), 2);
    // 60 tiles of 8 faces over three layers: the top one open, the rest covered.
    const auto board = [](int open) {
        std::vector<IceCandidate> tiles;
        // Layers 0, 1 and 2 get 24, 24 and 12 tiles, and the last `open` tiles are uncovered. With
        // 12 open that is the whole top layer, with 4 just a part of it.
        for (int k = 0; k < 60; ++k) tiles.push_back({k % 8, k < 24 ? 0 : k < 48 ? 1 : 2, k < 60 - open});
        return tiles;
    };
    const auto layersOf = [](const std::vector<IceCandidate>& tiles, const std::vector<int>& iced) {
        std::vector<int> layers;
        // Open tiles are marked -1 whatever their layer, which keeps them apart from covered tiles
        // in layer 0.
        for (int tile : iced) layers.push_back(tiles[tile].isCovered ? tiles[tile].layerIndex : -1);
        return layers;
    };
    const auto twelveOpen = board(12);
    // Three of the four pieces of ice go to open tiles and the last to a covered one in the lowest
    // layer.
    EXPECT_THAT(layersOf(twelveOpen, ChooseIceTiles(twelveOpen, 8, 3)), testing::ElementsAre(-1, -1, -1, 0));
    const auto fourOpen = board(4);
    // With just four tiles open, none of them is iced. The ice is shared between the two lower
    // layers, and the top one gets none.
    EXPECT_THAT(layersOf(fourOpen, ChooseIceTiles(fourOpen, 8, 3)), testing::ElementsAre(0, 0, 1, 1));

    // With more faces than quotas, a covered tile's face may lie past the quota list.
    std::vector<IceCandidate> manyFaces = board(0);
    // Giving the 60 tiles one high face must not cost any ice: four tiles are still chosen.
    for (auto& tile : manyFaces) tile.id = 7;
    EXPECT_EQ(ChooseIceTiles(manyFaces, 8, 3).size(), 4u);

    // One layer: only open tiles, at most three.
    std::vector<IceCandidate> flat(90, {0, 0, false});
    // Ninety open tiles would leave room for more, so the limit of three is what is being tested.
    EXPECT_EQ(ChooseIceTiles(flat, 4, 1).size(), 3u);
}

TEST_F(LevelLayoutTest, ASpawnIsPlannedWholeBeforePlay) {
    // Three layers, each hiding the one below: only the eight tiles on top are open.
    LevelConfig set;
    const LevelData level{.ls = {{.c2 = "15t65e"}, {.c2 = "7t56e"}, {.c2 = "8t72e"}}, .tt = {6, 6, 6, 6, 6}};
    for (int k = 0; k < 6; ++k) set.levelConfigs.push_back({.data = level});
    set.levelV4 = {3};
    set.levelHaveLockMode = {3};

    // The level is in both lists, but without the flags in the options it gets neither stacks nor
    // ice. Its 15 + 7 + 8 tiles make the 30.
    const SpawnPlan plain = PlanSpawn(set, 3, {.replaySeed = 7});
    EXPECT_EQ(plain.TotalTile(), 30);
    EXPECT_TRUE(plain.iced.empty());

    const SpawnOptions flags{.replaySeed = 7, .haveLevelStack = true, .haveLockMode = true};
    const SpawnPlan plan = PlanSpawn(set, 3, flags);
    // Thirty tiles bring two side stacks of three. They come after the board tiles, so index 30
    // starts stack 0 and the last tile is in stack 1.
    EXPECT_EQ(plan.TotalTile(), 36) << "side stacks count";
    EXPECT_EQ(plan.tiles[30].stack, 0);
    EXPECT_EQ(plan.tiles.back().stack, 1);
    // Ice goes to open tiles, told from where the tiles rest.
    ASSERT_EQ(plan.iced.size(), 2u);
    // Layers count from 1 here, so 3 is the top layer, the only one with open tiles.
    for (int tile : plan.iced) EXPECT_EQ(plan.tiles[tile].layer, 3) << tile;
    EXPECT_EQ(ToJson(PlanSpawn(set, 3, flags).iced), ToJson(plan.iced));
    // Stacks and ice must not disturb the draws for the board, or a replay by seed would differ
    // once a flag is switched on.
    for (int k = 0; k < 30; ++k) EXPECT_EQ(plan.tiles[k].id, plain.tiles[k].id) << "stacks and ice change no deal";

    // Level 3 sits at index 2.
    set.levelConfigs[2].data.v = "Draw";
    EXPECT_EQ(PlanSpawn(set, 3, {.replaySeed = 7}).seed, 0) << "a drawn level comes back dealt with 0";
    // The level is still a drawn one, yet a first play uses its own seed, 3 + 1, and not 0.
    EXPECT_EQ(PlanSpawn(set, 3, {.playerLevel = 3, .isFirstPlay = true, .isSetV6 = true}).seed, 4);
}

TEST_F(LevelLayoutTest, TheBoardIsRaisedAndTheCameraWidenedByTheScreensShape) {
    // One board that keeps to its two bottom rows and one that reaches the top row.
    LevelConfig set;
    // Fifteen tiles from cell 0 fill rows 0 and 1, and from cell 65 they reach row 9, the topmost.
    for (const char* cells : {"15t65e", "65e15t"}) {
        set.levelConfigs.push_back({.data = {.ls = {{.c2 = cells}}, .tt = {6, 6, 3}}});
    }
    // The board comes from `level`, but the lift goes by currentLevel, so both boards are raised
    // as level 4 would be.
    const auto plan = [&](int level, float ratio) {
        return PlanSpawn(set, level, {.replaySeed = 7, .screenRatio = ratio, .currentLevel = 4});
    };
    const SpawnPlan narrow = plan(1, 2.17f), wide = plan(1, 1.33f);
    ASSERT_EQ(wide.TotalTile(), narrow.TotalTile());
    // Both plans share a seed and a board, so their tiles can be compared one by one and differ in
    // height only by the lift.
    for (int k = 0; k < narrow.TotalTile(); ++k) {
        EXPECT_FLOAT_EQ(wide.tiles[k].position.y, narrow.tiles[k].position.y + 1.25f) << "level 4 on a wide screen";
    }
    EXPECT_FLOAT_EQ(wide.cameraOffset, 0) << "a low board needs no room";
    EXPECT_FLOAT_EQ(plan(2, 1.33f).cameraOffset, 1.5f);
    EXPECT_FLOAT_EQ(plan(2, 2.17f).cameraOffset, 0) << "a narrow screen keeps none";
}

}  // namespace
}  // namespace Qelv::TileMatch
