/*
 * Maps dated A/B tests to the functions that apply them, with one table for Android and one for
 * iOS. A row holds a date, a bool, a result function that takes no variant, and an update function
 * that does; either function may be null. RunTestAction matches a name made of a prefix and a date
 * against the rows and runs the one function it finds. These functions set flags on the Game
 * passed in, fill a new player's record, or change the shared configuration.
 */
#include "services/ab_test/ab_test_actions.h"

#include "core/core.h"
#include "core/utils/debug_x.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "services/ab_test/ab_test_config.h"

namespace Qelv {
namespace {

// Names for the bool in the second place of a row. RunTestAction does not read it, so it has no
// say in which function runs there.
constexpr bool kOverrides = true;
constexpr bool kOwnPlayers = false;

/// The player's record on the first run, when tests choose what a new player starts with; null on later runs.
PlayerSecret* NewPlayer() {
    PlayerSecret& player = Shared::PlayerData();
    // Points at the shared record itself, so what a caller sets through it takes effect there.
    return player.IsFirstTime() ? &player : nullptr;
}

// Hints and freezes share one count, clean-ups and rockets the other. On later runs this changes
// nothing, so a player who has used up helpers is not refilled when the action runs again.
void StartWithHelpers(int hintsAndFreezes, int cleanUpsAndRockets) {
    PlayerSecret* player = NewPlayer();
    if (!player) return;
    player->numHintStuff = player->numFreezeStuff = hintsAndFreezes;
    player->numCleanUpStuff = player->numRocketStuff = cleanUpsAndRockets;
}

void StartWithHelpersAndBoosters(int count) {
    StartWithHelpers(count, count);
    // Asks again, because StartWithHelpers does not tell whether it found a new player.
    if (PlayerSecret* player = NewPlayer()) {
        player->numBoosterX2GoldStuff = player->numBoosterAddTimeStuff = player->numBoosterSuperWand = count;
    }
}

/// This changes the loaded configuration, so a fresh Game doesn't undo it.
void SetContinueSeconds(float seconds) {
    // Has no effect until the configuration is loaded. The update of 20240826 passes 90 for
    // variant 1, 60 for variant 2 and 120 otherwise; the result of 20240905 passes 60.
    if (const auto& config = Shared::Config().stuffModeConfig) config->outOfTimeAddTime = seconds;
}

void Update20240206(Game& g, int v) {
    // Variant 0 gets the decoration and variant 1 the saga map; another variant gets neither.
    g.isHaveDecoration = v == 0;
    g.isHaveStuffMode = true;
    g.isHaveSagaMap = v == 1;
}

void Update20240227(Game& g, int v) {
    DebugX::LogError(fmt::format("PlayerData.session{}", Shared::PlayerData().session));
    // The comparison binds tighter than the assignments, so both flags take the value of v == 1.
    // Chains like this also switch flags off for the other variants, whatever the Game held
    // before.
    g.isHelperV2 = g.isNewLevelStuff = v == 1;
    // Variant 1 starts a new player with 3 of all four helpers; the others start with 2 hints, 2
    // freezes and neither of the other two.
    StartWithHelpers(g.isHelperV2 ? 3 : 2, g.isHelperV2 ? 3 : 0);
}

// Serves the rows 20240319 and 20240311 and is a step of Result20240422, so a change here reaches
// all three.
void Result20240319(Game& g) {
    g.isHaveDailyReward = g.isHelperV2 = true;
    StartWithHelpers(3, 3);
}

void Update20240404(Game& g, int v) {
    g.isNewLevelStuff = g.isNewLevelStuffV3 = v == 1;
    // A new player gets this many of the four helpers and of the three boosters alike.
    StartWithHelpersAndBoosters(v == 1 ? 3 : 2);
}

void Result20240409(Game& g) {
    g.isNewLevelStuff = g.isNewLevelStuffV3 = true;
    StartWithHelpersAndBoosters(3);
}

// Builds on two other results and adds its own flags around them. Both set a new player's helpers
// to 3, and since the counts are assigned, not added, running both leaves 3 and not 6.
void Result20240422(Game& g) {
    g.isHaveDecoration = g.isHaveStuffMode = true;
    g.isHaveSagaMap = false;
    Result20240319(g);
    // Neither of the two results touches this flag, so it has to be cleared here.
    g.isNewLevelStuffV2 = false;
    g.isHaveIAPShop = g.isHaveStartLevelPopup = true;
    Result20240409(g);
    g.goldValueMultiply = 2;
}

void Update20240702(Game& g, int v) {
    g.isHaveLive = g.isHaveLiveV2 = g.isHaveDailyQuest = g.isHaveDailyQuestV2 = v == 1;
    PlayerSecret* player = NewPlayer();
    if (!player) return;
    // Has just been set from v == 1: variant 1 starts a new player with 8 lives, the others with 5
    // hints.
    if (g.isHaveLiveV2) {
        player->lives = 8;
    } else {
        player->numHintStuff = 5;
    }
}

// Shared by the rows 20240710 and 20240709.
void Result20240710(Game& g) {
    g.isHaveLeaderboard = true;
    g.isHaveEndGameLeaderboard = g.isHaveLive = g.isHaveLiveV2 = g.isHaveDailyQuest = g.isHaveDailyQuestV2 = false;
}

// Leaves the Game alone. The switches are set on the first run only, so a player who changes them
// later keeps that choice.
void Update20240729(Game&, int v) {
    if (PlayerSecret* player = NewPlayer())
        player->isMusicTurnOn = player->isSoundTurnOn = player->isVibrateOn = v == 1;
}

// Ordered from the newest date to the oldest, with no date used twice, so a name can match only
// one row. A function sets just the flags it names, and the others keep what the Game already had.
// The lambdas capture nothing, which lets them stand in a constexpr table.
constexpr ABTestActions kAndroidTests[] = {
    {20241216, kOverrides, [](Game& g) { g.isHaveEndgameRewardBalance = false; },
     [](Game& g, int v) { g.isHaveLeaderboardV3 = v == 1; }},
    {20241202, kOverrides,
     [](Game& g) {
         g.isHaveSFAv2 = true;
         // The flag that 20241118 varies; this result turns it off for everyone.
         g.isHaveCollection = false;
     },
     [](Game& g, int v) { g.isHaveEndgameRewardBalance = v == 1; }},
    {20241118, kOverrides,
     [](Game& g) {
         // The flag that variant 2 of 20241104 turns on.
         g.isHaveLuckyWheel = false;
         g.isHaveAdsBreak = true;
     },
     [](Game& g, int v) { g.isHaveCollection = v == 1; }},
    {20241111, kOverrides, [](Game& g) { g.isHaveEmptyShelf = false; },
     [](Game& g, int v) { g.isHaveLuckyWheelStuff = v == 1; }},
    {20241104, kOverrides,
     [](Game& g) { g.isHaveMovingShelf = g.isNewLevelStuffV10 = g.isHaveEventInfoInStartPopup = true; },
     [](Game& g, int v) {
         // A three-way test: variant 1 gets the one flag, variant 2 the other, and variant 0
         // neither. No variant gets both.
         g.isHaveEmptyShelf = v == 1;
         g.isHaveLuckyWheel = v == 2;
     }},
    {20241015, kOverrides,
     [](Game& g) { g.isHaveWinStreak = g.isHaveComboRocketSetting = g.isHaveDecorationRewardProgress = true; },
     [](Game& g, int v) {
         // Variant 1 gets two flags together and variant 2 the third. The result of 20241104 turns
         // on all three, a mix that no variant here has.
         g.isHaveMovingShelf = v == 1;
         g.isNewLevelStuffV10 = v == 1;
         g.isHaveEventInfoInStartPopup = v == 2;
     }},
    {20241008, kOverrides, [](Game& g) { g.isHaveEconomicBalance = g.isHaveUnlockShelfGold = true; },
     [](Game& g, int v) {
         g.isHaveRemoveDecorationReward = v == 1;
         g.isHaveDecorationRewardProgress = v == 2;
     }},
    {20241001, kOverrides, [](Game& g) { g.isHaveNavigation = true; },
     [](Game& g, int v) {
         // No variant has both flags, while the result of 20241008 turns on both.
         g.isHaveEconomicBalance = v == 1;
         g.isHaveUnlockShelfGold = v == 2;
     }},
    {20240916, kOverrides, [](Game& g) { g.isHaveUserSegmentV2 = true; },
     [](Game& g, int v) {
         g.isNewLevelStuffV9 = v == 1;
         g.isLimitContinueRA = v == 2;
     }},
    {20240909, kOverrides, [](Game& g) { g.isAddNewItem = g.isHaveNewFlowEndGame = g.isHaveNewFlowEndGameV2 = true; },
     [](Game& g, int v) {
         // The result of 20240916 later fixes this flag to true and leaves isNotiV2 untouched.
         g.isHaveUserSegmentV2 = v == 1;
         g.isNotiV2 = v == 2;
     }},
    {20240905, kOverrides, [](Game&) { SetContinueSeconds(60); },
     [](Game& g, int v) {
         g.isHaveTreasureIslandV2 = v == 1;
         g.isAddNewItem = v == 2;
     }},
    {20240826, kOwnPlayers, nullptr, [](Game&, int v) { SetContinueSeconds(v == 1   ? 90
                                                                           : v == 2 ? 60
                                                                                    : 120); }},
    {20240819, kOverrides,
     [](Game& g) {
         // Reverses variant 1 of 20240812, which turned this flag on.
         g.isHaveLevelRace = false;
         g.isHaveLive = g.isNewLevelStuffV8 = g.isHaveDailyQuest = g.isHaveDailyQuestV2 = g.isHaveMasterPass =
             g.isHaveTreasureIsland = g.isHaveLeaderboard = true;
         // The same value that variant 1 of 20240813 gets; there variant 2 gets 5 and the rest 3.
         g.LevelStartSFA = 4;
     },
     [](Game& g, int v) { g.isHaveNewFlowEndGame = v == 1; }},
    {20240815, kOverrides, [](Game& g) { g.LevelStartSFA = 4; },
     [](Game& g, int v) {
         Log::Error("UpdateAb20240815");
         g.isHaveEndlessTreasure = v == 1;
     }},
    {20240813, kOverrides, [](Game& g) { g.isHaveSoldOut = false; },
     [](Game& g, int v) { g.LevelStartSFA = v == 1   ? 4
                                            : v == 2 ? 5
                                                     : 3; }},
    {20240812, kOverrides,
     [](Game& g) {
         // Holds two flags steady while the level race varies. The row 20240801 varies the same
         // race flag but fixes only this one.
         g.isHaveDailyRewardV2 = false;
         g.isNewLevelStuffV8 = true;
     },
     [](Game& g, int v) { g.isHaveLevelRace = v == 1; }},
    {20240805, kOverrides, [](Game& g) { g.isNewLevelStuffV8 = true; },
     [](Game& g, int v) { g.isHaveSoldOut = v == 1; }},
    {20240801, kOverrides, [](Game& g) { g.isHaveDailyRewardV2 = false; },
     [](Game& g, int v) { g.isHaveLevelRace = v == 1; }},
    {20240730, kOwnPlayers, [](Game& g) { g.isNewLevelStuffV7 = false; },
     [](Game& g, int v) { g.isNewLevelStuffV8 = v == 1; }},
    {20240729, kOwnPlayers, nullptr, Update20240729},
    {20240728, kOverrides,
     [](Game& g) { g.isHaveMasterPass = g.isHaveLive = g.isHaveDailyQuest = g.isHaveDailyQuestV2 = true; },
     [](Game& g, int v) { g.isHaveDailyRewardV2 = v == 1; }},
    {20240724, kOverrides,
     [](Game& g) {
         // Like the result of 20240722, with isHaveDailyRewardV2 switched off as well; the two
         // rows vary the same flag.
         g.isHaveMasterPass = true;
         g.isHaveBlindMode = g.isHaveDailyRewardV2 = false;
     },
     [](Game& g, int v) { g.isFixedLevel = v == 1; }},
    {20240723, kOverrides, [](Game& g) { g.isHaveMasterPass = true; },
     [](Game& g, int v) { g.isNewLevelStuffV7 = v == 1; }},
    {20240722, kOverrides,
     [](Game& g) {
         g.isHaveMasterPass = true;
         g.isHaveBlindMode = false;
     },
     [](Game& g, int v) { g.isFixedLevel = v == 1; }},
    {20240721, kOverrides, [](Game& g) { g.isHaveMasterPass = true; },
     [](Game& g, int v) { g.isNewLevelStuffV7 = v == 1; }},
    {20240716, kOverrides,
     [](Game& g) {
         g.isHaveDailyQuest = g.isHaveDailyQuestV2 = g.isHaveLive = true;
         // Uses the first version of lives without the second: isHaveLive is on above and
         // isHaveLiveV2 is off here.
         g.isHaveLiveV2 = g.isHaveRemoveCombo10 = false;
     },
     [](Game& g, int v) { g.isHaveBlindMode = v == 1; }},
    {20240714, kOverrides,
     [](Game& g) {
         g.isHaveLive = g.isHaveDailyQuest = g.isHaveDailyQuestV2 = true;
         // Switches off both versions of the end-game leaderboard, which the update of 20240712
         // turns on and off together.
         g.isHaveLiveV2 = g.isHaveEndGameLeaderboard = g.isHaveEndGameLeaderboardV2 = false;
     },
     [](Game& g, int v) { g.isHaveMasterPass = v == 1; }},
    {20240712, kOverrides,
     [](Game& g) {
         g.isHaveDailyQuest = g.isHaveDailyQuestV2 = g.isHaveLive = true;
         g.isHaveLiveV2 = false;
     },
     [](Game& g, int v) {
         g.isHaveEndGameLeaderboardV2 = v == 1;
         g.isHaveEndGameLeaderboard = v == 1;
         // Does not depend on the variant, so the group without the end-game leaderboards gets
         // this one too.
         g.isHaveLeaderboard = true;
     }},
    {20240710, kOverrides, Result20240710, [](Game& g, int v) { g.isHaveRemoveCombo10 = v == 1; }},
    {20240709, kOverrides, Result20240710, nullptr},
    {20240702, kOverrides,
     [](Game& g) {
         // Sets these two flags as Result20240710 does, but leaves lives and daily quests alone,
         // since the update of this row decides those.
         g.isHaveLeaderboard = true;
         g.isHaveEndGameLeaderboard = false;
     },
     Update20240702},
    {20240626, kOwnPlayers, nullptr,
     [](Game& g, int v) {
         // Both flags follow variant 1, so the test compares having the two together with having
         // neither.
         g.isHaveLive = v == 1;
         g.isHaveDailyQuest = v == 1;
     }},
    {20240625, kOwnPlayers,
     [](Game& g) {
         // The update of 20240626 sets the same two flags by variant, so if both run on one Game,
         // the later call decides.
         g.isHaveLive = g.isHaveDailyQuest = false;
         g.isHaveLeaderboard = true;
     },
     [](Game& g, int v) { g.isHaveEndGameLeaderboard = v == 1; }},
    {20240624, kOverrides, [](Game& g) { g.isHelperV3 = false; }, nullptr},
    {20240619, kOwnPlayers, nullptr, [](Game& g, int v) { g.isHaveLive = v == 1; }},
    {20240613, kOwnPlayers, nullptr, [](Game& g, int v) { g.isHelperV3 = v == 1; }},
    {20240610, kOverrides,
     [](Game& g) {
         g.isHaveUserSegment = g.isHaveTreasureIsland = g.isHavePiggyBank = g.isNewLevelStuff = g.isNewLevelStuffV5 =
             true;
         // The flag that 20240521 varies, off here while isNewLevelStuffV5 stays on.
         g.isNewLevelStuffV6 = false;
     },
     nullptr},
    {20240531, kOverrides,
     [](Game& g) {
         // Clears the flags that the updates of 20240520 and 20240521 turn on for variant 1.
         g.isHavePopupMidegameSegment = g.isNewLevelStuffV6 = false;
         g.isHavePiggyBank = true;
     },
     [](Game& g, int v) { g.isHaveGoodSortMode = v == 1; }},
    {20240521, kOverrides, [](Game& g) { g.isHaveTreasureIsland = g.isNewLevelStuff = g.isNewLevelStuffV5 = true; },
     [](Game& g, int v) { g.isNewLevelStuffV6 = v == 1; }},
    {20240520, kOverrides,
     [](Game& g) { g.isHaveUserSegment = g.isHaveTreasureIsland = g.isNewLevelStuff = g.isNewLevelStuffV5 = true; },
     [](Game& g, int v) { g.isHavePopupMidegameSegment = v == 1; }},
    {20240517, kOwnPlayers, nullptr, [](Game& g, int v) { g.isHaveTreasureIsland = v == 1; }},
    {20240514, kOverrides, [](Game& g) { g.isNewLevelStuffV4 = true; },
     [](Game& g, int v) {
         // On for every variant, so that the groups differ only in isNewLevelStuffV5.
         g.isNewLevelStuff = true;
         g.isNewLevelStuffV5 = v == 1;
     }},
    {20240513, kOverrides,
     [](Game& g) {
         // Both flags are on, as for variant 1 of 20240506.
         g.isNewLevelStuff = g.isNewLevelStuffV4 = true;
         g.goldValueMultiply = 2;
     },
     [](Game& g, int v) { g.isHaveTreasureIsland = v == 1; }},
    {20240506, kOverrides, [](Game& g) { g.goldValueMultiply = 2; },
     [](Game& g, int v) {
         // On for both groups; only isNewLevelStuffV4 depends on the variant.
         g.isNewLevelStuff = true;
         g.isNewLevelStuffV4 = v == 1;
     }},
    {20240427, kOverrides,
     [](Game& g) {
         g.isLevelFlowUpdate = false;
         // The value that the update of this row also gives outside variant 1, which gets 2.5.
         g.goldValueMultiply = 2;
     },
     [](Game& g, int v) { g.goldValueMultiply = v == 1 ? 2.5f : 2; }},
    {20240426, kOverrides, [](Game& g) { g.goldValueMultiply = 2; },
     [](Game& g, int v) { g.isEndGameRewardV3 = v == 1; }},
    {20240422, kOverrides, Result20240422, nullptr},
    {20240419, kOverrides, [](Game& g) { g.isLevelFlowUpdate = false; },
     [](Game& g, int v) { g.goldValueMultiply = v == 1 ? 3 : 2; }},
    {20240415, kOverrides, [](Game& g) { g.goldValueMultiply = 2; },
     [](Game& g, int v) { g.isLevelFlowUpdate = v == 1; }},
    {20240409, kOverrides, Result20240409, [](Game& g, int v) { g.goldValueMultiply = v == 1 ? 2 : 1; }},
    {20240404, kOverrides, [](Game& g) { g.isHaveStartLevelPopup = g.isHaveIAPShop = true; }, Update20240404},
    {20240403, kOwnPlayers, [](Game& g) { g.isHaveIAPShop = true; },
     [](Game& g, int v) {
         // Set again here because an update may run without the result of its row, and the test
         // needs the shop in both groups.
         g.isHaveIAPShop = true;
         g.isDisableIAPShopPopup = v == 1;
     }},
    {20240326, kOverrides, [](Game& g) { g.isHaveIAPShop = true; },
     [](Game& g, int v) {
         // The shop is on whatever the variant. Unlike in 20240403, variant 1 also gets
         // isNewLevelStuffV3, so two things change at once.
         g.isHaveIAPShop = true;
         g.isDisableIAPShopPopup = v == 1;
         g.isNewLevelStuffV3 = v == 1;
     }},
    {20240320, kOverrides, [](Game& g) { g.isNewLevelStuff = g.isNewLevelStuffV2 = false; },
     [](Game& g, int v) {
         // The two flags change together, so variant 1 has both and the others neither.
         g.isHaveHighlight = v == 1;
         g.isDefaultLevelV2 = v == 1;
     }},
    {20240319, kOverrides, Result20240319,
     [](Game& g, int v) {
         g.isNewLevelStuff = v == 1;
         g.isNewLevelStuffV2 = v == 1;
     }},
    {20240311, kOverrides, Result20240319,
     [](Game& g, int v) {
         // Does the same as the row 20240319, but needs a row of its own because names are matched
         // by date.
         g.isNewLevelStuff = v == 1;
         g.isNewLevelStuffV2 = v == 1;
     }},
    {20240227, kOverrides,
     [](Game& g) {
         // The same three values that Update20240206 gives to variant 0.
         g.isHaveDecoration = g.isHaveStuffMode = true;
         g.isHaveSagaMap = false;
     },
     Update20240227},
    {20240206, kOwnPlayers, nullptr, Update20240206},
    {20240205, kOwnPlayers, nullptr, Update20240206},
    {20240115, kOwnPlayers, nullptr, Update20240206},
};

// Shared by the iOS rows 20230914 and 20230811.
void Result20230914(Game& g) {
    g.isLevelDifficultyV7 = g.isHaveEndGameReward = g.isHaveDailyChallenge = true;
    g.isHavePopupMidGame = g.haveLevelStack = true;
}

// Also ordered from newest to oldest. The rows 20230525 and 20230412 have neither function, so
// their names run nothing and the Game keeps its flags.
constexpr ABTestActions kIosTests[] = {
    {20230918, kOwnPlayers, nullptr,
     [](Game& g, int v) {
         g.haveAddSlot = g.haveAddSlotV2 = g.isHaveTileReturn = v == 1;
         // Variant 0 has 7 slots and the others 6; variant 1 gets the three flags above along with
         // its smaller number.
         g.gameDefaultSlot = v == 0 ? 7 : 6;
     }},
    {20230914, kOverrides, Result20230914, nullptr},
    {20230826, kOverrides,
     [](Game& g) {
         g.levelDifficultyVer = 2;
         // Only these two flags and the difficulty version are set; the flags of Result20230914
         // keep their values.
         g.useLevelV6 = g.haveLevelStack = true;
     },
     nullptr},
    {20230811, kOverrides, Result20230914, nullptr},
    {20230622, kOwnPlayers, nullptr,
     [](Game& g, int v) {
         // Off for every variant; the row 20230616 is the one that varies it.
         g.haveLockMode = false;
         g.haveLevelStack = v == 1;
         g.useLevelV6 = v == 1;
     }},
    {20230616, kOwnPlayers, nullptr, [](Game& g, int v) { g.haveLockMode = v == 1; }},
    {20230612, kOwnPlayers, nullptr, [](Game& g, int v) { g.haveLevelStack = v == 1; }},
    {20230531, kOwnPlayers, nullptr,
     [](Game& g, int v) {
         // Variant 1 gets the extra slot, variant 2 the intro and effect, and variant 0 neither.
         g.haveAddSlot = v == 1;
         g.haveIntroAndEffect = v == 2;
     }},
    {20230525, kOverrides, nullptr, nullptr},
    {20230507, kOwnPlayers, [](Game& g) { g.levelDifficultyVer = 2; },
     [](Game& g, int v) { g.levelDifficultyVer = v == 1 ? 2 : 1; }},
    {20230412, kOwnPlayers, nullptr, nullptr},
};

}  // namespace

std::span<const ABTestActions> AndroidTestActions() {
    // The span refers to a table with static storage, so it stays valid for the whole run.
    return kAndroidTests;
}

std::span<const ABTestActions> IosTestActions() {
    return kIosTests;
}

// Runs at most one function, and none for a name that fits no row. The variant is ignored for a
// result.
void RunTestAction(std::span<const ABTestActions> table, const std::string& name, Game& game, int variant) {
    const auto isNamed = [&](std::string_view prefix, int date) {
        // What follows the prefix must be the date and nothing more: after the prefix, 20240206
        // matches its row, while 20240206b matches none. starts_with is tested first, so substr
        // never starts beyond the end of the name, where it would throw.
        return name.starts_with(prefix) && name.substr(prefix.size()) == std::to_string(date);
    };
    for (const ABTestActions& actions : table) {
        // A null function is passed over before the name is compared, so asking for the result of
        // a row that has none leaves the Game unchanged.
        if (actions.result && isNamed(ABTestConfig::RESULT_PREFIX, actions.date)) return actions.result(game);
        if (actions.update && isNamed(ABTestConfig::UPDATE_PREFIX, actions.date)) return actions.update(game, variant);
    }
}

}  // namespace Qelv
