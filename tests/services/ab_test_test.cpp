/*
 * Runs the game with chosen lists of A/B tests and checks what a player ends up with: the feature
 * flags, the recorded version and the announced events. Launch starts a run with a list and Quit
 * ends it, and what one run stored affects how the next list treats the player. Tests about an
 * existing install therefore assign a variant in one run and change the list for the next.
 */
#include "core/hub_scene_test.h"
#include "services/ab_test/analytic_ab_test_module.h"

namespace Qelv {
namespace {

using Tests = std::vector<ABTestConfig>;

// Builds a valid test with three variants. The weights 0, 1, 0 leave only index 1 to be drawn, so
// the result is not random; TestOf(20241118) has the key AB_20241118 and gets AB_20241118_v5.
ABTestConfig TestOf(int date, bool isActive = false) {
    const std::string key = fmt::format("AB_{}", date);
    return {.KeyName = key,
            .IsActive = isActive,
            .ListEventsAB = {key + "_v4", key + "_v5", key + "_v6"},
            .ListRandomRatio = {0, 1, 0}};
}

class ABTestTest : public HubSceneTest {
protected:
    static int FlagsOn() {
        // Each field is compared as JSON with the bare word true, so numbers and quoted strings
        // are not counted and a new flag is included without a change here.
        return static_cast<int>(std::ranges::count(FieldsOf(Game()).fields, "true", &Field::ToJson));
    }
    /// An install that was given variant 1 of this test in an earlier version.
    void AssignEarlier(int date) {
        Launch(Tests{TestOf(date, true)});
        runtime->Quit();
    }
    void Relaunch(const Tests& tests) {
        runtime->Quit();
        Launch(tests);
    }
    static ABTestController& Controller() { return Controllers::Get<ABTestController>(); }
};

TEST_F(ABTestTest, TheShippedListGivesANewPlayerTheWholeGame) {
    Launch();
    EXPECT_EQ(FlagsOn(), 41);
    const auto& game = Game();
    EXPECT_TRUE(game.isHaveBlindMode && game.isHaveLevelRace && game.isHaveEndlessTreasure && game.isHaveEmptyShelf &&
                game.isHaveLuckyWheelStuff && game.isHaveCollection);
    EXPECT_TRUE(PlayerData().isSoundTurnOn && PlayerData().isMusicTurnOn && PlayerData().isVibrateOn);
    EXPECT_THAT(PlayerData().dictUserVersion, testing::ElementsAre(testing::Pair(testing::_, "AB_20241231_v1")));
}

TEST_F(ABTestTest, TheDatedTestsAloneGiveFewerFlags) {
    Tests dated = ServicesConfig::Load()->abTestConfigs;
    dated.resize(60);
    dated.back().IsActive = dated.back().IsForceValue = true;
    Launch(dated);
    EXPECT_EQ(FlagsOn(), 35);
}

TEST_F(ABTestTest, WithNoTestsTheDefaultsStayAndNothingIsAnnounced) {
    Launch(Tests{});
    EXPECT_EQ(FlagsOn(), 2);
    EXPECT_EQ(Game().timeDelayFullAds, 30);
    EXPECT_THAT(Heard(), testing::Not(testing::Contains("GamePlay.APPLY_AB_TEST")));
}

TEST_F(ABTestTest, ANewerTestOverridesThePlayersOwnVariant) {
    AssignEarlier(20241118);
    EXPECT_TRUE(Game().isHaveCollection);
    Tests tests{TestOf(20241118), TestOf(20241202), TestOf(20241216, true)};
    // The newest test is marked for new installs only, yet it takes over from the variant that the
    // player got for 20241118.
    tests.back().IsOnlyNewInstall = true;
    Launch(tests);
    EXPECT_FALSE(Game().isHaveCollection);
    EXPECT_TRUE(Game().isHaveSFAv2);
    EXPECT_FALSE(Game().isHaveLeaderboardV3);
    EXPECT_EQ(Game().abVersion, 5);
}

TEST_F(ABTestTest, ASemiOverrideIsDrawnOnce) {
    AssignEarlier(20241118);
    Tests tests{TestOf(20241118), TestOf(20241202, true)};
    tests.back().IsOnlyNewInstall = tests.back().isSemiOverride = true;
    Launch(tests);
    EXPECT_TRUE(Game().isHaveCollection);
    EXPECT_EQ(Pushed("NonOverride_AB_20241202"), 1);

    // At 100 percent a new draw would override the variant. The player still keeps it, because the
    // outcome of the first draw stands.
    tests.back().percentOverride = 100;
    Relaunch(tests);
    EXPECT_TRUE(Game().isHaveCollection);
    EXPECT_EQ(Pushed("Override_AB_20241202"), 0);
}

TEST_F(ABTestTest, AStoredIndexIsBroughtIntoRangeEvenWithNoActiveTest) {
    AssignEarlier(20240813);
    Tests tests{TestOf(20240813)};
    tests.back().DefaultValue = 4;
    // The three variants have indices 0 to 2, so 5, -1 and the default 4 all lie outside. The map
    // is walked in key order: -1, 0, 5.
    for (const auto& [stored, firstAdLevel] : std::map<int, int>{{0, 3}, {5, 5}, {-1, 4}}) {
        Services().DataNormal().SetInt("AB_20240813", stored);
        Services().SaveData();
        Launch(tests);
        EXPECT_EQ(Game().LevelStartSFA, firstAdLevel) << stored;
    }
}

TEST_F(ABTestTest, ATesterReachesAnyVariantAndKeepsItAcrossStarts) {
    Launch();
    // A copy, so the list passed to the relaunch can't carry a change made by ForceTest and the
    // chosen variant has to come from what was stored.
    const Tests tests = Services().config->abTestConfigs;
    Controller().ForceTest(
        static_cast<int>(std::ranges::find(tests, "AB_20241104", &ABTestConfig::KeyName) - tests.begin()));
    Controller().ChooseVariant(2);
    Relaunch(tests);
    EXPECT_TRUE(Game().isHaveLuckyWheel);
    EXPECT_FALSE(Game().isHaveEmptyShelf || Game().isHaveCollection);
    EXPECT_EQ(Game().abVersion, 3);
}

TEST_F(ABTestTest, AnInvalidTestStopsTheGame) {
    Launch();
    // Each entry spoils one thing in an otherwise valid test, so a throw points to a single rule.
    // The last one forces index 3, one past the end of three variants.
    const std::function<void(ABTestConfig&)> faults[] = {
        [](ABTestConfig& test) { test.KeyName = " "; },
        [](ABTestConfig& test) { test.ListEventsAB[1] = ""; },
        [](ABTestConfig& test) { test.ListEventsAB[1] = test.ListEventsAB[0]; },
        [](ABTestConfig& test) { test.ListRandomRatio.push_back(0); },
        [](ABTestConfig& test) { test.ListRandomRatio[0] = -1; },
        [](ABTestConfig& test) { test.DefaultValue = -1; },
        [](ABTestConfig& test) { test.IsForceValue = true, test.ForceValue = 3; },
    };
    for (const auto& spoil : faults) {
        ABTestConfig test = TestOf(20240101);
        spoil(test);
        EXPECT_THROW(Services().SetUpAbTest(test), FatalError) << ToJson(test);
    }
    // Each of the two is valid alone; the repeated key shows only to the module, which gets the
    // whole list.
    const Tests twice{TestOf(20240101), TestOf(20240101)};
    EXPECT_THROW(AnalyticABTestModule(Services().DataNormal(), twice), FatalError);
}

TEST_F(ABTestTest, TheIosLineHasItsOwnTestsAndRecordsNoVersion) {
    Launch<ABTestControllerIOS>(Tests{TestOf(20230507)});
    EXPECT_EQ(Game().timeDelayFullAds, 30);
    EXPECT_THAT(Heard(), testing::Contains("GamePlay.APPLY_AB_TEST"));

    Launch<ABTestControllerIOS>(Tests{TestOf(20230826), TestOf(20230914), TestOf(20230918, true)});
    EXPECT_EQ(Game().levelDifficultyVer, 2);
    EXPECT_TRUE(Game().isLevelDifficultyV7 && Game().haveAddSlot);
    EXPECT_EQ(Game().gameDefaultSlot, 6);
    EXPECT_THAT(PlayerData().dictUserVersion, testing::IsEmpty());
}

}  // namespace
}  // namespace Qelv
