/*
 * Checks the balloon mode's tables and the editor that makes its places. Small helpers build
 * configs in memory or as JSON text; the JSON goes through FromJson in strict mode, where a table
 * that could not be played must throw. The board tests run in an engine, since the editor puts
 * markers into a scene, while the others need only the data. The schedule of special levels is
 * generated by one rule, so the expected numbers can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "core/config/special_level_config.h"
#include "core/core.h"
#include "engine_test.h"
#include "modes/balloon/levels/create_board.h"
#include "modes/balloon/levels/match_balloon_config.h"
#include "modes/balloon/levels/timer_config.h"

namespace Qelv::MatchBalloon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Every level has a single stage with a single kind and no groups, so a test has to change only
// the entry it is about.
LevelConfig Levels(int count) {
    LevelConfig levels;
    levels.listLevel.resize(count, LevelInfo{{StageInfo{.listBall = {TypeBall::Red}}}});
    return levels;
}

// The kinds come as ready JSON, quotes and commas included, so that a test can also pass an empty
// list. Doubled braces are fmt's way of writing one.
std::string Stage(const std::string& kinds, int balloon2 = 0, int balloon3 = 0, int balloon4 = 0) {
    return fmt::format(R"({{"listBall": [{}], "balloon2": {}, "balloon3": {}, "balloon4": {}}})", kinds, balloon2,
                       balloon3, balloon4);
}

std::string Level(const std::string& stages) {
    return fmt::format(R"({{"listStage": [{}]}})", stages);
}

/// One-stage levels after this first one.
std::string LevelsJson(const std::string& firstLevel, int count = 20) {
    std::string levels = firstLevel;
    // Starts at 1 because the first level is counted too: a count of 19 gives 18 fillers and falls
    // one short of the least allowed.
    for (int i = 1; i < count; ++i) levels += fmt::format(R"(, {{"listStage": [{}]}})", Stage(R"("Red")"));
    return fmt::format(R"({{"listLevel": [{}]}})", levels);
}

TEST(BalloonLevelsTest, LevelsPastTheTableReuseItsEntriesFromTheTwentieth) {
    const LevelConfig thirty = Levels(30);
    // The rows past the table fit 19 plus the remainder of the level by the table's size, or 19
    // where that runs off the end: 35 leaves 5 and gives 24, while 41 leaves 11, and 30 is no
    // entry.
    const std::pair<int, int> cases[] = {{1, 0}, {30, 29}, {31, 20}, {35, 24}, {40, 29}, {41, 19}, {60, 19}, {61, 20}};
    for (const auto& [level, index] : cases) EXPECT_EQ(thirty.IndexLevel(level), index) << level;
    const LevelConfig twenty = Levels(20);
    for (const int level : {21, 22, 57}) EXPECT_EQ(twenty.IndexLevel(level), 19) << level;
}

TEST(BalloonLevelsTest, CandidatesAreSortedByDistanceAndTakenOutAndBack) {
    PointBalloonConfig points;
    // Distances 2, 1, 2, 1 from the centre: the exchange sort gives B, D, C, A.
    const Vec3 a = PointBalloonConfig::kCentre + Vec3(2, 0, 0), b = PointBalloonConfig::kCentre + Vec3(0, 1, 0);
    const Vec3 c = PointBalloonConfig::kCentre + Vec3(0, 0, 2), d = PointBalloonConfig::kCentre + Vec3(-1, 0, 0);
    points.listPointsRandom = {a, b, c, d};
    // The sorted places are taken at even indices going up, then at odd ones coming back down.
    EXPECT_THAT(points.GetPointAllBall(4), ElementsAre(b, c, a, d)) << "B D C A, taken at 0, 2, 3, 1";

    points.listPointsRandom.clear();
    // Already in order of distance, so sorting moves nothing and at() names the same place before
    // and after the call.
    for (int i = 0; i < 8; ++i) points.listPointsRandom.push_back(PointBalloonConfig::kCentre + Vec3(i + 1, 0, 0));
    const auto at = [&](int i) { return points.listPointsRandom[i]; };
    // Six of eight: the even places 0, 2, 4, 6 first, then 7 and 5 on the way back, which leaves 3
    // and 1 unused.
    EXPECT_THAT(points.GetPointAllBall(6), ElementsAre(at(0), at(2), at(4), at(6), at(7), at(5)));
    EXPECT_TRUE(points.GetPointAllBall(0).empty());

    points.AddPoint();
    // Each of the 8 places gains three copies, 1.5, 3 and 4.5 below it. They are appended place by
    // place, so 8 to 10 belong to the first.
    ASSERT_EQ(points.listPointsRandom.size(), 32u);
    EXPECT_EQ(points.listPointsRandom[8], at(0) - Vec3(0, 1.5f, 0));
    EXPECT_EQ(points.listPointsRandom[10], at(0) - Vec3(0, 4.5f, 0));
}

TEST(BalloonLevelsTest, TablesThatCouldNotBePlayedAreRefusedWhenRead) {
    // Three kinds make 9 balloons, and groups of 2 and 3 need 3 + 4 = 7, so this stage can be
    // played.
    EXPECT_NO_THROW(
        FromJson<LevelConfig>(LevelsJson(Level(Stage(R"("Red", "Blue", "Green")", 1, 1, 0))), ReadMode::Strict));
    const struct {
        std::string json, problem;
    } cases[] = {
        {LevelsJson(Level(Stage(R"("Red")")), 19), "at least 20 levels"},
        {LevelsJson(Level("")), "at least one stage"},
        {LevelsJson(Level(Stage(""))), "at least one kind"},
        {LevelsJson(Level(Stage(R"("None")"))), "no kinds to play"},
        // 6 balloons, and a group of 3 and one of 4 need 4 + 5.
        {LevelsJson(Level(Stage(R"("Red", "Blue")", 0, 1, 1))), "too few balloons"},
        {LevelsJson(Level(Stage(R"("Red")", -1))), "balloon2"},
    };
    for (const auto& [json, problem] : cases) {
        try {
            FromJson<LevelConfig>(json, ReadMode::Strict);
            ADD_FAILURE() << "read: " << problem;
        } catch (const std::exception& error) {
            // Looks for the reason as well as the throw, since a slip in the JSON itself would
            // throw too.
            EXPECT_THAT(error.what(), HasSubstr(problem));
        }
    }
    EXPECT_THROW(
        FromJson<PointBalloonConfig>(R"({"listPointsRandom": [[0, 1, 0], [1, 1, 0], [2, 1, 0]]})", ReadMode::Strict),
        std::exception)
        << "an odd count would hang two balloons in one place";
}

TEST(BalloonLevelsTest, EveryStageFitsTheCandidatesAndHasLooks) {
    MatchBalloonConfig config;
    config.balloonConfig.ListBalloons = {{.TypeBall = TypeBall::Red}, {.TypeBall = TypeBall::BalloonGroup}};
    config.levelConfig = Levels(20);
    // Three balloons for each entry, even when a kind is named twice, make six for this stage.
    config.levelConfig.listLevel[3].listStage[0].listBall = {TypeBall::Red, TypeBall::Red};
    config.pointBalloonConfig.listPointsRandom.resize(6);
    EXPECT_NO_THROW(config.Validate());
    config.pointBalloonConfig.listPointsRandom.resize(4);
    EXPECT_THROW(config.Validate(), std::exception) << "six balloons, four places";
    // Puts the places back, so that only the kind without a look can be what is refused next.
    config.pointBalloonConfig.listPointsRandom.resize(6);
    config.levelConfig.listLevel[5].listStage[0].listBall = {TypeBall::Dot_Blue};
    EXPECT_THROW(config.Validate(), std::exception) << "a kind with no look";
    config.balloonConfig.ListBalloons.pop_back();
    // Asks the balloon table alone, because the whole config would already be refused for the kind
    // set above.
    EXPECT_THROW(config.balloonConfig.Validate(), std::exception) << "no look for the groups";
}

TEST(BalloonTimerTest, TheDesignersLimitsAgreeWithTheScheduleAndGoRoundByThreePastIt) {
    // These are the game's own files, so editing a limit in one and not in the other fails here.
    const auto timers = LoadConfig<TimerConfig>("config/balloon_timer.json");
    const auto schedule = LoadConfig<SpecialLevelConfig>("config/special_levels.json");
    ASSERT_FALSE(timers.timerLevelConfigs.empty());
    for (const TimerLevelConfig& row : timers.timerLevelConfigs) {
        EXPECT_EQ(timers.GetTimerByLevel(row.level), schedule.GetTimeByLevelBalloon(row.level)) << row.level;
    }
    EXPECT_EQ(timers.continueTimer, 60);

    TimerConfig table;
    table.timerLevelConfigs = {{1, 90}, {2, 110}};
    table.timerLevel100Div3Remainder = {{0, 300}, {1, 180}, {2, 240}};
    // Levels 1 and 2 have rows of their own, which come before the remainders. Past them, 3 leaves
    // 0 and gets 300, 100 leaves 1 and gets 180; level 0 has no row and goes by its remainder too.
    const std::pair<int, float> cases[] = {{1, 90}, {2, 110}, {3, 300}, {4, 180}, {5, 240}, {100, 180}, {0, 300}};
    for (const auto& [level, limit] : cases) EXPECT_EQ(table.GetTimerByLevel(level), limit) << level;
    // The row for remainder 2 is left out, so every third level would find no limit.
    EXPECT_THROW(
        FromJson<TimerConfig>(R"({"timerLevel100Div3Remainder": [{"level": 0}, {"level": 1}]})", ReadMode::Strict),
        std::exception)
        << "a remainder without its row";
}

class CreateBoardTest : public EngineTest {
protected:
    CreateBoardTest() {
        board.pointStart = Scene::Create("start");
        board.ball = Template("marker", [](Node&) {});
        board.width = board.height = 4;
    }
    CreateBoard& board = Scene::Create("editor").Add<CreateBoard>();
};

TEST_F(CreateBoardTest, RingsLeavePointsApartInsideTheBoxThatMarkersShowAndSave) {
    board.CreatBoardCircle();
    const std::vector<Vec3> points = board.listPointResult;
    ASSERT_GE(static_cast<int>(points.size()), board.maxPoint);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].y, CreateBoard::kHeight);
        // The first point is not held to the bound, only to its height and its distance from the
        // others.
        if (i > 0) {
            EXPECT_LE(std::abs(points[i].x), CreateBoard::kBound) << i;
            EXPECT_LE(std::abs(points[i].z), CreateBoard::kBound) << i;
        }
        for (std::size_t j = 0; j < i; ++j) EXPECT_GE(glm::length(points[i] - points[j]), CreateBoard::kMinDistance);
    }

    board.ShowCircle();
    ASSERT_EQ(board.listBalloon.size(), points.size());
    EXPECT_EQ(board.listBalloon[1]->LocalPosition(), points[1]);
    // Moves a marker as a designer would. ResetDataPoint has to come before SaveData, so that the
    // move gets from the markers into the points that are saved.
    board.listBalloon[0]->SetLocalPosition(Vec3(0.5f, 6, 0.5f));
    board.ResetDataPoint();
    PointBalloonConfig table;
    board.pointsRandom = &table;
    board.SaveData();
    ASSERT_EQ(table.listPointsRandom.size(), points.size());
    EXPECT_EQ(table.listPointsRandom[0], Vec3(0.5f, 6, 0.5f)) << "the designer's move is what is saved";
    EXPECT_EQ(table.listPointsRandom.back(), points.back());
}

// Mended: a generation that could not reach its count swept again for ever.
TEST_F(CreateBoardTest, AGenerationThatCannotReachItsCountEnds) {
    board.maxPoint = 200;  // far more than a 6 by 6 box holds 1 apart
    board.CreatBoardCircle();
    EXPECT_LT(board.listPointResult.size(), 100u);
    // Empties the result of the run before, so that what is checked next comes from the second run
    // alone.
    board.listPointResult.clear();
    board.width = board.height = 0;  // no ring fits at all
    board.CreatBoardCircle();
    EXPECT_TRUE(board.listPointResult.empty());
}

SpecialLevelConfig Schedule() {
    SpecialLevelConfig schedule;
    // Game levels 7, 12 and so on up to 152 open balloon levels 1 to 30, and balloon level n has a
    // limit of 99 + n, so a limit tells which row it came from.
    for (int i = 0; i < 30; ++i) schedule.specialLevels.push_back({7 + 5 * i, i + 1, 100.0f + i});
    return schedule;
}

TEST(SpecialLevelsTest, TheTableAndTheRulePastItAgree) {
    const SpecialLevelConfig schedule = Schedule();
    EXPECT_NO_THROW(schedule.Validate());
    const struct {
        int level, balloon;
        bool isSpecial;
        int next, previous;
    } cases[] = {
        {5, 0, false, 7, 1},        {10, 0, false, 12, 7},     {12, 2, true, 12, 7},      {13, 0, false, 17, 12},
        {152, 30, true, 152, 147},  {154, 0, false, 157, 152}, {157, 31, true, 157, 152}, {158, 31, false, 162, 157},
        {160, 31, false, 162, 157}, {162, 32, true, 162, 157},
    };
    // Past 152 the spacing of five goes on: 157 is balloon level 31 and 162 is 32. A level between
    // two special ones gives 0 up to there, but from 158 on the balloon level last passed. The
    // next level of a special one is itself, the previous one is always lower, and 1 stands in
    // below the first.
    for (const auto& [level, balloon, isSpecial, next, previous] : cases) {
        EXPECT_EQ(schedule.GetBalloonLevel(level), balloon) << level;
        EXPECT_EQ(schedule.IsSpecialLevel(level), isSpecial) << level;
        EXPECT_EQ(schedule.GetNextLevel(level), next) << level;
        EXPECT_EQ(schedule.GetPrevLevel(level), previous) << level;
    }
    // Past the table the last digit picks among balloon levels 20 to 29: 31 takes 21, whose limit
    // is 99 + 21 = 120.
    EXPECT_EQ(schedule.GetTimeByLevelBalloon(31), 120) << "balloon level 21's";
    EXPECT_EQ(schedule.GetTimeByLevelBalloon(40), 119) << "balloon level 20's";
    EXPECT_EQ(schedule.GetTimeByLevelBalloon(39), 128) << "balloon level 29's";
}

TEST(SpecialLevelsTest, TheHighestOpenBalloonLevelIsZeroBelowTheFirstSpecialLevel) {
    const SpecialLevelConfig schedule = Schedule();
    // Counts special levels reached, not just those hit exactly: 16 is past 12 but short of 17,
    // which gives 2, and 161 is past 157, which gives 31.
    const std::pair<int, int> cases[] = {{0, 0}, {6, 0}, {7, 1}, {16, 2}, {152, 30}, {161, 31}};
    for (const auto& [best, balloon] : cases) EXPECT_EQ(schedule.GetMaxBalloonLevel(best), balloon) << best;
}

TEST(SpecialLevelsTest, AScheduleOffItsSpacingIsRefused) {
    SpecialLevelConfig shifted = Schedule();
    // Turns 27 into 28, which breaks the spacing of five that the rule past the table carries on.
    shifted.specialLevels[4].levelInGame += 1;
    SpecialLevelConfig reordered = Schedule();
    std::swap(reordered.specialLevels[2].levelBalloon, reordered.specialLevels[3].levelBalloon);
    SpecialLevelConfig shortened = Schedule();
    // Spacing and order are still right in these 25 rows; only their number is too small.
    shortened.specialLevels.resize(25);
    for (const SpecialLevelConfig* schedule : {&shifted, &reordered, &shortened}) {
        EXPECT_THROW(schedule->Validate(), std::exception);
    }
}

}  // namespace
}  // namespace Qelv::MatchBalloon
