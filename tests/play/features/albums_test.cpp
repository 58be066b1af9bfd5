/*
 * Tests the picture albums: drawing cards, paying gold for duplicates, opening albums by level,
 * and the screens that show and claim them. A draw records its pictures at once but leaves the
 * gold for duplicates as an owed payment, settled by the next button or at the following start of
 * the game. The first fixture works on the controller and its save, while the second reaches the
 * same data through the tab bar, the album list and an album's page. Restarts in between show
 * which steps have been saved together.
 */
#include <set>

#include "core/player/owed_payments.h"
#include "engine/input/input.h"
#include "features/albums/collection_album.h"
#include "features/albums/collection_controller.h"
#include "features/albums/collection_picture.h"
#include "features/albums/popup_collection.h"
#include "features/albums/popup_collection_card_open.h"
#include "play/level_flow/level_flow_test.h"
#include "ui/header/panel_navigation.h"

namespace Qelv {
namespace {

class AlbumsTest : public LevelFlowTest {
protected:
    void SetUp() override {
        LevelFlowTest::SetUp();
        StartAtHome(30);
        Game().isHaveCollection = true;
    }
    static Qelv::CollectionController& Albums() { return Shared::CollectionController(); }
    static CollectionDataSave& Save() { return Albums().DataSave(); }
    /// Every picture of every album open now, so that each card is drawn again.
    static void CollectAllOpen() {
        for (const CollectionAlbumData& album : Albums().DataConfig().albumDatas) {
            if (!album.IsUnlock()) continue;
            for (int picture = 0; picture < CollectionController::PICTURE_PER_ALBUM; ++picture) {
                Save().ClaimPicture(album.albumIndex, picture);
            }
        }
    }
    // The callback captures the fixture and counts its calls, so a test can tell a caller that
    // went on once from one that went on twice or not at all.
    void Draw(int cards) {
        Albums().CollectNewCards(
            cards, [this] { ++calledBack; }, "test");
    }

