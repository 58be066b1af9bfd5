/*
 * Puts the game into the state a table row describes, then lets the monkey loose on it for three
 * rounds. After each round a new level must still be within reach, so a dead end shows up in the
 * round that led into it. The screens met are gathered over all rounds, to show that the monkey
 * really got about.
 */
#include "monkey.h"

#include "play/robustness/robustness_test.h"

namespace Qelv {
namespace {

struct Outing {
    const char* name;
    std::uint64_t seed;
    int level;
    /// Empty for the shipped flags.
    std::string variant = {};
    /// Changed while the game runs, as the flag editor does; a leading '!' switches one off.
    std::vector<std::string> flags = {};
};

class MonkeyTest : public RobustnessTest<Outing> {
protected:
    void Arrange(const Outing& outing) {
        game = std::make_unique<Driver>(Driver::Options{.dataDir = dataDir, .seed = outing.seed});
        if (!outing.variant.empty()) Do("variant " + outing.variant);
        // A row at level 1 stays a new player: it gets no gold or hammers, and its flags are not
        // applied, so a row with flags needs another level.
        if (outing.level == 1) return;
        game->SkipToLevel(outing.level);
        // Enough to get behind the buttons that cost something.
        PlayerData().gold = 6000;
        PlayerData().currentHammer = 40;
        for (const std::string& flag : outing.flags) {
            // "!isHaveIAPShop" becomes "set game.isHaveIAPShop false", and "isNewAnim" becomes
            // "set game.isNewAnim true".
            Do(flag.starts_with('!') ? "set game." + flag.substr(1) + " false" : "set game." + flag + " true");
        }
    }
};

TEST_P(MonkeyTest, BreaksNothingAndLeavesAWayToTheNextLevel) {
    Arrange(GetParam());
    std::set<std::string> screens;
    for (int round = 0; round < 3; ++round) {
        // Merging adds only names not yet in the set, so a screen met in all three rounds counts
        // once towards the six.
        screens.merge(RunMonkey(*game, 350).screens);
        ReachNewLevel(*game);
    }
    EXPECT_GE(screens.size(), 6u) << "the monkey has hardly got anywhere";
}

// Must stay defined above kOutings, whose rows copy it: objects like these are initialised in the
// order of their definitions.
const std::vector<std::string> kEveryFeature = {
    "isHaveLevelRace",      "isHaveMasterPass",  "isHaveTreasureIsland", "isHaveEndlessTreasure",
    "isHaveLeaderboard",    "isHaveDailyQuest",  "isHaveLuckyWheel",     "isHaveCollection",
    "isHaveDailyReward",    "isHaveBalloonMode", "isHaveGoodSortMode",   "isHaveBlindMode",
    "isHaveDailyChallenge", "isHaveLive",
};

const Outing kOutings[] = {
    {"NewPlayer", 1, 1},
    {"Level30", 2, 30},
    {"Level300", 3, 300},
    {"NewPlayerOnTheSagaMap", 4, 1, "AB_20240206_v2"},
    {"NewPlayerWithTheUpdatedLevelFlow", 5, 1, "AB_20240415_v2"},
    {"Level30WithSegmentOffers", 6, 30, "AB_20240520_v2"},
    {"Level30WithSoldOutShelves", 7, 30, "AB_20240805_v2"},
    {"Level300WithLimitedContinues", 8, 300, "AB_20240916_v3"},
    {"Level300WithSpareShelves", 9, 300, "AB_20241104_v2"},
    {"EditorOnlyFlags",
     10,
     30,
     "",
     {"isNewAnim", "isHaveUnlockItem", "isHaveDailyBundles", "isTestTimeOut", "isHelperV3"}},
    {"SagaMapWithTheShippedFlags", 11, 30, "", {"isHaveSagaMap", "isTestPopupMidgame", "isHavePopupMidegameSegment"}},
    {"NoShopAndNoTabBar", 12, 30, "", {"!isHaveIAPShop", "!isHaveNavigation", "!isHaveEndGameReward"}},
    // Every mode and feature at once, so that their popups meet one another.
    {"EveryFeatureAtLevel30", 13, 30, "", kEveryFeature},
    {"EveryFeatureAtLevel300", 14, 300, "", kEveryFeature},
    {"TheOtherVariantsOfTheFeatures",
     15,
     300,
     "",
     {"isHaveDailyRewardV2", "isHaveTreasureIslandV2", "isHaveLeaderboardV3", "isHaveSagaMap", "isHaveCollection"}},
};
// The row's name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Outings, MonkeyTest, testing::ValuesIn(kOutings), kRowName);

}  // namespace
}  // namespace Qelv
