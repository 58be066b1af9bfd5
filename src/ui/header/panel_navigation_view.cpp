/*
 * Builds the tab bar's nodes and binds them to PanelNavigation. AddTab makes the parts common to
 * the tabs, and BuildView adds the locks, hints and badge that differ. The clips, node names and
 * hidden states set here are what NavigationButton::SetSelect and RefreshTabs work on.
 */
#include "engine/animation/clip_player.h"
#include "engine/canvas/layout.h"
#include "ui/framework/sorting.h"
#include "ui/header/panel_navigation.h"
#include "ui/kit/kit.h"

namespace Qelv {
namespace {

constexpr float kHeight = PanelNavigation::SIZE_NAVIGATION;
constexpr float kIconSize = 150;

// Needs at least one key, since the last key's time is the clip's length. Braces evaluate from
// left to right, so that time is read before the curve is moved away.
Clip Growing(Curve scale) {
    return {scale.keys.back().time, {{"picture", Clip::Channel::Scale, std::move(scale)}}};
}

struct Tab : kit::Box {
    /// What grows when the tab is selected, and the thing in it.
    kit::Box picture, icon;

    // A child of the picture, so it grows along with the tab.
    kit::Box Lock() const { return picture.Picture("lock", 120).Hidden(); }
    kit::Box Hint(std::string text, float tailX = 0.5f) const {
        // The tail is also the pivot. With tailX 0.65, 312 of the 480 units lie left of the tail,
        // which keeps the bubbles of the right-hand tabs further from the screen's edge.
        const auto hint = Tooltip(std::move(text), 480, {tailX, 0}).At(anchor::Top, {0, 70}).Hidden();
        hint.Add<Canvas>(sorting::kNavigationHints).sortingLayer = sorting::kPopupLayer;
        return hint;
    }
};

Tab AddTab(const kit::Box& row, NavigationButton& button, std::string name, std::string_view picture,
           std::string caption) {
    const auto tab = row.Group(name, {200, kHeight}).Grow().Tappable(name);
    button.btn = tab;
    button.imgBG = {tab.Group("imgBG").Fill({0, -40, 0, -44}).Add<Image>()};
    // Off until SetSelect finds a sprite for it; the coming-soon tab never gets that call.
    button.imgBG[0]->node().SetActive(false);
    button.txtName = tab.Label(std::move(caption), theme::Number.Sized(50).On(theme::Purple)).Hidden();
    // Insets of 14 below and 151 above leave a strip 66 high at the foot of the tab.
    kit::Box(button.txtName).Fill({12, 14, 12, kHeight - 80});

    // Two nested nodes keep the effects apart: SetSelect moves the outer one, and the clips scale
    // the inner one, which they find by the name "picture".
    const auto holder = tab.Group("anim", Vec2(kIconSize));
    const auto growing = holder.Group("picture", Vec2(kIconSize));
    auto& player = holder.Add<ClipPlayer>();
    player.clips["Open"] = Growing({{0, 1}, {0.3f, 1.25f, Ease::OutBack}});
    // Starts at 1.25, where "Open" ends, so the size does not jump.
    player.clips["Close"] = Growing({{0, 1.25f}, {0.15f, 1, Ease::OutQuad}});
    button.anim = player;
    return {tab, growing, growing.Picture(picture, kIconSize)};
}

}  // namespace

void BuildView(PanelNavigation& bar) {
    const kit::Box root(bar);
    root->SetAnchors(anchor::BottomLeft, anchor::BottomRight).SetPivot(anchor::Bottom);
    root->SetSizeDelta({0, kHeight}).SetAnchoredPosition({});
    root.Picture("plate_purple").Named("background").Fill({-60, -60, -60, 0}).Get<Image>().raycastTarget = true;
    bar.m_canvas = root;
    // The unselected sprite is not set here, so a tab that is not selected has no background.
    bar.m_sprSelect = Sprite("tab_on");

    const auto row = root.Row(0).Named("m_tabs").Size(kDesignSize.x, kHeight);
    bar.m_tabs = row;
    AddTab(row, bar.m_btnShop, "m_btnShop", "stall", "Shop");

    const Tab home = AddTab(row, bar.m_btnHome, "m_btnHome", "house", "Home");
    // Low, to stay off the page above: it shows only while the tab is not raised.
    const auto homeHint = home.Hint("Tap here to play!").Named("m_panelHomeHint").At(anchor::Top, {0, -44});
    // UpdateHomeHint finds the hint by a hit test, so the bubble has to catch presses.
    homeHint.Get<Image>().raycastTarget = true;
    bar.m_panelHomeHint = homeHint;

    const Tab leaderboard = AddTab(row, bar.m_btnLeaderboard, "m_btnLeaderboard", "trophy", "Ranks");
    bar.m_panelLBunlock = leaderboard.icon;
    bar.m_paneLBlLock = leaderboard.Lock();
    bar.m_panelLeaderboardHint = leaderboard.Hint("Win more levels to join the ranks", 0.65f);
    bar.m_panelLeaderboardUnlockHint = leaderboard.Hint("The leaderboard is open!", 0.65f);
    // Awake stores this place above the tab as the start of the marker's flight.
    bar.m_objLeaderboardAdd = leaderboard.Picture("star", 110).At(anchor::Top, {0, 240}).Hidden();

    const Tab collection = AddTab(row, bar.m_btnCollection, "m_btnCollection", "album", "Albums");
    bar.m_panelCollectionunlock = collection.icon;
    bar.m_paneCollectionLock = collection.Lock();
    bar.m_panelCollectionHint = collection.Hint("Win more levels to open the albums");
    bar.m_objCollectionNoti = collection.picture.Badge().Hidden();

    const Tab comingSoon = AddTab(row, bar.m_btnComingSoon, "m_btnComingSoon", "hourglass", "");
    bar.m_panelComingSonHint = comingSoon.Hint("Coming soon!", 0.82f);
}

}  // namespace Qelv
