/*
 * Checks how purchases and levels decide a player's segment and the offer that stands for it, when
 * offers open by themselves, and what the popups around a level pay and pause. Tests set the scene
 * by writing straight into PlayerData, Game and Config, then call a controller, raise an event or
 * tap, and read the result from the player's data or from the popups showing. All of that state is
 * shared by the running game, so edits come after the start at home and before the check that
 * should see them. Offers appear in two steps: CheckShowPopupOffer puts them in the queue, and the
 * popup stack's ShowPopup brings one up.
 */
#include "flow/home/screen_decoration.h"
#include "play/shop/shop_test.h"
#include "shop/midgame/popup_mid_game.h"
#include "shop/midgame/popup_midgame_segment.h"
#include "shop/offers/offer_popups.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "shop/segments/user_segment_controller.h"
#include "shop/shop_controller.h"
#include "ui/header/panel_header.h"

namespace Qelv {
namespace {

class OfferRules : public ShopTest {
protected:
    // Unwraps an optional, so it may be called only while an offer stands. It returns a reference,
    // which lets a test change the offer's play count or replace the whole offer in place.
    static IAPOfferHistory& Standing() { return PlayerData().IAPDynamicOffetCurrent.value(); }
    static std::string StandingId() { return Standing().inappProduct.value().inappID; }

