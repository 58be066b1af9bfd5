/*
 * Runs the header and the booster button inside a started UI. Claims go in through ui, and their
 * results are read from the gold label, the coin nodes and a count of callbacks. The other tests
 * interrupt a fade, slide the header out and back, and check which face and which test key a
 * button accepts.
 */
#include "ui/effects/effect_coin_claim.h"
#include "ui/header/panel_header.h"
#include "ui/ui_test.h"
#include "ui/widgets/button_state.h"

namespace Qelv {
namespace {

using HeaderTest = UiTest;

TEST_F(HeaderTest, ClaimedCoinsLandOnTheIconAtAnyWindowSizeAndOutliveAKillOfAllAnimations) {
    Start();
    PanelHeader& header = ui.PanelHeader();
    Node& coins = header.m_EffectCoinClaim->node();
    for (const Vec2 window : {Vec2{540, 1170}, Vec2{768, 1024}}) {
        Screen::SetWindowSize(window);
        // The layout follows the new window size during a frame; before that the icon would still
        // be at its old place.
        Frames();
        int calls = 0;
        ui.EffectCoinClaim(45, 145, [&] { ++calls; });
        // The claim gets the gain and the final total, so the label starts at 145 - 45 = 100.
        EXPECT_EQ(header.txtGold->text, "100");
        ASSERT_EQ(coins.ChildCount(), 20);

        // By now the first coin has landed. 45 shared by 20 coins is 2.25 each, which the label
        // shows as 102.
        Wait(0.32f);
        EXPECT_EQ(header.txtGold->text, "102");
        EXPECT_NEAR(glm::distance(coins.Child(0).Position(), header.m_TransCoinIcon->Position()), 0, 0.001f);

        // From here on no tween is left to carry the coins, yet the total, the single callback and
        // the removal of the coins must still come.
        tween::KillAll();
        Wait(1.2f);
        EXPECT_EQ(header.txtGold->text, "145");
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(coins.ChildCount(), 0);
    }
}

TEST_F(HeaderTest, AClaimWithNothingToFlyStillCallsBack) {
    Start();
    int calls = 0;
    ui.EffectCoinClaim(0, 10, [&] { ++calls; });
    // No time has passed, so a claim of 0 calls back within the call itself.
    EXPECT_EQ(calls, 1);

    // With no coins to send, a claim of 5 has nothing whose landing could end it, but its callback
    // is still owed.
    ui.PanelHeader().m_EffectCoinClaim->numberEffect = 0;
    ui.EffectCoinClaim(5, 10, [&] { ++calls; });
    ui.PanelHeader().PlayBoosterClaimEffect(HelperType::GoodSortUnlockShelf, [&] { ++calls; });
    Wait(1.2f);
    EXPECT_EQ(calls, 3);
}

TEST_F(HeaderTest, ShowingTheGoldCancelsItsFade) {
    Start();
    PanelHeader& header = ui.PanelHeader();
    for (const bool byFade : {true, false}) {
        header.SetActiveGroupFade(false, 0.5f);
        // The fade out has 0.3 seconds left when the gold is shown again. The wait of 1 second
        // outlasts it, so a fade that was not cancelled would have hidden the panel by then.
        Wait(0.2f);
        byFade ? header.SetActiveGroupFade(true, 0.1f) : header.SetActiveGroupGold(true);
        Wait(1);
        EXPECT_TRUE(header.PanelGold().ActiveSelf());
        EXPECT_EQ(header.panelGold->alpha, 1);
    }
}

TEST_F(HeaderTest, ItSlidesTwoUnitsOutAndComesBackToItsPlace) {
    Start();
    PanelHeader& header = ui.PanelHeader();
    // The place is measured first, so the test holds for whatever position the layout gives the
    // header.
    const float home = header.node().Position().y;
    header.HideHeader(false);
    Wait(1);
    EXPECT_NEAR(header.node().Position().y, home + 2, 0.001f);
    header.ShowHeader(true);
    Wait(1);
    EXPECT_NEAR(header.node().Position().y, home, 0.001f);
}

using ButtonStateTest = UiTest;

TEST_F(ButtonStateTest, ItShowsOneOfCountBuyAndFree) {
    auto& state = AddButtonState(ui.screens, "button", {.icon = "helper_hint"});
    Start();
    const auto shown = [&](int count) {
        state.UpdateState(count);
        return std::vector{state.countGroup->ActiveInHierarchy(), state.adsGroup->ActiveInHierarchy(),
                           state.freeGroup->ActiveInHierarchy()};
    };
    EXPECT_THAT(shown(3), testing::ElementsAre(true, false, false));
    EXPECT_THAT(shown(0), testing::ElementsAre(false, true, false));
    // Being free wins over the count: the same 0 that showed the buy group now shows the free one.
    state.SetFree(true);
    EXPECT_THAT(shown(0), testing::ElementsAre(false, false, true));
}

TEST_F(ButtonStateTest, TheTestKeysWorkOnlyOnceTheDebugPanelIsUnlockedAndNotWhileTyping) {
    auto& state = AddButtonState(ui.screens, "button", {.icon = "helper_hint"});
    Start();
    // The case that blocks the button comes last, because nothing here makes it interactable again
    // for a later one.
    const struct {
        bool isUnlocked, isTyping, blocks;
    } cases[] = {{false, false, false}, {true, true, false}, {true, false, true}};
    for (const auto& [isUnlocked, isTyping, blocks] : cases) {
        ui.isDebugUnlocked = isUnlocked;
        Input::SetTyping(state, isTyping);
        Input::QueueKey(Key{'l'});
        Frames(2);
        EXPECT_EQ(state.button->interactable, !blocks) << isUnlocked << isTyping;
    }
}

}  // namespace
}  // namespace Qelv
