/*
 * Buys products through a scripted store and checks that each is granted exactly once, whether the
 * sheet is confirmed or cancelled, the game is killed on the way or its save is lost. The store
 * keeps its own ledger file beside the save, and both outlive the game. A purchase stays in the
 * ledger until the game has saved and confirmed it, and a start delivers again what is still
 * there. Tests therefore note the balance, buy, kill and restart, and compare. The last ones
 * follow what a purchase changes elsewhere: ads, the piggy bank and the queue of popups.
 */
#include <filesystem>

#include "ads/ads_controller.h"
#include "platform/device/files.h"
#include "platform/platform.h"
#include "platform/standins/store/store.h"
#include "play/shop/shop_test.h"
#include "services/interfaces/in_app_purchase_service.h"
#include "services/store/iap_store_module.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "shop/piggy_bank/popup_piggy_bank.h"

namespace Qelv {
namespace {

using testing::IsSupersetOf;

class Purchases : public ShopTest {
protected:
    std::string LedgerPath() const { return dataDir + "/store.json"; }
    std::string Ledger() const { return platform::ReadFile(LedgerPath()).value_or(""); }
    // A plain text search, so an id counts as pending wherever it stands in the file. A ledger
    // that can't be read comes back as empty text, and then nothing is pending.
    bool IsPending(const std::string& id) const { return Ledger().find(id) != std::string::npos; }
    static bool HasBanner() {
        return Scene::Root().FindChild("BannerAd") && Scene::Root().FindChild("BannerAd")->ActiveInHierarchy();
    }
};

TEST_F(Purchases, BlockTheUiUntilAnsweredThenGrantShowAndLast) {
    StartAtHome(27);
    OpenShop();
    const int gold = PlayerData().gold, hints = PlayerData().numHintStuff;
    // A silent store takes the request and gives no answer, which holds the purchase open for as
    // long as the test needs.
    Do("service store silent");
    TapBuy("basiclow_2");
    EXPECT_THAT(game->Texts(), Contains("Test purchase"));
    game->TapWhenReady("btnStoreBuy");
    game->Wait(5);
    // While the answer is outstanding no button may be in reach, or the player could start
    // something else on top of the open purchase. Nothing is granted yet either.
    EXPECT_THAT(game->Buttons(), IsEmpty());
    EXPECT_EQ(PlayerData().gold, gold);

    // The change of mode releases the answer that was held back, and the same purchase then
    // completes.
    Do("service store ok");
    ASSERT_TRUE(Reaches("PopupPurchased"));
    game->Wait(1);
    EXPECT_THAT(game->Texts(), Contains("Purchase successful"));
    EXPECT_TRUE(game->CanReach("btnClose"));
    for (const char* name : {"iap_interact", "iap_purchase", "purchase_success", "iap_com_tarnwick_basiclow_2"}) {
        EXPECT_EQ(Pushed(name), 1) << name;
    }

    // The restart shows that the grant was saved and that the store doesn't deliver it again: the
    // gold is up by 5000 once, and no result popup greets the player.
    KillAndSettle();
    EXPECT_EQ(PlayerData().gold, gold + 5000);
    EXPECT_EQ(PlayerData().numHintStuff, hints + 2);
    EXPECT_FALSE(game->IsShowing("PopupPurchased"));
}

TEST_F(Purchases, ThatAreCancelledOrDeclinedGrantNothingAndFreeTheUi) {
    StartAtHome(27);
    OpenShop();
    const int gold = PlayerData().gold;
    for (const std::string outcome : {"ok", "cancel", "fail"}) {
        SCOPED_TRACE(outcome);
        Do("service store " + outcome);
        TapBuy("gold_1");
        // Only in the first pass does the player cancel in the sheet. In the other two the store
        // itself gives the bad answer, so there is no sheet to close.
        if (outcome == "ok") game->TapWhenReady("btnStoreCancel");
        game->Wait(1);
        EXPECT_THAT(game->Texts(), Contains("Purchase failed"));
        game->Tap("btnClose");
    }
    KillAndSettle();
    EXPECT_EQ(PlayerData().gold, gold);
    EXPECT_EQ(PlayerData().IAPTime, 0);
}

TEST_F(Purchases, AreGrantedExactlyOnceWhicheverFrameTheGameIsKilledAt) {
    StartAtHome(27);
    const int gold = PlayerData().gold;
    // The rows share one save, so the totals build up: after the third row the gold must be 6000
    // above the start and IAPTime must be 3. A purchase lost or granted twice would put every
    // later row off too.
    int bought = 0;
    // The second kill falls into the next start, around the store's new delivery.
    for (const auto& [framesAfterTap, framesAfterStart] :
         {std::pair{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 0}, {2, 0}, {3, 0}, {30, 0}}) {
        SCOPED_TRACE(fmt::format("{} frames after the tap, {} after the start", framesAfterTap, framesAfterStart));
        Buy(Product("gold_1"));
        game->Wait(0.1f);
        // The click itself, since the driver's tap runs frames of its own.
        Scene::Root().FindChild("btnStoreBuy")->Get<Button>().onClick();
        ++bought;
        for (int frame = 0; frame < framesAfterTap; ++frame) game->Frame();
        game->KillAndRestart();
        // The first kill falls a number of frames after the click, the second a number of frames
        // after the restart. In the row {0, 3} the game dies right at the click and again three
        // frames into the delivery.
        for (int frame = 0; frame < framesAfterStart; ++frame) game->Frame();
        KillAndSettle();

        EXPECT_EQ(PlayerData().gold, gold + 2000 * bought);
        EXPECT_EQ(PlayerData().IAPTime, bought);
        // The ledger has to let go of the purchase as well, or the next start would deliver it
        // once more.
        EXPECT_FALSE(IsPending("gold_1"));
    }
}

TEST_F(Purchases, SavedButNotConfirmedAreNotGrantedAgain) {
    StartAtHome(27);
    Do("service store buy");
    Buy(Product("gold_1"));
    // Taken before the next frame, in which the game grants, saves and confirms. This is the
    // ledger as it stands with the purchase still open.
    const std::string unconfirmed = Ledger();
    game->Frame();
    const int gold = PlayerData().gold;
    ASSERT_FALSE(IsPending("gold_1"));

    // Putting the old ledger back gives the state of a game that was killed after its save but
    // before the store heard of it. The new delivery must add no gold, yet it must be confirmed,
    // so that the ledger is cleared.
    platform::WriteFile(LedgerPath(), unconfirmed);
    KillAndSettle();
    EXPECT_EQ(PlayerData().gold, gold);
    EXPECT_EQ(PlayerData().IAPTime, 1);
    EXPECT_FALSE(IsPending("gold_1"));
}

TEST_F(Purchases, ThatCannotBeSavedStayWithTheStore) {
    StartAtHome(27);
    const int gold = PlayerData().gold;
    // Nothing is saved while this is set.
    Game().isDebugReset = true;
    Purchase("gold_1");
    // The game confirms only what it could save, so the purchase is still with the store, and the
    // next start grants it. The gold was noted before the purchase, so 2000 above it means one
    // grant and not two.
    EXPECT_TRUE(IsPending("gold_1"));
    KillAndSettle();
    EXPECT_EQ(PlayerData().gold, gold + 2000);
}

TEST_F(Purchases, AnotherProductDeliveredMeanwhileIsARestore) {
    StartAtHome(27);
    const int gold = PlayerData().gold;
    Buy(Product("gold_1"));
    // Hands in a purchase of gold_2 while the sheet for gold_1 is open. The cast is to a reference
    // and throws if another store service is in use.
    dynamic_cast<IapStoreModule&>(Services().IAP())
        .ProcessPurchase({*Services().IAP().GetProductById("gold_2"), "earlier"});
    EXPECT_EQ(PlayerData().gold, gold + 5500);
    // The gold of the other product is paid at once, but the input stays blocked, because the
    // answer for gold_1 is still to come.
    EXPECT_FALSE(UI().raycast->IsEnabled());

    game->TapWhenReady("btnStoreBuy");
    game->Wait(1);
    EXPECT_TRUE(UI().raycast->IsEnabled());
    // The history holds the product that the player asked for and not the restored one, so a
    // restore doesn't count as spending.
    ASSERT_EQ(PlayerData().IAPPackHistoryV2->size(), 1u);
    EXPECT_EQ(PlayerData().IAPPackHistoryV2->front().inappProduct->inappID, "gold_1");
}

TEST_F(Purchases, OfASegmentOfferAreGrantedEvenWithTheSegmentsSwitchedOff) {
    StartAtHome(27);
    const InappProduct offer = Product("nonpay_normal");
    // The expected gold is worked out before the purchase, from the offer's own reward.
    const int gold = PlayerData().gold + GetRewardData(offer, RewardType::Gold).value().quantity;
    Buy(offer);
    // The switch goes off between the request and the answer. The grant must still find the
    // product, though the segment catalogue is no longer the one in use.
    Game().isHaveUserSegment = false;
    game->TapWhenReady("btnStoreBuy");
    game->Wait(1);
    EXPECT_EQ(PlayerData().gold, gold);
}

TEST_F(Purchases, ALevelStartedFromThePiggyBankHasItsHeader) {
    StartAtHome(12);
    // Without the start popup the bank's button leads straight into the level, a way in that
    // doesn't pass the play button.
    Game().isHaveStartLevelPopup = false;
    game->TapWhenReady("btnPiggyBank");
    game->TapWhenReady("m_btnNext");
    ASSERT_TRUE(Reaches("ScreenInGameStuffMode"));
    EXPECT_TRUE(Offers("m_btnSetting", 3));
}

TEST_F(Purchases, NoAdsRemovesForcedAdsAndItsOwnRowsForGood) {
    StartAtHome(27);
    StartLevel(*game);
    // The banner has to be seen first, or its absence after the purchase would prove nothing.
    ASSERT_TRUE(game->WaitUntil(HasBanner));
    game->TapWhenReady("m_btnNoAds");
    game->TapWhenReady("btnNoAds");
    game->TapWhenReady("btnStoreBuy");
    ASSERT_TRUE(Reaches("PopupPurchased"));
    // The level stays paused while the result is up and runs again only when that is closed.
    EXPECT_TRUE(Qelv::StuffMode::Board().IsPauseGame());
    game->TapWhenReady("btnClose");
    game->Wait(1);
    EXPECT_FALSE(HasBanner());
    EXPECT_FALSE(game->CanReach("m_btnNoAds"));
    EXPECT_FALSE(Qelv::StuffMode::Board().IsPauseGame());

    game->SkipToLevel(27);
    OpenShop();
    // Listed reports only the rows that are switched on, so the hidden ones are opened first to
    // show that no row of a no-ads product is left.
    Shop().ShowMoreOffer();
    EXPECT_THAT(Listed(), Not(Contains(testing::StartsWith("no_ads"))));
    StartLevel(*game);
    game->Wait(2);
    EXPECT_FALSE(HasBanner());

    Do("service ads ok");
    // A forced ad gives no ad to close, while one that the player asks for in return for a reward
    // still plays.
    AdsController().ShowFullAds("midgame", {});
    EXPECT_FALSE(Offers("btnCloseAd", 4));
    AdsController().ShowRewardAds({});
    EXPECT_TRUE(Offers("btnCloseAd", 4));
}

TEST_F(Purchases, RestoreBringsBackNoAdsAloneAfterTheSaveIsWiped) {
    StartAtHome(27);
    Purchase("no_ads");
    Purchase("gold_1");
    // The game goes first, so that it no longer holds the database when the files are removed. The
    // store's ledger lies in the same folder and is left alone, which is what the restore draws
    // on.
    game.reset();
    for (const char* file : {"/prefs.db", "/prefs.db-wal", "/prefs.db-shm"}) std::filesystem::remove(dataDir + file);

    StartAtHome(27);
    const int gold = PlayerData().gold;
    ASSERT_FALSE(PlayerData().isNoAds);
    game->TapWhenReady("m_btnSetting");
    game->TapWhenReady("btnRestore");
    game->Wait(1);
    EXPECT_THAT(game->Texts(), Contains("Purchase successful"));
    EXPECT_EQ(Pushed("iap_interact"), 1);

    KillAndSettle();
    EXPECT_TRUE(PlayerData().isNoAds && AdsController().IsNoAds());
    // Only no_ads comes back. The gold of gold_1 was used up with its first grant and must not be
    // paid again.
    EXPECT_EQ(PlayerData().gold, gold);
    Services().IAP().RestorePurchase({});
    EXPECT_FALSE(game->IsShowing("PopupPurchased"));
}

TEST_F(Purchases, ThePiggyBankFillsFromLevelEightAndPaysWhatItHolds) {
    StartAtHome(7);
    // Level 7 puts nothing in and each level from 8 on adds 1600. The fifth win would make it
    // 6400, but the bank stops at 6000.
    for (const int coins : {0, 1600, 3200, 4800, 6000}) {
        Win(10);
        ASSERT_TRUE(Offers("btnNext"));
        EXPECT_EQ(PlayerData().piggyBankCoin, coins) << "after level " << PlayerData().levelStuff;
        game->SkipToLevel(PlayerData().levelStuff + 1);
    }
    const int gold = PlayerData().gold;
    game->TapWhenReady("btnPiggyBank");
    game->TapWhenReady("m_btnNext");
    game->TapWhenReady("btnStoreBuy");
    game->Wait(1);
    EXPECT_THAT(game->Showing(), ElementsAre("ScreenDecoration", "PopupPurchased"));
    EXPECT_THAT(game->Texts(),
                IsSupersetOf({"Purchase successful", "The piggy bank is open,\nand its coins are yours!"}));

    KillAndSettle();
    EXPECT_EQ(PlayerData().gold, gold + 6000);
    EXPECT_EQ(PlayerData().piggyBankCoin, 0);

    UI().popups->PopupPiggyBank().Show();
    game->TapWhenReady("m_btnNext");
    // The same button that led to the store's sheet with a full bank must not do so when it holds
    // nothing.
    EXPECT_FALSE(Offers("btnStoreBuy", 1)) << "an empty bank is not for sale";
}

TEST_F(Purchases, ShowTheirResultBeforeAnythingQueuedComesUp) {
    StartAtHome(27);
    PlayerSecret& player = PlayerData();
    // Each offer is marked as shown today, so none of them can take a place in the queue that the
    // test is about.
    player.IAPPopupShowToday = std::vector<std::string>{};
    for (const InappProduct& offer : Config().shopConfig().OffersAndDynamics())
        player.IAPPopupShowToday->push_back(offer.inappID);
    player.timeShow5Intern = 5;
    player.piggyBankCoin = player.piggyBankCoinTotal = Config().piggyBankConfig->Capacity();
    player.piggyBankReturnHomeTime = 5;
    RaiseEvent(EventList::GamePlay::SHOW_DECO);
    ASSERT_TRUE(Offers("btnNoAds"));

    game->Tap("btnNoAds");
    game->TapWhenReady("btnStoreBuy");
    game->Wait(1);
    // The full piggy bank is waiting behind the no-ads popup. The result has to come before it,
    // and the bank opens only when the result is closed.
    EXPECT_THAT(game->Showing(), ElementsAre("ScreenDecoration", "PopupPurchased"));
    game->TapWhenReady("btnClose");
    EXPECT_TRUE(Reaches("PopupPiggyBank")) << "the queue goes on once the result is read";
}

}  // namespace
}  // namespace Qelv
