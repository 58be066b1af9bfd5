/*
 * Checks what the shop and the popups that sell show the player: which rows are listed, when a
 * price appears and on which row, and that a sale started inside a level leads back to it. Tests
 * change the catalogue, the store's mode or the screen size first and then open the shop, and read
 * the rows and texts that result.
 */
#include "modes/goods_sort/offers/popup_buy_more_item.h"
#include "play/overlaps.h"
#include "play/shop/shop_test.h"
#include "shop/offers/offer_popups.h"
#include "ui/widgets/reward_item.h"

namespace Qelv {
namespace {

using Storefront = ShopTest;

TEST_F(Storefront, ShowsTwoOfEachUntilAskedAndDropsWhatIsSoldOut) {
    StartAtHome(27);
    OpenShop();
    EXPECT_THAT(Listed(), ElementsAre("no_ads_special", "basiclow_2", "gold_free", "gold_1"));

    Purchase("no_ads");
    // Buying no_ads takes the special no-ads row away too, and the next offer moves up, so that
    // two offers are still listed.
    EXPECT_THAT(Listed(), ElementsAre("basiclow_2", "basiclow_1", "gold_free", "gold_1"));
    game->Drag({270, 900}, {270, 400});
    game->TapWhenReady("m_btnMoreOffer");
    EXPECT_THAT(Listed(), ElementsAre("basiclow_2", "basiclow_1", "basichigh_1", "basichigh_2", "gold_free", "gold_1",
                                      "gold_2", "gold_3", "gold_4", "gold_5", "gold_6"));
}

TEST_F(Storefront, AHiddenRowAlwaysHasAMoreButton) {
    StartAtHome(27);
    ShopConfig& catalogue = Config().shopConfig();
    // An edge case for the count of rows: with no offers and a single gold pack there is little
    // left to hide, but the button still has to be in reach.
    catalogue.offerPack.clear();
    catalogue.goldPack.resize(1);
    OpenShop();
    EXPECT_EQ(Shop().ItemShops.size(), 4u);
    EXPECT_TRUE(game->CanReach("m_btnMoreOffer"));
}

TEST_F(Storefront, FreeGoldIsPaidOnlyForAWatchedAd) {
    StartAtHome(27);
    OpenShop();
    const int gold = PlayerData().gold;
    // Both passes compare with the gold from before the loop, so an ad closed early that paid
    // anything would spoil the second pass as well.
    for (const auto& [outcome, pay] : {std::pair{"closed-early", 0}, {"watched", 100}}) {
        Do(std::string("service ads ") + outcome);
        TapBuy("gold_free");
        game->Wait(8);
        EXPECT_EQ(PlayerData().gold, gold + pay) << outcome;
    }
}

TEST_F(Storefront, LatePricesReachTheRightRowsEvenHiddenOnes) {
    // The store is silent from the very start, so no price can arrive before the rows and the
    // popup are built.
    Start({.scripts = {{"store", "silent"}}}).SkipToLevel(27);
    OpenShop();
    TapBuy("gold_1");
    EXPECT_FALSE(game->IsShowing("PopupLoading")) << "a store that isn't connected is silent";

    PopupIAPOffer& popup = UI().popups->PopupIAPOffer();
    popup.ShowQueued({.p1 = Product("nonpay_low")});
    game->Wait(0.5f);
    Do("service store ok");
    game->Wait(0.2f);
    // Answered at once, while the request for the row's first product is still waiting.
    popup.Init(Product("basichigh_2"));
    // Time for the late answer for nonpay_low to arrive. The row belongs to basichigh_2 by then,
    // so its price has to stay $19.99, and the six rewards must be its own, with none left over
    // from the first product.
    game->Wait(2);
    EXPECT_EQ(popup.m_itemShop->m_txtPrice.at(0)->text, "$19.99");
    EXPECT_EQ(popup.node().FindAllBelow<RewardItem>().size(), 6u);

    popup.Hide();
    Shop().ShowMoreOffer();
    for (const ItemShop& row : Shop().ItemShops) {
        const float price = row.Data()->price;
        EXPECT_EQ(row.m_txtPrice.at(0)->text, price > 0 ? fmt::format("${:.2f}", price) : "FREE") << row.inappID;
    }
}

TEST_F(Storefront, ALevelsOfferLeadsToTheShopAndBackAndSellsFromItsStrip) {
    StartAtHome(27);
    StartLevel(*game);
    // Without gold the item can't be paid for, so the button leads to the shop. It also makes the
    // later balance exact: 5000 is the bundle's gold with nothing spent.
    PlayerData().gold = 0;
    UI().popups->PopupBuyMoreItem().Show(HelperType::StuffFreeze);
    game->TapWhenReady("btnAddItemGold");
    ASSERT_TRUE(Reaches("PopupShop"));
    game->TapWhenReady("btnClose");
    game->Wait(1);
    EXPECT_EQ(game->Showing().back(), "PopupBuyMoreItem");
    EXPECT_TRUE(Qelv::StuffMode::Board().IsPauseGame());

    TapBuy("basiclow_2");
    game->TapWhenReady("btnStoreBuy");
    game->TapWhenReady("btnClose");
    game->Wait(1);
    EXPECT_EQ(PlayerData().gold, 5000);
    // The purchase from the strip closes the level's offer as well, so the level runs again
    // without a further tap.
    EXPECT_THAT(game->Showing(), ElementsAre("ScreenInGameStuffMode"));
    EXPECT_FALSE(Qelv::StuffMode::Board().IsPauseGame());
}

TEST_F(Storefront, TheTitleStandsClearOfTheHeadersCounters) {
    for (const Vec2 size : {Vec2{540, 1170}, Vec2{768, 1024}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        // The screen size is set at the start, so the running game is dropped before another one
        // begins with the next size.
        game.reset();
        Start({.size = size}).SkipToLevel(40);
        OpenShop();
        // The star counter must be showing, since a hidden one couldn't clash with the title and
        // the check would pass for nothing.
        ASSERT_TRUE(UI().PanelHeader().m_PanelStar->ActiveInHierarchy());
        EXPECT_THAT(Clashes(HeaderWidgets(UI().PanelHeader()), VisibleTexts(Shop().node())), IsEmpty());
    }
}

}  // namespace
}  // namespace Qelv