    int calledBack = 0;
};

TEST_F(AlbumsTest, CardsAreRecordedAtOnceAndDuplicatesPayAfterNext) {
    CollectAllOpen();
    const int gold = PlayerData().gold;
    Draw(3);
    EXPECT_EQ(Pushed("collection_claim"), 3);
    // Three duplicates at 50 gold each. The sum is owed and not yet in the player's gold, which
    // changes with the tap on the next button.
    EXPECT_EQ(OwedPayments().cardDuplicateGold, 150);
    // Stops half a second before the button is due, so a button that came too early would be
    // caught.
    game->Wait(PopupCollectionCardOpen::kNextSeconds - 0.5f);
    EXPECT_FALSE(game->CanReach("m_btnNext")) << "the cards are still being turned";
    game->TapWhenReady("m_btnNext");
    EXPECT_EQ(PlayerData().gold, gold + 150);
    EXPECT_EQ(OwedPayments().cardDuplicateGold, 0);
    // The gold is there right after the tap, but the callback comes later, when the popup has gone
    // its way, and has to be waited for.
    EXPECT_TRUE(game->WaitUntil([&] { return calledBack == 1; }, 5));
}

// The two duplicates owe 100 gold when the game is killed. The first start pays it and the second
// must not, so the debt has to be cleared in the save together with the payment.
TEST_F(AlbumsTest, AGameEndedBeforeNextStillPaysTheDuplicatesOnce) {
    CollectAllOpen();
    const int gold = PlayerData().gold;
    Draw(2);
    game->Wait(1);
    game->KillAndRestart();
    EXPECT_EQ(PlayerData().gold, gold + 100);
    game->Restart();
    EXPECT_EQ(PlayerData().gold, gold + 100);
}

TEST_F(AlbumsTest, NewCardsAreFlaggedOnceAndMarkTheTab) {
    Draw(20);
    const int albums =
        static_cast<int>(std::ranges::count_if(Albums().DataConfig().albumDatas, &CollectionAlbumData::IsUnlock));
    EXPECT_LE(Save().claimedPicture.size(), std::size_t(albums * CollectionController::PICTURE_PER_ALBUM));
    EXPECT_TRUE(Save().isNeedNotiHome);
    // The draw is random, so the expected sum comes from its outcome: 17 different pictures out of
    // 20 cards, for example, leave 3 duplicates and 150 gold. This relies on the collection being
    // empty at the start.
    const int duplicates = 20 - static_cast<int>(Save().claimedPicture.size());
    EXPECT_EQ(OwedPayments().cardDuplicateGold, duplicates * CollectionController::GOLD_PER_DUPLICATE);
    for (const CollectionClaimedData& picture : Save().claimedPicture) {
        EXPECT_TRUE(Albums().DataConfig().CollectionAlbumData(picture.albumIndex)->IsUnlock());
    }
}

TEST_F(AlbumsTest, MoreCardsThanSlotsGetSlotsOfTheirOwn) {
    Draw(6);
    game->Wait(1);
    const auto& slots = UI().popups->PopupCollectionCardOpen().m_imgCardOppens;
    // Counts the active slots and not the size of the list, since slots left inactive don't show a
    // card.
    EXPECT_EQ(std::ranges::count_if(slots, [](const auto& slot) { return slot->node().ActiveSelf(); }), 6);
}

TEST_F(AlbumsTest, NoCardsStillShowThePopupAndWithTheAlbumsOffTheCallerGoesOnAtOnce) {
    Draw(0);
    EXPECT_TRUE(game->IsShowing("PopupCollectionCardOpen"));
    game->TapWhenReady("m_btnNext");
    EXPECT_TRUE(game->WaitUntil([&] { return calledBack == 1; }, 5));

    Game().isHaveCollection = false;
    // With the albums off there is no popup to wait for, so the callback must have run by the time
    // the draw returns. That is why the count is checked without any waiting.
    Draw(3);
    EXPECT_EQ(calledBack, 2);
    EXPECT_FALSE(game->IsShowing("PopupCollectionCardOpen"));
}

TEST_F(AlbumsTest, AlbumsOpenFromTheLevelBeforeTheirOwnAndTheTabAt24) {
    PlayerData().levelStuff = 0;
    const auto& albums = Albums().DataConfig().albumDatas;
    EXPECT_TRUE(albums.front().IsUnlock()) << "the first opens at level 1";
    // A copy, so that its changed unlock level doesn't reach the shared configuration. The stored
    // level counts from zero: an album for level 30 opens at 29 and is still closed at 28.
    CollectionAlbumData later = albums.back();
    later.levelUnlock = 30;
    PlayerData().levelStuff = 28;
    EXPECT_FALSE(later.IsUnlock());
    PlayerData().levelStuff = 29;
    EXPECT_TRUE(later.IsUnlock());

    PlayerData().levelStuff = 23;
    EXPECT_FALSE(Albums().IsUnlock());
    // The tab is compared with the stored level itself, without the step of one that the albums
    // have: 23 is too low and 24 opens it.
    PlayerData().levelStuff = 24;
    EXPECT_TRUE(Albums().IsUnlock());
}

class AlbumScreensTest : public AlbumsTest {
protected:
    void OpenAlbums() {
        // Set here again because tests also come this way after a restart or in a newly started
        // game. The event that follows has home drawn with the flag on, which brings up the tab.
        Game().isHaveCollection = true;
        RaiseEvent(EventList::GamePlay::SHOW_DECO);
        game->Wait(1);
        game->TapWhenReady("m_btnCollection");
        ASSERT_TRUE(Reaches("PopupCollection"));
    }
    void OpenFirstAlbum() {
        OpenAlbums();
        game->TapWhenReady("m_btn");
        game->Wait(0.5f);
    }
    // Hides the base fixture's function of the same name: in this class the plain name means the
    // popup, and the controller has to be asked for as AlbumsTest::Albums().
    static PopupCollection& Albums() { return UI().popups->PopupCollection(); }
    // Counts the pictures on the open page whose badge is active, so the page must be showing an
    // album.
    static int NewBadges() {
        return static_cast<int>(std::ranges::count_if(Albums().m_img_albumItemViews,
                                                      [](const auto& slot) { return slot->m_objNew->ActiveSelf(); }));
    }
    static const CollectionAlbumData& First() { return AlbumsTest::Albums().DataConfig().albumDatas.front(); }
};

TEST_F(AlbumScreensTest, APictureIsNewOnlyTheFirstTimeItsAlbumIsOpened) {
    // The first album has index 1, not 0, while the pictures within it count from 0.
    Save().ClaimPicture(1, 4);
    Save().ClaimPicture(1, 7);
    OpenFirstAlbum();
    EXPECT_EQ(NewBadges(), 2);
    // Two pictures don't fill the album, so there is nothing to claim yet.
    EXPECT_FALSE(game->CanReach("m_btn_ClaimAlbumView"));
    game->TapWhenReady("m_btn_closeAlbumView");
    game->TapWhenReady("m_btn");
    EXPECT_EQ(NewBadges(), 0);
}

TEST_F(AlbumScreensTest, QuickClicksShowTheTipsAndClosingThePageGivesTheTabsBackToHome) {
    Game().isHaveCollection = true;
    RaiseEvent(EventList::GamePlay::SHOW_DECO);
    game->Wait(1);
    // A press and its release in one frame, as a mouse's often are: the press mustn't put away what the release shows.
    PanelNavigation& bar = UI().PanelNavigation();
    game->ClickAt(PixelOf(bar.m_btnComingSoon.btn->node()));
    game->Wait(0.2f);
    EXPECT_TRUE(bar.m_panelComingSonHint->ActiveSelf());
    // Changing the tab must also put away the hint that the click above brought up. The same is
    // asked below of a card's tooltip when the popup closes.
    game->TapWhenReady("m_btnCollection");
    ASSERT_TRUE(Reaches("PopupCollection"));
    EXPECT_FALSE(bar.m_panelComingSonHint->ActiveSelf());
    CollectionAlbum& card = *Albums().m_collectionAlbums.front();
    game->ClickAt(PixelOf(card.m_btnReward->node()));
    game->Wait(0.2f);
    EXPECT_TRUE(card.m_panelTooltip->ActiveSelf());

    game->TapWhenReady("btnClose");
    game->Wait(0.5f);
    EXPECT_FALSE(card.m_panelTooltip->ActiveSelf());
    EXPECT_TRUE(game->CanReach("m_btnCollection"));
    EXPECT_FALSE(game->CanReach("m_btnHome")) << "Home is the tab that shows";
}

TEST_F(AlbumScreensTest, APageTakesEveryTapOnItAndOpensOnlyItsCollectedPictures) {
    // Every other picture up to the ninth is collected, so a tap that went to a neighbour would
    // show in the result.
    const std::set<int> collected{0, 2, 4, 6, 8};
    for (const int picture : collected) Save().ClaimPicture(1, picture);
    OpenFirstAlbum();
    // The list stays in place beneath the open page. None of its buttons may be among those a tap
    // can reach, or a tap on the page could open another album.
    for (const Driver::Reachable& button : game->Buttons()) {
        EXPECT_NE(button.name, "m_btn") << "a card of the list, under the page";
        EXPECT_NE(button.name, "m_btnReward") << "a card of the list, under the page";
        EXPECT_NE(button.name, "btnTut") << "the list's help, under the page";
    }
    const auto& views = AlbumsTest::Albums().DataConfig().GetAlbumSpriteData(First()).sprAlbumViews;
    for (int picture = 0; picture < CollectionController::PICTURE_PER_ALBUM; ++picture) {
        SCOPED_TRACE(fmt::format("picture {}", picture));
        game->TapAt(PixelOf(Albums().m_img_albumItemViews.at(picture)->node()));
        game->Wait(0.3f);
        // Checked after every tap, also on pictures not collected: those must do nothing, yet
        // still keep the tap from the cards behind.
        EXPECT_EQ(Albums().CurrentCollectionAlbumData->albumIndex, First().albumIndex) << "no card behind took it";
        EXPECT_TRUE(Albums().m_panel_AlbumView->ActiveSelf());
        EXPECT_EQ(Albums().m_panel_pictureView->ActiveSelf(), collected.contains(picture));
        // An uncollected picture has opened nothing, so there is no view to put away.
        if (!collected.contains(picture)) continue;
        EXPECT_EQ(Albums().img_pictureView->sprite, views.at(picture));
        game->TapAt({10, 10});
        game->Wait(0.3f);
        EXPECT_FALSE(Albums().m_panel_pictureView->ActiveSelf()) << "any tap puts the picture away";
    }
}

TEST_F(AlbumScreensTest, TheListShowsUnderTheTabBarAndClosingFromAPageBringsHomeBackWithIt) {
    OpenAlbums();
    EXPECT_TRUE(Offers("m_btnHome", 2)) << "the list lies behind the tab bar";
    game->TapWhenReady("m_btn");
    game->Wait(0.5f);
    // The page takes the tab bar away, which makes closing from here the harder case: the close
    // button must shut the whole popup and give the bar back as well.
    ASSERT_FALSE(UI().PanelNavigation().node().ActiveSelf()) << "a page hides the tab bar";
    game->TapWhenReady("btnClose");
    ASSERT_TRUE(game->WaitUntil([&] { return !game->IsShowing("PopupCollection"); }));
    game->Wait(0.5f);
    EXPECT_TRUE(game->CanReach("m_btnCollection"));

    game->TapWhenReady("m_btnCollection");
    ASSERT_TRUE(Reaches("PopupCollection"));
    EXPECT_FALSE(Albums().m_panel_AlbumView->ActiveSelf()) << "the albums open on their list";
    EXPECT_TRUE(Offers("m_btn"));
}

TEST_F(AlbumScreensTest, APageCoversTheWindowDownToItsBottomEdgeAtEveryShape) {
    for (const Vec2 size : {Vec2{540, 1170}, Vec2{768, 1024}, Vec2{540, 1260}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        // The old game is destroyed before the next one is built, so two of them don't exist side
        // by side.
        game.reset();
        Start({.size = size, .scripts = {{"ads", "watched"}}}).SkipToLevel(30);
        OpenFirstAlbum();
        for (const float across : {0.05f, 0.5f, 0.95f}) {
            // Tests a point two pixels above the bottom edge; for a width of 540 the three points
            // lie at 27, 270 and 513. HitTest may find nothing, so its result is checked before it
            // is used.
            const Node* under = Input::HitTest(Screen::FromWindow({size.x * across, size.y - 2}));
            EXPECT_TRUE(under && under->IsInside(*Albums().m_panel_AlbumView)) << "at " << across << " of the width";
        }
    }
}

TEST_F(AlbumScreensTest, AFullAlbumIsClaimedOnceAndOnlyInTheSaveThatHoldsItsReward) {
    for (int picture = 0; picture < CollectionController::PICTURE_PER_ALBUM; ++picture) Save().ClaimPicture(1, picture);
    const int gold = PlayerData().gold;
    const int reward = First().rewards.front().quantity;
    // The early kill below needs a delay between the tap and the grant, which comes with a chest
    // of several rewards.
    ASSERT_GT(First().rewards.size(), 1u) << "the chest grants a moment after it shows";

    OpenFirstAlbum();
    game->TapWhenReady("m_btn_ClaimAlbumView");
    game->Wait(0.5f);
    // Half a second falls before the grant. Neither the claimed mark nor the gold may be saved
    // yet, so the album can be claimed again after the restart instead of being lost.
    game->KillAndRestart();
    EXPECT_FALSE(Save().IsClaimedAlbum(First())) << "closed before the chest opened";
    EXPECT_EQ(PlayerData().gold, gold);

    OpenFirstAlbum();
    game->TapWhenReady("m_btn_ClaimAlbumView");
    ASSERT_TRUE(game->WaitUntil([&] { return Save().IsClaimedAlbum(First()); }, 5));
    // The gold must be there as soon as the mark is, with no wait in between. After the second
    // kill both are read again from the save, where one without the other would mean a lost or a
    // repeated reward.
    EXPECT_EQ(PlayerData().gold, gold + reward);
    game->Wait(0.2f);
    game->KillAndRestart();
    EXPECT_TRUE(Save().IsClaimedAlbum(First()));
    EXPECT_EQ(PlayerData().gold, gold + reward);

    OpenFirstAlbum();
    EXPECT_FALSE(game->CanReach("m_btn_ClaimAlbumView"));
    EXPECT_TRUE(Albums().m_panel_albumClaimed->ActiveSelf());
}

}  // namespace
}  // namespace Qelv