    /// What greets the player on this many visits to the home screen.
    std::vector<std::string> Greetings(int visits) {
        // Only a visit with the offer popup up after half a second adds an entry, so the list can
        // be shorter than the number of visits. Eight visits that give six ids mean that two of
        // them showed no offer.
        std::vector<std::string> seen;
        for (int visit = 0; visit < visits; ++visit) {
            game->Restart();
            game->Wait(0.5f);
            if (game->IsShowing("PopupIAPOffer")) seen.push_back(UI().popups->PopupIAPOffer().m_inappData.inappID);
        }
        return seen;
    }
    void TakeAdBreak() {
        // A failed ASSERT in here leaves only this helper, and the calling test goes on to its own
        // checks.
        UI().popups->PopupMidgameSegment().ShowAdBreak({});
        ASSERT_TRUE(game->WaitUntil([&] { return !game->IsShowing("PopupMidgameSegment"); }));
    }
};

TEST_F(OfferRules, SpendOverTwentyLevelsPlacesThePlayer) {
    using enum SegmentType;
    struct Case {
        int bestLevel, boughtAt;
        float spend;
        SegmentType segment;
    };
    StartAtHome(27);
    // The rows sit on the edges. At best level 30 a purchase made at level 10 still counts, being
    // 20 levels back, while one at level 9 is 21 back and leaves a Nonpay. A spend of 6.99 is
    // LowPay, 7 is Highpay and 14 is Super. Below best level 10 there is no segment yet.
    for (const Case& row : {Case{9, 9, 0, NA},
                            {10, 9, 0, Nonpay},
                            {30, 30, 6.99f, LowPay},
                            {30, 30, 7, Highpay},
                            {30, 10, 14, Super},
                            {30, 9, 14, Nonpay}}) {
        PlayerSecret& player = PlayerData();
        player.bestLevelStuff = row.bestLevel;
        // The segment history and the standing offer go before each row, so that a row is judged
        // by its own spend and levels and not by what the row before it left.
        player.segmentsHistories.reset();
        player.IAPDynamicOffetCurrent.reset();
        // The second entry is of a product that the catalogue didn't have.
        player.IAPPackHistoryV2 = {{InappProduct{.price = row.spend}, row.boughtAt}, {std::nullopt, row.bestLevel}};
        UserSegmentController().CheckSegment();
        EXPECT_EQ(UserSegmentController().currentType, row.segment) << row.spend << " at level " << row.boughtAt;
    }
}

TEST_F(OfferRules, UnderTheFirstRulesAnOfferStandsForFiveBestLevelsAndNobodyIsSuper) {
    StartAtHome(27);
    Game().isHaveUserSegmentV2 = false;
    PlayerSecret& player = PlayerData();
    // The standing offer's own level is the base of the count: four best levels past it change
    // nothing, and the fifth moves the chain on to nonpay_low. The first pass leaves the offer in
    // place, so both passes count from the same level.
    for (const auto& [levels, offer] : {std::pair{4, "nonpay_normal"}, {5, "nonpay_low"}}) {
        player.bestLevelStuff = Standing().level + levels;
        UserSegmentController().CheckSegment();
        EXPECT_EQ(StandingId(), offer);
    }
    // With the second rules switched off the bounds lie higher: 9.99 is still a low payer, and
    // even 50 gives no more than the high payer's offer, where the test above makes a Super of 14.
    for (const auto& [spend, offer] : {std::pair{9.99f, "lowpay_normal"}, {50, "highpay_normal"}}) {
        player.IAPPackHistoryV2 = {{InappProduct{.price = spend}, player.bestLevelStuff}};
        UserSegmentController().CheckSegment("gold_1");
        EXPECT_EQ(StandingId(), offer);
    }
}

TEST_F(OfferRules, TheChainStepsOnPurchasesAndOnLevelsAndSurvivesABrokenCatalogue) {
    StartAtHome(27);
    ASSERT_EQ(StandingId(), "nonpay_normal");
    // Twelve plays don't move the chain while the player is still at home. The same check after a
    // level has started does, so the play count alone is not enough.
    Standing().levelPlayCount = 12;
    UserSegmentController().CheckSegment();
    EXPECT_EQ(StandingId(), "nonpay_normal");
    StartLevel(*game);
    UserSegmentController().CheckSegment();
    EXPECT_EQ(StandingId(), "nonpay_low");

    // Neither purchase is of the standing offer itself. The first takes the player from the nonpay
    // chain to the start of the lowpay one, and the second steps along that chain.
    Purchase("gold_1");
    EXPECT_EQ(StandingId(), "lowpay_normal");
    EXPECT_FALSE(CanShowInShop(Product("lowpay_normal"))) << "a new offer waits five levels";
    Purchase("gold_1");
    EXPECT_EQ(StandingId(), "lowpay_high");

    // No step can be taken from a product that the catalogue doesn't know, so the check falls back
    // to lowpay_normal, the offer that the first purchase led to.
    Standing() = {InappProduct{.inappID = "withdrawn"}, 0, 99};
    UserSegmentController().CheckSegment();
    EXPECT_EQ(StandingId(), "lowpay_normal");

    Config().shopConfig().dynamicPack.clear();
    Standing().levelPlayCount = 99;
    // This is a copy, so it keeps the state from before the checks. With no offers to choose from,
    // repeated checks must not add an entry each time.
    const auto history = PlayerData().segmentsHistories;
    for (int check = 0; check < 3; ++check) UserSegmentController().CheckSegment();
    EXPECT_EQ(PlayerData().segmentsHistories, history);
}

TEST_F(OfferRules, EachOfferPopsUpOnceADay) {
    StartAtHome(27);
    // The second day expects the same six offers in the same order, so the record of what was
    // shown must not outlive the day, and within a day no offer may come twice.
    for (int day = 0; day < 2; ++day) {
        game->Away(24 * 3600);
        EXPECT_THAT(Greetings(8), ElementsAre("starterpack_1", "nonpay_normal", "basichigh_2", "basichigh_1",
                                              "basiclow_1", "basiclow_2"));
    }

    // The daily pair stands for all four bundles.
    Game().isHaveDailyBundles = true;
    // With these two marked as shown, the four basic bundles are what is left of the day's six
    // offers, and they are what the daily pair replaces.
    PlayerData().IAPPopupShowToday = std::vector<std::string>{"starterpack_1", "nonpay_normal"};
    // The first pass opens the pair. The second finds the home screen on top, because one showing
    // uses up all four bundles for the day.
    for (const bool isDue : {true, false}) {
        ShopController().CheckShowPopupOffer();
        UI().popups->PopupStack().ShowPopup();
        EXPECT_EQ(game->Showing().back(), isDue ? "PopupDailyBundles" : "ScreenDecoration");
        UI().HideIfShowing("PopupDailyBundles");
    }
}

TEST_F(OfferRules, AnOfferThatOpensByItselfTakesNoTapMeantForWhatWasUnderIt) {
    StartAtHome(27);
    // An empty record makes offers due again, so there is one to queue for each step below.
    PlayerData().IAPPopupShowToday.reset();
    PopupStack& queue = UI().popups->PopupStack();
    // A function and not a stored pixel, so that the button's place is taken when the popup is up.
    const auto price = [] { return PixelOf(UI().popups->PopupIAPOffer().m_itemShop->m_btnBuys.at(0)->node()); };
    // Besides checking, this hides the offer and queues another, so each step that follows can
    // start with ShowPopup. It must run after every step that is meant to leave the offer
    // unbought.
    const auto expectNoStoreSheet = [&](const char* when) {
        EXPECT_THAT(game->Showing(), ElementsAre("ScreenDecoration", "PopupIAPOffer")) << when;
        UI().HideIfShowing("PopupIAPOffer");
        ShopController().CheckShowPopupOffer();
    };
    ShopController().CheckShowPopupOffer();

    const Vec2 level = PixelOf(UI().ScreenDecoration().BtnPlay().node());
    // The press lands on the play button and the offer comes up under the finger. Letting go at
    // the same pixel must then neither start the level nor buy.
    game->Press(level);
    queue.ShowPopup();
    game->Release(level);
    expectNoStoreSheet("a finger already down when it came up");

    queue.ShowPopup();
    game->TapAt(price());
    expectNoStoreSheet("a tap at once");

    // A long frame, as the first showing of a picture can take, is no time for a person to see it.
    queue.ShowPopup();
    game->SlowFrame(1);
    game->TapAt(price());
    EXPECT_THAT(game->Showing(), ElementsAre("ScreenDecoration", "PopupIAPOffer")) << "a tap after a long frame";

    // The popup of the long frame is still up, so this goes on with the same showing: 0.3 seconds
    // of ordinary frames make the tap count, where a single slow frame did not.
    game->Wait(0.3f);
    game->TapAt(price());
    EXPECT_TRUE(Offers("btnStoreBuy", 1)) << "a tap once the offer has been seen is the player's";
}

TEST_F(OfferRules, OnlyOneAtATimeGreetsThePlayerAtHome) {
    StartAtHome(27);
    Do(R"(set player.builtDecoration {"Sunbed":1})");
    PlayerData().isAutoShowGetMore = false;
    PlayerData().IAPPopupShowToday.reset();
    game->Restart();
    game->Wait(5);
    EXPECT_THAT(game->Showing(), ElementsAre("ScreenDecoration", "PopupIAPOffer"))
        << "the hint to win hammers waits for a later build";

    // Closing the level's start leaves the next offer for the next visit.
    game->TapWhenReady("btnClose");
    // Other offers are still due today, but closing one must not pull up the next. The player gets
    // the home screen to themselves until another visit.
    game->Wait(1);
    ASSERT_THAT(game->Showing(), ElementsAre("ScreenDecoration"));
    game->TapWhenReady("btnPlay");
    game->TapWhenReady("btnClose");
    game->Wait(2);
    EXPECT_THAT(game->Showing(), ElementsAre("ScreenDecoration"));
    // Raising the event by hand counts as a new visit without a restart, and the next offer comes
    // up. The two seconds of waiting before it brought none.
    RaiseEvent(EventList::GamePlay::SHOW_DECO);
    game->Wait(1);
    EXPECT_THAT(game->Showing(), ElementsAre("ScreenDecoration", "PopupIAPOffer"));
}

TEST_F(OfferRules, AnAdBreakPaysAndResumesOnlyALevelThatItPaused) {
    StartAtHome(27);
    StartLevel(*game);
    const int gold = PlayerData().gold;
    PlayerData().adBreakShowToday = 7;
    PlayerData().adBreakLastTime = DateTime(2026, 2, Time::Today().Day()).Ticks();
    TakeAdBreak();
    EXPECT_EQ(PlayerData().gold, gold + 25);
    // The seven breaks on record are not carried on: the count starts again at 1 and doesn't go to
    // 8.
    EXPECT_EQ(PlayerData().adBreakShowToday, 1);
    EXPECT_FALSE(Qelv::StuffMode::Board().IsPauseGame());

    // The shop has paused the level before the break begins, so the break has to leave it paused.
    // Only closing the shop lets the level run again, and the header's button is then back in
    // reach.
    Shop().Show();
    TakeAdBreak();
    EXPECT_TRUE(Qelv::StuffMode::Board().IsPauseGame());
    game->TapWhenReady("btnClose");
    EXPECT_FALSE(Qelv::StuffMode::Board().IsPauseGame());
    EXPECT_TRUE(Offers("m_btnSetting", 2));
}

TEST_F(OfferRules, TheHalfWayGiftPaysWhatItShows) {
    StartAtHome(27);
    const int gold = PlayerData().gold;
    PopupMidGame& popup = UI().popups->PopupMidGame();
    popup.Show();
    game->TapWhenReady("btnLetPlay");
    ASSERT_TRUE(game->WaitUntil([&] { return popup.IsHide(); }));
    // The text is held against the real change in gold and not against a fixed number, so the test
    // stays right when the amount is changed: a rise of 50 would need the text x50.
    EXPECT_EQ(popup.txtGold->text, fmt::format("x{}", PlayerData().gold - gold));
}

TEST_F(OfferRules, TheMidLevelBreakLeadsToNoAdsUnlessThatIsOwned) {
    StartAtHome(27);
    StartLevel(*game);
    // The order matters. With no ads owned the break leaves nothing open and the level runs on, so
    // the second pass starts clean. The second pass leaves PopupNoAds up over a paused level, and
    // the price read after the loop comes from that.
    for (const bool isOwned : {true, false}) {
        PlayerData().isNoAds = isOwned;
        UI().popups->PopupMidgameSegment().Show();
        ASSERT_TRUE(game->WaitUntil([&] { return !game->IsShowing("PopupMidgameSegment"); }));
        EXPECT_EQ(game->IsShowing("PopupNoAds"), !isOwned);
        EXPECT_EQ(Qelv::StuffMode::Board().IsPauseGame(), !isOwned);
        EXPECT_TRUE(UI().PanelHeader().m_PanelTimeObj->ActiveInHierarchy());
    }
    EXPECT_THAT(game->Texts(), Contains("$19.98"));
}

TEST_F(OfferRules, ACommittedNonPayerGetsOneBreakInALevel) {
    StartAtHome(27);
    Game().isHavePopupMidegameSegment = true;
    PlayerData().levelStartNonPay = 10;
    PlayerData().lastLevelMidgameSegmentShowRemoveAds = 26;
    int breaks = 0;
    PopupMidgameSegment& popup = UI().popups->PopupMidgameSegment();
    // The counter is attached before the level starts, so it sees each showing from the first
    // frame to the win. Exactly one is expected: none would fail the test as much as a second one.
    popup.onShow.Add(popup, [&] { ++breaks; });
    StartLevel(*game);
    EXPECT_TRUE(SolveLevel(*game).won);
    EXPECT_EQ(breaks, 1);
}

TEST_F(OfferRules, EffectEventsCallBackAndOnlyRealOnesPay) {
    namespace Play = EventList::GamePlay;
    StartAtHome(27);
    const int gold = PlayerData().gold;
    int landed = 0;
    const auto count = [&] { ++landed; };
    Game().goldReward = 40;
    RaiseEvent(Play::END_GAME_GET_REWARD, {nullptr, true, count});
    RaiseEvent(Play::FAKE_EFFECT_ADD_GOLD, {nullptr, 500, count});
    RaiseEvent(Play::FAKE_EFFECT_ADD_STAR, {nullptr, 0, count});
    RaiseEvent(Play::EFFECT_CLAIM_ITEM,
               {nullptr, UI().PanelHeader().m_btnSetting, UI().PanelEffect, Vec3(0.5f), count});
    // The effects play over several frames, so the callbacks and the gold can be read only after
    // they have had time to land.
    game->Wait(4);
    EXPECT_EQ(landed, 3);
    // The rise is twice the goldReward of 40, and the 500 of the fake event is not in it.
    EXPECT_EQ(PlayerData().gold, gold + 80);
}

TEST_F(OfferRules, TheShippedCataloguesHangTogetherAndBrokenOnesAreRefused) {
    Start().Wait(1);
    const ShopConfig& shipped = *Config().shopConfigSegment;
    for (const InappProduct& offer : shipped.dynamicPack) {
        // Both ways on from an offer, bought or not, have to name a product of the same catalogue,
        // or the chain would stop at an id that can't be found.
        EXPECT_TRUE(shipped.FindProduct(offer.ifBuyOffer) && shipped.FindProduct(offer.ifNotBuyOffer)) << offer.inappID;
    }
    for (const InappProduct& product : shipped.allPack())
        EXPECT_TRUE(shipped.FindArt(product.inappID)) << product.inappID;
    for (const InappProduct& product : Config().shopConfigNormal->allPack()) {
        // A product of the normal catalogue has to be in the segment one too, at the same price.
        // If it is absent, value() throws and the test fails there.
        EXPECT_EQ(shipped.FindProduct(product.inappID).value().price, product.price) << product.inappID;
    }

    using Damage = void (*)(ShopConfig&);
    for (const Damage damage : std::initializer_list<Damage>{
             [](ShopConfig& c) { c.noAdsPack.pop_back(); }, [](ShopConfig& c) { c.piggyPack = {}; },
             [](ShopConfig& c) { c.colorArtShop.erase(ProductColorType::PINK); }}) {
        // Each damage is done to a freshly loaded catalogue, so Validate has exactly one fault to
        // find and the game's own configuration stays whole.
        auto broken = LoadConfig<ShopConfig>("config/shop_segment.json");
        damage(broken);
        EXPECT_ANY_THROW(broken.Validate());
    }
    EXPECT_ANY_THROW(FromJson<PiggyBankConfig>(R"({"goldPiggySteps": [3000]})").Validate());
}

}  // namespace
}  // namespace Qelv
