/*
 * Changes are made directly on the player's record of a launched hub scene, and their effects are
 * read back from its fields, from the events the recorder heard and from the counts of events
 * pushed to the services. The clock is moved by hand where lives or daily bundles depend on it.
 * The last tests turn the record into JSON and back, since that text is what a later launch has to
 * read.
 */
#include "core/hub_scene_test.h"

namespace Qelv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using AddType = LevelTrackingData::AddType;
constexpr int kMost = std::numeric_limits<int>::max();

class PlayerRecordTest : public HubSceneTest {
protected:
    // The recorder is looked up in the scene, so the launch has to come first. Clearing it drops
    // the events of starting up, and the tests compare only their own.
    PlayerRecordTest() {
        Launch();
        Heard().clear();
    }

    /// The economy events that the change sends.
    static std::vector<std::string> ReportsOf(const Action& change) {
        // The map sorts by name, so the reports come back in alphabetical order, not in the order
        // sent, and the expected lists have to be written that way. A name appears as often as its
        // count rose.
        std::map<std::string, int> before;
        for (const char* name : {"gold_in", "gold_in_origin", "gold_in_sra", "gold_in_iap", "gold_out",
                                 "item_in_origin", "item_in_ra", "item_in_iap", "item_out"}) {
            before[name] = Pushed(name);
        }
        change();
        std::vector<std::string> sent;
        for (const auto& [name, count] : before) sent.insert(sent.end(), Pushed(name) - count, name);
        return sent;
    }
};

TEST_F(PlayerRecordTest, GainsAndSpendsAreReportedByTheirOrigin) {
    using enum RewardType;
    // No report is sent without an action or for an amount of zero. Where both flags are set, isRA
    // wins over isIAP. A purchase with an empty ID loses its own event: gold still sends gold_in,
    // an item sends nothing. Undo and Live are granted without a report.
    const struct {
        Reward reward;
        std::string action;
        bool isRA, isIAP;
        std::string iapID;
        std::vector<std::string> reports;
    } cases[] = {
        {{Gold, 50}, "", false, false, "", {}},
        {{Gold, 0}, "endgame", false, false, "", {}},
        {{Gold, 50}, "endgame", false, false, "", {"gold_in", "gold_in_origin"}},
        {{Gold, 50}, "endgame", true, true, "pack", {"gold_in", "gold_in_sra"}},
        {{Gold, 50}, "iap", false, true, "pack", {"gold_in", "gold_in_iap"}},
        {{Gold, 50}, "iap", false, true, "", {"gold_in"}},
        {{Gold, -50}, "ingame", false, false, "", {"gold_out"}},
        {{HintStuff, 1}, "ingame", false, false, "", {"item_in_origin"}},
        {{RocketStuff, 1}, "ingame", true, true, "pack", {"item_in_ra"}},
        {{CleanStuff, 1}, "iap", false, true, "pack", {"item_in_iap"}},
        {{CleanStuff, 1}, "iap", false, true, "", {}},
        {{BoosterAddTime, -1}, "ingame", false, false, "", {"item_out"}},
        {{Undo, 3}, "ingame", false, false, "", {}},
        {{Live, 30}, "ingame", false, false, "", {}},
    };
    for (const auto& row : cases) {
        const auto grant = [&] { PlayerData().GetRewards(row.reward, row.action, row.isRA, row.isIAP, row.iapID); };
        EXPECT_EQ(ReportsOf(grant), row.reports) << ToJson(row.reward);
    }
    // The rows are granted one after another to the same player: five times 50 and once -50 make
    // 200, the row without an action included. The clean-up and rocket items start at 3 and gain 2
    // and 1.
    EXPECT_EQ(PlayerData().gold, 200);
    EXPECT_EQ(PlayerData().numCleanUpStuff, 5);
    EXPECT_EQ(PlayerData().numRocketStuff, 4);
    // One line for each of the two purchases without an ID.
    EXPECT_EQ(LinesWith("IAP ID is NULL"), 2);
}

TEST_F(PlayerRecordTest, GoldStopsAtZeroItemsDoNotAndNeitherWraps) {
    PlayerSecret& player = PlayerData();
    player.gold = player.numHintStuff = 300;
    player.AddGold(-500);
    player.AddItem(-500, RewardType::HintStuff);
    EXPECT_EQ(player.gold, 0);
    EXPECT_EQ(player.numHintStuff, -200);
    // The items start from -200, so the first round only brings them to the maximum less 200. It
    // takes the second to run into the limit.
    for (int i = 0; i < 2; ++i) {
        player.AddGold(kMost);
        player.AddItem(kMost, RewardType::HintStuff);
    }
    EXPECT_EQ(player.gold, kMost);
    EXPECT_EQ(player.numHintStuff, kMost);
}

TEST_F(PlayerRecordTest, UnlimitedLivesAddUpWhileTheyRun) {
    PlayerData().AddItem(30, RewardType::Live);
    EXPECT_THAT(Heard(), ElementsAre("SAVE_DATA", "GamePlay.UPDATE_LIVES", "GamePlay.UPDATE_LIVES"));
    // The second grant is added to the end of the first: 30 + 30 ends at minute 60, not at 20 + 30
    // = 50. Minute 59 is still unlimited, shown as -1, and minute 60 is back to the five ordinary
    // lives.
    clock.local = clock.local.AddMinutes(20);
    PlayerData().AddItem(30, RewardType::Live);
    clock.local = clock.local.AddMinutes(39);
    EXPECT_EQ(PlayerData().LiveWithLimit(), -1);
    clock.local = clock.local.AddMinutes(1);
    EXPECT_EQ(PlayerData().LiveWithLimit(), 5);
}

