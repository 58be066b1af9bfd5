/*
 * Opens the saga map at chosen levels and checks its path, its level choice and the ways from it
 * to building, the shop, quests and daily rewards. OpenMap writes the feature flags and the
 * player's progress first and then raises the event that shows the map, so whatever a test changes
 * in the settings has to be in place before that call. The tests then tap by node name and read
 * the result from the map screen, the player data or the screens showing.
 */
#include "core/config/game_theme_config.h"
#include "features/daily_quests/popup_daily_task_main_view.h"
#include "features/daily_reward/popup_daily_reward.h"
#include "flow/saga_map/saga_path.h"
#include "flow/saga_map/screen_map_saga.h"
#include "play/level_flow/level_flow_test.h"

namespace Qelv {
namespace {

using testing::ElementsAre;

class SagaMapTest : public LevelFlowTest {
protected:
    static ScreenMapSaga& Map() { return UI().ScreenMapSaga(); }
    void OpenMap(int level) {
        Game().isHaveSagaMap = true;
        Game().isHaveStartLevelPopup = false;
        // The stored level counts from 0 and the map's labels from 1, so level 24 is stored as 23.
        PlayerData().levelStuff = level - 1;
        PlayerData().sagaMapLevel = 1;
        RaiseEvent(EventList::GamePlay::SHOW_SAGA_MAP);
        game->Wait(0.5f);
    }
    // Searches the items under the map at the moment of the call and returns null when none
    // carries the level. The tests use the result unchecked, so ask for a level near the one just
    // opened.
    static SagaPathItem* Level(int level) {
        for (SagaPathItem& item : Map().node().FindAllBelow<SagaPathItem>()) {
            if (item.level == level) return &item;
        }
        return nullptr;
    }
};

TEST_F(SagaMapTest, ItReachesTheNextMilestoneAndOpensWithTheCurrentLevelInReach) {
    for (const Vec2 size : {Vec2{540, 1260}, Vec2{768, 1024}}) {
        game.reset();
        Start({.size = size}).SkipToLevel(2);
        // The counts fit ten levels to a segment, with the path drawn on to a milestone: level 10
        // still needs 1 segment, level 11 gets 3 (up to 30), 100 gets exactly 10 and 150 gets 20
        // (up to 200).
        for (const auto& [level, segments] :
             std::map<int, int>{{1, 1}, {7, 1}, {10, 1}, {11, 3}, {45, 6}, {58, 6}, {100, 10}, {150, 20}, {996, 100}}) {
            OpenMap(level);
            EXPECT_EQ(Map().scroller->numberBigItem, segments) << level;
            EXPECT_TRUE(game->CanReach(fmt::format("SagaMapItem-{}", level))) << level;
        }
    }
}

TEST_F(SagaMapTest, AnOldLevelIsReplayedAndALockedOneRefused) {
    StartAtHome(24);
    OpenMap(24);
    game->Tap("SagaMapItem-25");
    EXPECT_EQ(Map().chooseLevel, 24);
    game->Tap("SagaMapItem-23");
    EXPECT_TRUE(Level(23)->m_imgSelect->node().ActiveSelf());
    EXPECT_FALSE(Level(24)->m_imgSelect->node().ActiveSelf());

    game->Tap("playBtn");
    ASSERT_TRUE(Reaches("ScreenInGameStuffMode"));
    // Level 23 is being replayed, stored as 22.
    EXPECT_EQ(PlayerData().levelStuff, 22);
    // The event is raised directly because OpenMap would overwrite the stored level. The map must
    // choose 24 again by itself, which shows that replaying 23 did not lower the player's
    // progress.
    RaiseEvent(EventList::GamePlay::SHOW_SAGA_MAP);
    EXPECT_EQ(Map().chooseLevel, 24);
}

TEST_F(SagaMapTest, LevelTenGivesItsChestOnce) {
    StartAtHome(10);
    OpenMap(10);
    EXPECT_TRUE(Level(10)->m_Milestone->ActiveSelf());
    Win(10);
    game->TapWhenReady("collectBtn");
    game->Wait(5);
    // Exactly one entry is expected, so a chest recorded twice would fail here too.
    EXPECT_THAT(PlayerData().lstLevelCollectMileStone, ElementsAre(10));
    OpenMap(11);
    EXPECT_FALSE(Level(10)->m_Milestone->ActiveSelf());
}

TEST_F(SagaMapTest, BuildingOpensAtItsLevelAndClosingItReturnsToTheMap) {
    StartAtHome(8);
    OpenMap(8);
    EXPECT_FALSE(Map().btnBuild->interactable);
    OpenMap(9);
    game->Tap("btnBuild");
    game->TapWhenReady("btnCloseBuild");
    EXPECT_THAT(game->Showing(), ElementsAre("ScreenMapSaga"));
    EXPECT_TRUE(Offers("playBtn", 1));
}

TEST_F(SagaMapTest, TheShopOpensAndClosesWhereThereIsNoTabBar) {
    StartAtHome(9);
    Game().isDisableIAPShopPopup = true;
    OpenMap(9);
    // The settings button has another name on the map than on the building screen, so the caller
    // passes it. A failed ASSERT inside the lambda leaves the lambda, not the test.
    const auto visitShop = [&](const std::string& settingsButton) {
        game->TapWhenReady(settingsButton);
        game->TapWhenReady("btnShop");
        ASSERT_TRUE(Reaches("PopupShop"));
        game->Wait(1);
        game->TapWhenReady("btnClose");
        game->Wait(1);
        EXPECT_FALSE(game->CanReach("m_btnShop"));
    };
    visitShop("settingBtn");
    game->TapWhenReady("btnBuild");
    visitShop("m_btnSetting");
    EXPECT_THAT(game->Showing(), ElementsAre("ScreenDecoration"));
}

TEST_F(SagaMapTest, ASegmentUsedAgainShowsItsObjectsAgain) {
    StartAtHome(2);
    // Without pictures in the first theme, the segment at level 2 hides its objects node. The same
    // segment is then given other data, and has to switch the node back on, or a reused segment
    // would stay bare.
    Config().gameThemeConfig->listTheme.front().sagaObjectSprite = {};
    OpenMap(2);
    SagaPath& segment = *Map().node().FindBelow<SagaPath>();
    EXPECT_FALSE(segment.objects->node().ActiveSelf());
    segment.SetData(4);
    EXPECT_TRUE(segment.objects->node().ActiveSelf());
}

TEST_F(SagaMapTest, TheMapCarriesTheQuestsAndTheCalendarThatHomeWouldShow) {
    StartAtHome(20);
    Game().isHaveDailyQuest = Game().isHaveDailyChallenge = true;
    OpenMap(20);
    ASSERT_TRUE(Offers("btnDailyQuest"));
    game->Tap("btnDailyQuest");
    ASSERT_TRUE(Reaches("PopupDailyTaskMainView"));
    UI().popups->PopupDailyTaskMainView().Hide();
    game->Wait(1);
    EXPECT_TRUE(Map().iconNotiBtnDailyChallenge->ActiveSelf()) << "today's challenge is still to play";
    game->TapWhenReady("btnDailyChallenge");
    EXPECT_TRUE(Reaches("PopupDailyChallenge"));
    EXPECT_EQ(Pushed("click_btn_daily"), 1);
}

TEST_F(SagaMapTest, TheMapCarriesTheDailyRewardOfEitherVariant) {
    StartAtHome(4);
    Game().isHaveDailyReward = true;
    Game().isHaveDailyRewardV2 = false;
    OpenMap(4);
    EXPECT_FALSE(game->CanReach("btnDailyReward")) << "the reward opens at level 5";

    OpenMap(6);
    ASSERT_TRUE(Offers("btnDailyReward"));
    EXPECT_TRUE(Map().btnDailyReward->objNoti->ActiveSelf());
    game->Tap("btnDailyReward");
    ASSERT_TRUE(Reaches("PopupDailyReward"));
    game->TapWhenReady("btnCard4");
    game->TapWhenReady("btnClaim");
    game->Wait(2);
    EXPECT_FALSE(Map().btnDailyReward->objNoti->ActiveSelf()) << "today's card is taken";
    UI().popups->PopupDailyReward().Hide();

    // The first variant's flag stays on, so this also checks that the second variant's button
    // replaces the first one's and does not stand beside it.
    Game().isHaveDailyRewardV2 = true;
    OpenMap(6);
    EXPECT_FALSE(game->CanReach("btnDailyReward"));
    ASSERT_TRUE(Offers("dailyRewardV2HomeButton"));
    game->Tap("dailyRewardV2HomeButton");
    EXPECT_TRUE(Reaches("PopupDailyRewardV2"));
}

}  // namespace
}  // namespace Qelv
