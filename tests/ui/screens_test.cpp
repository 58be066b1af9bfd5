/*
 * Exercises the screen framework with sample screens and popups that carry one button each. As the
 * buttons all sit in the middle, a tap there reaches whichever view is on top, and the click
 * counts tell which one that was. The fixture adds a screen and two popups before a test calls
 * Start, and a test adds further popups before that call as well. Several tests break off a hide
 * or kill its tweens to see that no view is left half hidden.
 */
#include "flow/home/screen_decoration.h"
#include "ui/framework/effect_ui.h"
#include "ui/framework/toast.h"
#include "ui/header/panel_header.h"
#include "ui/header/panel_navigation.h"
#include "ui/ui_test.h"

namespace Qelv {
namespace {

using testing::ElementsAre;

/// A screen or popup with one button in the middle, which counts its clicks.
template <class Base>
struct Sample : Base {
    Ref<Button> button;
    int clicks = 0;
    bool canBeShown = true;

    void AddButton(const kit::Box& parent) {
        button = parent.Button("button", theme::Green, "Tap");
        // The base depends on the template parameter, so SetEvent is found only through this.
        this->SetEvent(button, [this] { ++clicks; });
    }
};

struct SampleScreen : Sample<ScreenUI> {};
struct SamplePopup : Sample<BasePopup> {
    // A refusal skips the base call, so the popup stays hidden and the queue has to go on without
    // it.
    bool ShowQueued(const PopupStackData& entry) override { return canBeShown && BasePopup::ShowQueued(entry); }
};

// The framework knows these by their class names.
struct PopupTransition : SamplePopup {};
struct PopupNoAds : SamplePopup {};
struct PopupPiggyBank : SamplePopup {};
struct PopupShop : SamplePopup {};

void BuildView(SampleScreen& screen) {
    screen.AddButton(kit::Screen(screen));
}

// The popups derived from SamplePopup are built here too, by conversion to their base.
void BuildView(SamplePopup& popup) {
    popup.AddButton(kit::Overlay(popup));
    // The hide has to take some time, or the tests could not reopen or kill a popup in the middle
    // of it.
    popup.hideAnimationType = PopupAnimationType::ScaleOutBack;
}

class ScreensTest : public UiTest {
protected:
    template <class T = SamplePopup>
    SamplePopup& AddPopup(const std::string& name = {}) {
        // A popup added without a name goes by its class name, which is how the tests below find
        // PopupTransition.
        return AddScreen<T>(ui.popups->node(), name);
    }
    std::vector<std::string> Showing() {
        std::vector<std::string> names;
        for (ScreenUI& shown : ui.ListScreenShowing()) names.push_back(shown.node().name);
        return names;
    }