TEST_F(PlayerRecordTest, Milestones) {
    std::vector<int> milestones;
    for (int level = 0; level <= 250; ++level) {
        if (PlayerSecret::IsMilestoneRewardLevel(level)) milestones.push_back(level);
    }
    EXPECT_THAT(milestones, ElementsAre(10, 30, 60, 100, 150, 200, 250));
    // Up to 100 a milestone level answers with itself, as 10 and 100 do. Above that the answer
    // lies beyond the level, so 150 gives 200.
    for (const auto& [level, next] :
         std::map<int, int>{{1, 10}, {10, 10}, {11, 30}, {100, 100}, {101, 150}, {150, 200}}) {
        EXPECT_EQ(PlayerSecret::GetNextMilestoneRewardLevel(level), next) << level;
    }
}

TEST_F(PlayerRecordTest, DailyBundlesStayForADayAndThenAreOneOfEachKind) {
    const auto& ids = PlayerData().DailyBundlesIDS;
    PlayerData().DailyBundlesInit();
    // A second call on the same day must neither add to the list nor leave it empty.
    PlayerData().DailyBundlesInit();
    EXPECT_THAT(OrEmpty(ids), ElementsAre("basiclow_2", "basichigh_1"));
    std::set<std::string> firsts;
    for (int day = 0; day < 60; ++day) {
        clock.local = clock.local.AddDays(1);
        PlayerData().DailyBundlesInit();
        EXPECT_THAT(*ids, testing::UnorderedElementsAre(HasSubstr("high"), HasSubstr("low")));
        firsts.insert(ids->front());
    }
    EXPECT_EQ(firsts.size(), 4u);
}

TEST_F(PlayerRecordTest, EachLevelHasOneTrackingEntry) {
    PlayerSecret& player = PlayerData();
    // Counts one use and returns the total of the entry it landed in, so a result of 2 means that
    // two calls shared an entry. The day is passed as both the daily level and the month.
    const auto use = [&](GameType kind, int level, int day) {
        player.AddLevelTrackingData(kind, HelperType::StuffHint, level, day, day, AddType::useHelper);
        return player.GetLevelTrackingData(kind, level, day, day).GetData(HelperType::StuffHint, AddType::useHelper);
    };
    EXPECT_EQ(use(GameType::Stuff, 12, -1), 1);
    EXPECT_EQ(use(GameType::Stuff, 1, -1), 1);
    // The day plays no part for Stuff, so this lands in the first entry. For Daily it is the
    // reverse: the day decides and the level is ignored, which gives six entries in the end.
    EXPECT_EQ(use(GameType::Stuff, 12, 3), 2);
    EXPECT_EQ(use(GameType::Daily, 1, 3), 1);
    EXPECT_EQ(use(GameType::Daily, 2, 3), 2);
    EXPECT_EQ(use(GameType::Daily, 2, 4), 1);
    EXPECT_EQ(use(GameType::Balloon, 5, -1), 1);
    EXPECT_EQ(use(GameType::Balloon, 5, -1), 2);
    EXPECT_EQ(use(GameType::GoodSort, 5, -1), 1);
    EXPECT_EQ(use(GameType::GoodSort, 5, -1), 2);
    EXPECT_EQ(player.LevelTrackingDatas->size(), 6u);
}

TEST_F(PlayerRecordTest, TheStoredFormKeepsNullsTicksAndNamedKeys) {
    // The automatic tracking below takes no level or mode, so both have to be set before it: they
    // become gameType 3 and level 12 in the key.
    Game().gameMode = GameMode::Stuff;
    PlayerSecret player;
    player.levelTracking = 12;
    // Far above 2 to the power of 53, so a detour through a double would lose the final 1.
    player.lastTimeLive = 639'087'516'000'000'001;
    // Makes an empty list, which has to be stored as [] and stay distinct from a list that was
    // never set, stored as null.
    player.IAPPopupShowToday.emplace();
    player.UpdateBuiltDecoration(DecorType::Shiba);
    player.AddLevelTrackingDataAuto(HelperType::StuffHint, AddType::useHelper);
    player.IAPPackHistoryV2 = {IAPHistory{InappProduct{.inappID = "pack", .rewards = {{RewardType::Live, 30}}}}};

    const std::string json = ToJson(player);
    for (const char* part :
         {R"("IAPPackHistory":null)", R"("IAPPopupShowToday":[])", R"("lastTimeLive":639087516000000001)",
          R"("builtDecoration":{"Shiba":1})", R"({"type":13,"quantity":30)",
          R"("{\"gameType\":3,\"level\":12,\"daily_levelId\":-1,\"daily_month\":-1}":{"playTime":0)",
          R"("useHelperNumber":{"StuffHint":1})", R"("playfabSaveData":null,"IsFirstTime":false)"}) {
        EXPECT_THAT(json, HasSubstr(part));
    }
    // A field added to or taken from the record changes this count, which then has to be adjusted
    // here.
    EXPECT_EQ(FieldsOf(player).fields.size(), 141u + 7);
    EXPECT_EQ(ToJson(FromJson<PlayerSecret>(json)), json);
}

TEST_F(PlayerRecordTest, AnOlderSaveKeepsTheDefaultsAndLiftsTheBestStreak) {
    // The stored best of 2 is lower than the running streak of 7 and is raised to it. The missing
    // lives take their default, and a null list is accepted.
    const auto player = FromJson<PlayerSecret>(R"({"winStreakBest":2,"lstLevelCollectMileStone":null,"WinStreak":7})");
    EXPECT_EQ(player.lives, 5);
    EXPECT_EQ(player.winStreakBest, 7);
    // Read while the screens are still being made, it tells none of them: home does as it shows.
    EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
}  // namespace Qelv
