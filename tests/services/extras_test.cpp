/*
 * Checks daily missions, score comparison, zip extraction and picture loading against the real
 * modules. Missions and scores keep their data in one preference store per test, so a second
 * module built on it stands for a later run of the game. Time comes from a clock that the tests
 * set by hand, and the files lie in the fixture's own folder.
 */
#include "platform/device/crypto.h"
#include "platform/platform_test.h"
#include "services/extras/daily_mission_module.h"
#include "services/extras/load_resource_service.h"
#include "services/extras/score_module.h"
#include "services/extras/zip_utils.h"
#include "services/null_modules/leader_board_mock.h"
#include "services/storage/json_serializer_module.h"
#include "services/storage/local_prefs_module.h"

namespace Qelv {
namespace {

using engine::DateTime;

class ExtrasTest : public platform::PlatformTest {
protected:
    // Each call builds a new module on the shared store, so the result knows what an earlier one
    // saved with SaveData but nothing that was merely in its memory.
    DailyMissionModule Missions() {
        DailyMissionModule missions("Missions", "MissionDay", 4, store);
        missions.SetConfig({{.KeyName = "win", .ConditionValue = 3}});
        return missions;
    }

    // Must stay above the store: members are built in the order of declaration, and the store's
    // initializer takes the serializer.
    JsonSerializerModule json;
    LocalPrefsModule store{json};
};

TEST_F(ExtrasTest, TheBetterOfTheLocalAndTheServerScoreCounts) {
    struct Case {
        bool isHigh;
        int local, server, best;
        bool submits;
    };
    // With a high score, local 50 against server 70 gives 70 and sends nothing; swapped, the local
    // 70 is sent. For low scores a server value of 0 counts as no score, so local 30 wins and is
    // sent, while a local 0 is reported as the best but not sent.
    for (const Case& c : {Case{true, 50, 70, 70, false},
                          {true, 70, 50, 70, true},
                          {true, 5, 5, 5, false},
                          {false, 40, 30, 30, false},
                          {false, 30, 40, 30, true},
                          {false, 30, 0, 30, true},
                          {false, 0, 30, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.isHigh << " " << c.local << " " << c.server);
        LeaderBoardMock boards;
        ScoreModule scores(store, boards);
        store.SetInt("b", c.local);
        boards.SubmitPlayerScore("b", c.server, {});

        bool fromServer = false;
        EXPECT_EQ(c.isHigh ? scores.GetBestHighScore("b", fromServer) : scores.GetBestLowScore("b", fromServer),
                  c.best);
        // A tie such as 5 and 5 is credited to the local side.
        EXPECT_EQ(fromServer, c.best != c.local);
        // Equalling the best is no new record, even when that best came from the server.
        EXPECT_FALSE(c.isHigh ? scores.SetNewBestHighScore(c.best, "b") : scores.SetNewBestLowScore(c.best, "b"));
        EXPECT_EQ(c.isHigh ? scores.SubmitBestHighScore("b", {}) : scores.SubmitBestLowScore("b", {}), c.submits);
        EXPECT_EQ(boards.GetPlayerScore("b", -1), c.submits ? c.local : c.server);
    }
}

TEST_F(ExtrasTest, MissionsResetAtTheSetHourOfANewDayAlsoAcrossRuns) {
    auto missions = Missions();
    missions.AddValue("win", 3);
    // The count of 3 just reaches the condition of 3, which is enough for a reward.
    EXPECT_TRUE(missions.IsRewardUnClaim("win"));
    EXPECT_ANY_THROW(missions.GetValue("lose"));
    missions.SaveData();

    // The day turns at 04:00, not at midnight. At 03:59:30 the saved 3 is still there and 30
    // seconds remain; at 04:00:00 the count is 0 and a full day of 86400 seconds lies ahead.
    clock.local = DateTime(2026, 3, 11, 3, 59, 30);
    EXPECT_EQ(Missions().GetValue("win"), 3);
    EXPECT_EQ(missions.GetSecondsRemainTime(), 30);
    clock.local = DateTime(2026, 3, 11, 4);
    EXPECT_EQ(Missions().GetValue("win"), 0);
    EXPECT_EQ(missions.GetSecondsRemainTime(), 86400);
}

TEST_F(ExtrasTest, NoZipEntryLandsOutsideTheTargetFolder) {
    namespace fs = std::filesystem;
    // Holds ../out2/a, link/b, no/../link/c, d/ and e/f.
    const std::string archive = *platform::crypto::FromBase64(
        "UEsDBBQAAAAAAAAAIQCDFtyMAQAAAAEAAAAJAAAALi4vb3V0Mi9heFBLAwQUAAAAAAAAACEAgxbcjAEAAAABAAAABgAAAGxpbmsvYnhQSwME"
        "FAAAAAAAAAAhAIMW3IwBAAAAAQAAAAwAAABuby8uLi9saW5rL2N4UEsDBBQAAAAAAAAAIQAAAAAAAAAAAAAAAAACAAAAZC9QSwMEFAAAAAgA"
        "AAAhALXT/YEKAAAAZAAAAAMAAABlL2YrzkjNSSumLQEAUEsBAhQDFAAAAAAAAAAhAIMW3IwBAAAAAQAAAAkAAAAAAAAAAAAAAIABAAAAAC4u"
        "L291dDIvYVBLAQIUAxQAAAAAAAAAIQCDFtyMAQAAAAEAAAAGAAAAAAAAAAAAAACAASgAAABsaW5rL2JQSwECFAMUAAAAAAAAACEAgxbcjAEA"
        "AAABAAAADAAAAAAAAAAAAAAAgAFNAAAAbm8vLi4vbGluay9jUEsBAhQDFAAAAAAAAAAhAAAAAAAAAAAAAAAAAAIAAAAAAAAAAAAAAIABeAAA"
        "AGQvUEsBAhQDFAAAAAgAAAAhALXT/YEKAAAAZAAAAAMAAAAAAAAAAAAAAIABmAAAAGUvZlBLBQYAAAAABQAFAAYBAADDAAAAAAA=");
    // The link inside the target leads to out2, so an entry below it would land outside even
    // though its path looks harmless. Both folders must exist first, or such a write would fail
    // for another reason and prove nothing.
    fs::create_directories(folder.File("out"));
    fs::create_directories(folder.File("out2"));
    fs::create_directory_symlink("../out2", folder.File("out/link"));

    // Entries that would leave the target are passed over without an exception, and the good ones
    // after them are still unpacked.
    ZipUtils::ExtractZipFile(archive, folder.File("out"), 16);
    EXPECT_TRUE(fs::is_empty(folder.File("out2")));
    EXPECT_TRUE(fs::is_directory(folder.File("out/d")));
    EXPECT_THAT(FileText("out/e/f"), testing::MatchesRegex("(shelf){20}"));
    // A zip file keeps its directory at the end, so the first 100 bytes alone cannot be opened.
    EXPECT_ANY_THROW(ZipUtils::ExtractZipFile(archive.substr(0, 100), folder.File("out")));
}

TEST_F(ExtrasTest, APictureThatIsNotThereLoadsAsNothing) {
    // An empty path, an unknown name and a file that is no picture all give an empty result
    // instead of an exception.
    for (const char* path : {"", "art", "no_such_picture", "config/NotificationData.json"}) {
        EXPECT_FALSE(BinaryLoadResource().LoadTexture(path) || AssetLoadResource().LoadTexture(path)) << path;
    }
    EXPECT_TRUE(AssetLoadResource().LoadTexture("coin"));
    const auto icon = std::get<platform::DecodedImage>(BinaryLoadResource().LoadTexture("icon.png").value());
    EXPECT_GT(icon.width, 1);
    // Four bytes per pixel without padding between rows: 2 by 2 pixels would be 16 bytes.
    EXPECT_EQ(icon.rgba.size(), 4u * icon.width * icon.height);
}

}  // namespace
}  // namespace Qelv