    SampleScreen& screen = AddScreen<SampleScreen>(ui.screens, "screen");
    SamplePopup& first = AddPopup("first");
    SamplePopup& second = AddPopup("second");
};

TEST_F(ScreensTest, OnlyTheTopOneTakesTapsAndTheFocusReturnsInOrder) {
    Start();
    // Waits for running animations first, then taps the shared spot. The counts add up over the
    // test, in the order screen, second, first.
    const auto tapAndCount = [&] {
        Wait(0.5f);
        Tap(screen.button);
        return std::vector{screen.clicks, second.clicks, first.clicks};
    };
    const auto focus = [&] { return std::vector{screen.IsFocus, second.IsFocus, first.IsFocus}; };

    ui.ShowScreen(screen);
    second.Show();
    first.Show();
    EXPECT_THAT(tapAndCount(), ElementsAre(0, 0, 1));
    EXPECT_THAT(focus(), ElementsAre(false, false, true));

    first.Hide();
    // This tap falls into the hide and must count for no one: the next line of counts still has 1
    // for first and only the later tap for second.
    Tap(screen.button);
    EXPECT_THAT(focus(), ElementsAre(false, false, false)) << "the focus moves when the hide ends";
    EXPECT_THAT(tapAndCount(), ElementsAre(0, 1, 1));
    EXPECT_THAT(focus(), ElementsAre(false, true, false));

    second.Hide();
    EXPECT_THAT(tapAndCount(), ElementsAre(1, 1, 1));
    EXPECT_THAT(focus(), ElementsAre(true, false, false));
}

TEST_F(ScreensTest, APopupReopenedDuringItsHideStaysWhole) {
    Start();
    // With None there is no show animation to bring alpha and scale back from the broken-off hide,
    // so Show has to restore them itself.
    for (const auto animation : {PopupAnimationType::ScaleOutBack, PopupAnimationType::None}) {
        first.showAnimationType = animation;
        first.clicks = 0;
        first.Show();
        Wait(0.5f);
        first.Hide();
        Wait(0.1f);
        first.Show();
        Wait(1);
        Tap(first.button);
        EXPECT_EQ(first.clicks, 1);
        EXPECT_FLOAT_EQ(first.MainGroup()->alpha, 1);
        EXPECT_FLOAT_EQ(first.blackPanel->color.a, first.DARK_PERCENT);
        EXPECT_FLOAT_EQ(first.mainPanel->LocalScale().x, 1);
    }
}

TEST_F(ScreensTest, AScreenShownDuringItsHideEffectStaysInSight) {
    using enum EffectUI::EffectType;
    // This effect belongs to the hide alone. The second Show must stop it and also undo what it
    // did so far: the alpha of the fade and the x of the slide.
    auto& hide = screen.node().Add<EffectUI>(EffectUI::ActionType::HIDE);
    const auto& group = screen.node().Add<CanvasGroup>();
    Start();
    for (const auto effect : {GROUP_CANVAS_FADE, SLIDE_RIGHT_LEFT}) {
        hide.effect = effect;
        screen.Show();
        screen.Hide();
        Wait(0.2f);
        screen.Show();
        Wait(1);
        EXPECT_TRUE(screen.node().ActiveSelf());
        EXPECT_EQ(group.alpha, 1);
        EXPECT_EQ(screen.node().AnchoredPosition().x, 0);
    }
}

TEST_F(ScreensTest, AFullScreenClosesAllButTheTransitionWithoutTheirCallbacks) {
    auto& transition = AddPopup<PopupTransition>();
    Start();
    first.Show();
    // Closing by a full screen must not run this callback, so any call fails the test.
    first.OnCloseEvent = [] { ADD_FAILURE(); };
    transition.Show();

    ui.ShowScreen(screen);
    EXPECT_THAT(Showing(), ElementsAre("screen", "PopupTransition"));
    EXPECT_FALSE(first.node().ActiveSelf());
    EXPECT_TRUE(ui.IsShowing("PopupTransition"));
    // Asking for a name that no popup has gives false.
    EXPECT_FALSE(ui.IsShowing("PopupThatIsNotBuilt"));
}

TEST_F(ScreensTest, KillingAllAnimationsStrandsNeitherAClosingPopupNorAToast) {
    Start();
    auto& toast = Pool::Get<ToastGroup>().Notify();
    ui.ShowScreen(screen);
    first.Show();
    first.Hide();
    toast.ShowAdsNotReady();
    // Two frames let the hide and the toast get under way, so that there are tweens to kill.
    Frames(2);
    tween::KillAll();

    Wait(0.4f);
    // The tap reaches the screen only if the popup finished its hide without its tween and gave up
    // the input.
    Tap(screen.button);
    EXPECT_EQ(screen.clicks, 1);
    EXPECT_TRUE(toast.IsShowing());
    // Showing the toast again after the kill must still lead to its normal end.
    toast.ShowAdsNotReady();
    Wait(0.8f);
    EXPECT_FALSE(toast.node().ActiveSelf());
}

TEST_F(ScreensTest, QueuedPopupsShowOneAtATimeByPriority) {
    auto& offer = AddPopup<PopupNoAds>();
    auto& piggyBank = AddPopup<PopupPiggyBank>();
    auto& broken = AddPopup("broken");
    broken.canBeShown = false;
    Start();
    PopupStack& queue = ui.popups->PopupStack();
    // The order of adding is mixed on purpose: offer and piggyBank overtake the plain popups,
    // which keep their own order. first is added twice but shown once, and broken refuses to show.
    for (SamplePopup* popup : {&first, &piggyBank, &second, &offer, &first, &broken}) queue.AddPopup(*popup);
    EXPECT_THAT(Showing(), ElementsAre());

    queue.ShowPopup();
    for (SamplePopup* popup : {&offer, &piggyBank, &first, &second}) {
        // No frame runs between a Hide and this check, so the next popup has to be up as soon as
        // the last one is told to hide.
        ASSERT_THAT(Showing(), ElementsAre(popup->node().name));
        popup->Hide();
    }
    EXPECT_THAT(Showing(), ElementsAre());
    EXPECT_FALSE(queue.isShow);
}

TEST_F(ScreensTest, TheTabBarOpensAndClosesTheShopAndHasNoTabThatLeadsNowhere) {
    AddScreen<ScreenDecoration>(ui.screens);
    auto& shop = AddPopup<PopupShop>();
    shop.isBehindNavigation = true;
    // Collection and leaderboard are switched on as well, and still the bar may hold only the shop
    // and home buttons.
    Game().isHaveNavigation = Game().isHaveCollection = Game().isHaveLeaderboardV3 = true;
    Start();
    PanelNavigation& bar = ui.PanelNavigation();
    bar.Show();
    Frames();
    EXPECT_THAT(bar.node().FindAllBelow<Button>(), ElementsAre(bar.m_btnShop.btn, bar.m_btnHome.btn));

    Tap(bar.m_btnShop.btn);
    Wait(0.6f);
    EXPECT_TRUE(shop.IsShow);
    // The hint comes after about 10 seconds without a tap. The tap after 9 seconds starts the
    // count afresh, so 9 more are not enough, although 18 have passed, and another 1.1 are.
    Wait(9);
    Tap(shop.button);
    Wait(9);
    EXPECT_FALSE(bar.m_panelHomeHint->ActiveSelf());
    Wait(1.1f);
    ASSERT_TRUE(bar.m_panelHomeHint->ActiveSelf());

    // The hint acts like the home tab: it closes the shop and selects home.
    Tap(bar.m_panelHomeHint);
    EXPECT_FALSE(shop.IsShow);
    EXPECT_TRUE(bar.m_btnHome.m_isSelect);
}

TEST_F(ScreensTest, TheHeaderIsUnderPopupsUntilLiftedAndItsSnapshotUndoesThat) {
    Start();
    PanelHeader& header = ui.PanelHeader();
    int taps = 0;
    header.SetSettingAction([&] { ++taps; });
    first.Show();
    // The popup covers the header and swallows the tap.
    Tap(header.m_btnSetting);
    EXPECT_EQ(taps, 0);

    // The snapshot is taken before the two changes, so loading it puts the header back under the
    // popup and shows the gold again.
    header.SaveStatus();
    header.SetCanvasTop(true);
    header.SetActiveGroupGold(false);
    Tap(header.m_btnSetting);
    EXPECT_EQ(taps, 1);

    header.LoadStatus();
    Tap(header.m_btnSetting);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(header.PanelGold().ActiveSelf());
}

}  // namespace
}  // namespace Qelv
