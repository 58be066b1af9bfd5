/*
 * Plays the decoration of the home screen: hammers are spent on the objects of a scene, a finished
 * scene pays its rewards and opens the next, and the last one leads back to the first with a
 * higher loop count. The fixture can place the player at any point of that loop by writing player
 * data, which has to happen before EnterBuildView shows home again. Expected payouts are read from
 * the same config table as the game's, before the scene is finished. Other tests quit at chosen
 * moments, run short of hammers, take rewards away or load tables that must be refused.
 */
#include "core/config/decoration_config.h"
#include "core/config/game_config.h"
#include "core/config/win_streak_config.h"
#include "core/player/owed_payments.h"
#include "features/albums/collection_controller.h"
#include "features/decoration/decoration_group.h"
#include "features/decoration/decoration_object.h"
#include "features/decoration/decoration_point.h"
#include "features/decoration/hammer_animation.h"
#include "features/lives/live_config.h"
#include "flow/home/screen_decoration.h"
#include "play/level_flow/level_flow_test.h"

namespace Qelv {
namespace {

using enum DecorationScene;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class DecorationTest : public LevelFlowTest {
protected:
    static ScreenDecoration& Home() { return UI().ScreenDecoration(); }
    static DecorationConfig& Table() { return Config().decorationConfig(); }
    // The payout depends on the loop count, so call this before the scene is finished, as
    // finishing the last one raises the count. The payout must hold a gold entry, because the
    // found element is read without a check; CardsOf turns a missing entry into 0.
    static int GoldOf(DecorationScene scene) {
        const auto payout = Table().GetPayout(scene, PlayerData().countDecorLoop);
        return std::ranges::find(payout, RewardType::Gold, &Reward::type)->quantity;
    }
    static int CardsOf(DecorationScene scene) {
        const auto payout = Table().GetPayout(scene, PlayerData().countDecorLoop);
        const auto cards = std::ranges::find(payout, RewardType::Card, &Reward::type);
        return cards == payout.end() ? 0 : cards->quantity;
    }
    static int PicturesCollected() {
        return static_cast<int>(Shared::CollectionController().DataSave().claimedPicture.size());
    }
    void EnterBuildView(int hammers) {
        // Set before the event, so that home comes up with the new hammer count.
        PlayerData().currentHammer = hammers;
        RaiseEvent(EventList::GamePlay::SHOW_DECO);
        game->TapWhenReady("btnBuild");
        game->Wait(1);
    }
    /// Leaves only the last step of the scene's last object.
    static void NearlyFinish(DecorationScene scene) {
        PlayerData().currentDecorationScene = scene;
        // An object is complete at 3 steps. All are written as complete and the last is then taken
        // back to 2, so one more build finishes the scene.
        for (const DecorType type : Table().GetListDecors(scene)) PlayerData().builtDecoration[type] = 3;
        --PlayerData().builtDecoration[Table().GetListDecors(scene).back()];
    }
    // Expects a scene that has just been finished. It returns after the reward popup has closed,
    // when the balances can be compared.
    void Claim() {
        game->TapWhenReady("btnNext");
        game->TapWhenReady("btnClaim");
        ASSERT_TRUE(game->WaitUntil([&] { return !game->IsShowing("PopupGetReward"); }));
        game->Wait(1);
    }
};

TEST_F(DecorationTest, AllFiveScenesAreBuiltPaidAndLooped) {
    StartAtHome(2);
    int hammers = 500;
    for (const DecorationScene scene : {Beach, Desert, Autumn, Winter, Japan, Beach}) {
        SCOPED_TRACE(EnumName(scene));
        EnterBuildView(hammers);
        ASSERT_EQ(Home().CurrentDecoration().decorationScene, scene);
        ASSERT_EQ(Home().NumBuilt(), 0);
        const int gold = PlayerData().gold + GoldOf(scene);
        // A scene takes 15 builds, three for each of its five objects, and each build costs
        // GetRequireHammer. The cost is taken now because the loop count may change when the scene
        // is done.
        hammers -= 15 * Table().GetRequireHammer(scene, PlayerData().countDecorLoop);
        for (int step = 0; step < 3; ++step) {
            for (const DecorType type : Table().GetListDecors(scene)) game->Tap("btnBuild" + EnumName(type));
            game->Wait(2);
        }
        EXPECT_FALSE(game->CanReach("btnCloseBuild"));
        Claim();
        EXPECT_EQ(PlayerData().gold, gold);
        EXPECT_EQ(PlayerData().currentHammer, hammers);
    }
    // The list ends with Beach a second time. Japan closes the first round and raises the count to
    // 1, and the second Beach then leads to Desert without raising it again.
    EXPECT_EQ(PlayerData().countDecorLoop, 1);
    EXPECT_EQ(PlayerData().currentDecorationScene, Desert);
    // Six scenes of 15 builds make 90, yet only five hammer animations exist, so they don't pile
    // up with each build. Inactive nodes are included in the search so that idle ones count too.
    EXPECT_EQ(Home().node().FindAllBelow<HammerAnimation>(Search::IncludeInactive).size(), 5u);
}

TEST_F(DecorationTest, ASceneOfTheSecondRoundPutsItsCardsInTheAlbumsOnlyWhenTheyAreOn) {
    StartAtHome(30);
    for (const bool isHaveCollection : {true, false}) {
        SCOPED_TRACE(isHaveCollection);
        game->SkipToLevel(30);
        Game().isHaveCollection = isHaveCollection;
        PlayerData().countDecorLoop = 1;
        NearlyFinish(Beach);
        const auto payout = Table().GetPayout(Beach, 1);
        // The count is compared with a bool: exactly one card entry when the albums are on, none
        // when they are off.
        EXPECT_EQ(std::ranges::count(payout, RewardType::Card, &Reward::type), isHaveCollection);
        // Taken anew in each pass, so that pictures from the pass with albums don't count as new
        // in the one without.
        const std::size_t cards = Shared::CollectionController().DataSave().claimedPicture.size();
        EnterBuildView(10);
        game->Tap("btnBuild" + EnumName(Table().GetListDecors(Beach).back()));
        game->Wait(2);
        Claim();
        EXPECT_EQ(game->IsShowing("PopupCollectionCardOpen"), isHaveCollection);
        // Only growth is checked and no exact number, because a card drawn twice adds no picture.
        EXPECT_EQ(Shared::CollectionController().DataSave().claimedPicture.size() > cards, isHaveCollection);
        EXPECT_EQ(OwedPayments().cardsToDraw, 0);
    }
}

class QuitWhileFinishingTest : public DecorationTest, public testing::WithParamInterface<std::string> {};

TEST_P(QuitWhileFinishingTest, TheRewardIsPaidOnce) {
    StartAtHome(2);
    // Japan ends the loop, so one build here pays the reward, raises the loop count and returns to
    // Beach, and a quit can fall between any of them.
    NearlyFinish(Japan);
    EnterBuildView(3);
    const int gold = PlayerData().gold + GoldOf(Japan);
    const int cards = CardsOf(Japan), pictures = PicturesCollected();
    const std::string& moment = GetParam();

    game->Tap("btnBuildShiba");
    // HammerFlying restarts right after the tap. The other moments let the build land first:
    // Banner stops before btnNext, ChestClosed one second after it and ChestOpen three seconds
    // after it.
    if (moment == "HammerFlying") {
        game->Restart();
    } else {
        game->Wait(2);
        if (moment != "Banner") game->Tap("btnNext");
        game->Wait(moment == "ChestOpen" ? 3 : 1);
        game->KillAndRestart();
    }
    game->Wait(2);
    // Once the chest is open the reward counts as taken, and the restart has nothing left to
    // claim. At the earlier moments the player returns to a finished scene and claims it there.
    if (moment != "ChestOpen") Claim();

    // Restarts once more, so that a reward still waiting in the save would be paid again and show
    // in the gold below.
    game->Restart();
    game->Wait(2);
    EXPECT_TRUE(game->CanReach("btnPlay"));
    // The scene's cards go into the albums, and each one drawn again pays its gold.
    const int duplicates = cards - (PicturesCollected() - pictures);
    EXPECT_EQ(PlayerData().gold, gold + duplicates * CollectionController::GOLD_PER_DUPLICATE);
    EXPECT_EQ(PlayerData().currentHammer, 0);
    EXPECT_EQ(PlayerData().currentDecorationScene, Beach);
    EXPECT_EQ(PlayerData().countDecorLoop, 1);
}

// The values also become the test names, for which GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Moments, QuitWhileFinishingTest,
                         testing::Values("HammerFlying", "Banner", "ChestClosed", "ChestOpen"),
                         [](const auto& moment) { return moment.param; });

TEST_F(DecorationTest, WithRewardsRemovedNextOnlyMovesOn) {
    StartAtHome(2);
    Game().isHaveRemoveDecorationReward = true;
    NearlyFinish(Beach);
    EnterBuildView(1);
    game->Tap("btnBuildSunbed");
    // Claim() isn't used here, because btnNext leads straight home without a reward popup.
    game->TapWhenReady("btnNext");
    EXPECT_TRUE(Offers("btnPlay"));
    EXPECT_EQ(Home().CurrentDecoration().decorationScene, Desert);
    EXPECT_EQ(PlayerData().gold, 0);
}

TEST_F(DecorationTest, ASceneThatPaysNothingStillLeadsToTheNext) {
    StartAtHome(2);
    // Only the rewards are emptied and the flag that removes them is left alone, so the usual way
    // of finishing runs with nothing to pay.
    Table().data.front().rewards.clear();
    NearlyFinish(Beach);
    EnterBuildView(1);
    game->Tap("btnBuildSunbed");
    game->TapWhenReady("btnNext");
    EXPECT_TRUE(Offers("btnPlay"));
    EXPECT_EQ(Home().CurrentDecoration().decorationScene, Desert);
}

TEST_F(DecorationTest, TooFewHammersBuildNothingAndStillLeaveAWayOut) {
    StartAtHome(2);
    Game().isLevelFlowUpdate = true;
    PlayerData().isAutoShowGetMore = false;
    PlayerData().currentDecorationScene = Autumn;
    // A step costs 2 hammers here: 3 pay for one build and leave 1, too few for the second tap on
    // btnBuildBear.
    EnterBuildView(3);
    EXPECT_EQ(Home().NumCanBuild(), 1);
    // There is no way out while a build can be paid for. After the only affordable one,
    // btnCloseBuild can be tapped below.
    EXPECT_FALSE(game->CanReach("btnCloseBuild"));

    game->Tap("btnBuildBear");
    game->Wait(3);
    game->Tap("btnBuildBear");
    EXPECT_EQ(PlayerData().currentHammer, 1);
    EXPECT_EQ(Home().NumBuilt(), 1);
    // Both taps are counted, including the one that built nothing. With isAutoShowGetMore off,
    // that tap brings up no popup either.
    EXPECT_EQ(Pushed("click_btn_build_item"), 2);
    EXPECT_THAT(game->Showing(), ElementsAre("ScreenDecoration"));
    game->Tap("btnCloseBuild");
    EXPECT_TRUE(Offers("btnPlay"));
}

TEST_F(DecorationTest, AWrongSetUpCostsNoHammers) {
    StartAtHome(2);
    EnterBuildView(4);
    DecorationObject& object = Home().CurrentDecoration().decorationObjects.front();
    // With an icon missing, OnBuild has to throw before it takes hammers or counts the step, or
    // the player would pay for a build that failed.
    object.icons.pop_back();
    EXPECT_ANY_THROW(object.decorPoint->OnBuild());
    EXPECT_EQ(PlayerData().currentHammer, 4);
    EXPECT_EQ(Home().NumBuilt(), 0);
}

TEST_F(DecorationTest, TheGetMorePopupPlaysTheNextLevelWhateverTheMapSays) {
    StartAtHome(3);
    // Far from the player's real level, so the text shows which one the popup follows: "Level 3"
    // and not 40.
    PlayerData().sagaMapLevel = 40;
    EnterBuildView(0);
    game->Tap("btnBuildBar");
    ASSERT_TRUE(Reaches("PopupGetMoreHammer"));
    EXPECT_THAT(game->Texts(), Contains("Level 3"));
    EXPECT_TRUE(game->CanReach("btnPlayBalloon")) << "a balloon level is open from level 7 on";
    game->TapWhenReady("btnPlay");
    ASSERT_TRUE(Reaches("ScreenInGameStuffMode"));
    // levelStuff counts from zero, so the third level is stored as 2.
    EXPECT_EQ(PlayerData().levelStuff, 2);
}

TEST_F(DecorationTest, TheTooltipHoldsEveryPayoutAndClosesOnATapElsewhere) {
    StartAtHome(2);
    Game().isHaveDecorationRewardProgress = Game().isHaveLive = true;
    // Variant 0 has neither flag, 1 adds the economic balance and 2 the albums as well. With two
    // rounds of five scenes that makes 3 * 2 * 5 = 30 views, none of which may throw.
    for (const int variant : {0, 1, 2}) {
        Game().isHaveEconomicBalance = variant > 0;
        Game().isHaveCollection = variant > 1;
        for (const int pass : {0, 1}) {
            PlayerData().countDecorLoop = pass;
            PlayerData().currentLoopRewards.clear();
            for (const DecorationScene scene : {Beach, Desert, Autumn, Winter, Japan}) {
                PlayerData().currentDecorationScene = scene;
                EXPECT_NO_THROW(Home().Show(ScreenDecoration::kBuildView, false));
            }
        }
    }
    // The loops end on Japan in the second round with all the flags on, so this is the payout that
    // the tooltip shows.
    game->TapWhenReady("btnReward");
    game->Wait(0.1f);
    // This tap leaves the tooltip open, and the one at y 420 falls elsewhere and closes it.
    game->TapAt({270, 190});
    EXPECT_THAT(game->Texts(), Contains("60m"));
    game->TapAt({270, 420});
    EXPECT_THAT(game->Texts(), Not(Contains("60m")));

    // Without lives, their entries have to be gone from the rewards of both rounds.
    Game().isHaveLive = false;
    for (const int pass : {0, 1}) {
        EXPECT_THAT(Table().GetRewards(Beach, pass),
                    Not(Contains(testing::Field(&DecorationReward::type, RewardType::Live))));
    }
}

TEST(ConfigurationTest, TablesThatWouldDivideByZeroOrFindNothingAreRefused) {
    // A zero price would end up as a divisor and an empty list would leave a lookup with nothing
    // to find, so both are stopped on loading and not during play.
    for (const char* json : {R"({"data": [{"requireHammer": 0, "decors": ["Bar"]}]})", R"({"data": [{"decors": []}]})",
                             R"({"loopData": {"requireHammer": 0}})"}) {
        EXPECT_ANY_THROW(FromJson<DecorationConfig>(json, ReadMode::Strict)) << json;
    }
    // The price is left out here and the table still loads, so only an explicit 0 is refused.
    EXPECT_NO_THROW(FromJson<DecorationConfig>(R"({"data": [{"decors": ["Bar"]}]})", ReadMode::Strict));
    EXPECT_ANY_THROW(FromJson<LiveConfig>(R"({"TimeToAddLive": 0})", ReadMode::Strict));
    EXPECT_ANY_THROW(FromJson<GameConfig>(R"({"ratingInterval": 0})", ReadMode::Strict));
    EXPECT_ANY_THROW(FromJson<WinStreakConfig>(R"({"datas": []})", ReadMode::Strict));
}

}  // namespace
}  // namespace Qelv
