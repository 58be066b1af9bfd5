/*
 * Runs the tab bar: it marks the selected tab, swaps the pages behind the bar and shows hints. A
 * tap on an unlocked tab selects it and goes to OpenPage, which either replaces the page that is
 * showing or first has the home screen clear its icons. A locked tab shows a hint instead and
 * leaves the selection alone. Update closes the hints and counts the idle time that StartHomeHint
 * switches on and off. Awake has to record the resting positions before a tab is raised or the
 * marker flies, since both are placed relative to them.
 */
#include "ui/header/panel_navigation.h"

#include "core/core.h"
#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "engine/scene/made.h"
#include "services/ads/banner_ads_ui.h"
#include "ui/framework/ui_doors.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

constexpr float kIdleSecondsBeforeHint = 10;
constexpr float kWidestTab = 330;

// Worked out at each call, so the page that is opened, hidden or looked up follows the current
// flag.
std::string LeaderboardClass() {
    return Shared::Game().isHaveLeaderboardV3 ? "PopupFakeLeaderboardV2" : "PopupFakeLeaderboard";
}

/// Hides the pages of the tabs but one, and tells whether any was showing.
bool HidePages(const std::string& except = {}) {
    bool wasShowing = false;
    for (const std::string& page : {std::string("PopupShop"), std::string("PopupCollection"), LeaderboardClass()}) {
        // The page to keep does not count as showing, so if it is the only one open the result is
        // false.
        if (page == except || !Shared::UI().IsShowing(page)) continue;
        wasShowing = true;
        Shared::UI().HideIfShowing(page);
    }
    return wasShowing;
}

}  // namespace

void NavigationButton::Init(Sprite sprSelect, Sprite sprUnSelect) {
    m_sprSelect = sprSelect;
    m_sprUnSelect = sprUnSelect;
    // SetSelect always offsets from this stored position, so repeated selections cannot add up.
    // Call Init while the tab is at rest.
    m_pos = anim->node().AnchoredPosition();
}

void NavigationButton::SetSelect(bool isSelect) {
    for (Image& image : imgBG) {
        image.sprite = isSelect ? m_sprSelect : m_sprUnSelect;
        // A state without a sprite hides the background altogether instead of leaving an empty
        // Image active.
        image.node().SetActive(static_cast<bool>(image.sprite));
    }
    txtName->node().SetActive(isSelect);
    anim->node().SetAnchoredPosition(m_pos + Vec2{0, isSelect ? 50 : 0});
    // SelectButton calls this for tabs that were already closed too; playing only on a change
    // keeps them from running "Close" again.
    if (isSelect != m_isSelect) anim->Play(isSelect ? "Open" : "Close");
    m_isSelect = isSelect;
}

void PanelNavigation::Awake() {
    m_posAddPass = m_objLeaderboardAdd->LocalPosition();
    m_btnHome.btn->onClick.Add(*this, [this] { OnHomeClick(); });
    m_btnShop.btn->onClick.Add(*this, [this] { OnShopClick(); });
    m_btnLeaderboard.btn->onClick.Add(*this, [this] { OnLeaderboardClick(); });
    m_btnCollection.btn->onClick.Add(*this, [this] { OnCollectionClick(); });
    m_btnComingSoon.btn->onClick.Add(*this, [this] { ShowHint(m_panelComingSonHint); });

    // The coming-soon tab is left out: it only shows a hint and is never selected, so it needs
    // neither sprites nor a resting position.
    for (NavigationButton* tab : {&m_btnHome, &m_btnShop, &m_btnLeaderboard, &m_btnCollection}) {
        tab->Init(m_sprSelect, m_sprUnSelect);
    }
    SelectButton(m_btnHome);
}

void PanelNavigation::Show() {
    node().SetActive(Game().isHaveNavigation);
    if (!Game().isHaveNavigation) return;

    if (auto* ads = Controllers::Find<IBannerSwitch>()) ads->ActiveBanner(false);
    // The leaderboard unlock hint is not in this list, so one put up by ShowHintLB stays through a
    // Show.
    for (Node& hint : {m_panelLeaderboardHint, m_panelCollectionHint, m_panelComingSonHint}) hint.SetActive(false);
    for (BannerAdsUI& strip : Made<BannerAdsUI>::All()) {
        strip.SetSize(SIZE_NAVIGATION);
    }
    RefreshTabs();
}

void PanelNavigation::Hide() {
    node().SetActive(false);
    auto* ads = Controllers::Find<IBannerSwitch>();
    if (!ads || !Game().isHaveNavigation) return;
    // While the decoration screen is up the banner is not switched on, but its size is still
    // updated below.
    if (!UI().IsShowing<ScreenDecoration>()) ads->ActiveBanner(true);
    ads->UpdateWhiteBannerSize();
}

void PanelNavigation::RefreshTabs() {
    // The same condition as in OnLeaderboardClick, so the lock is drawn exactly when a tap would
    // be refused.
    const bool looksOpen = Game().isHaveLeaderboardV3 || isLeaderboardUnlock();
    m_paneLBlLock->SetActive(!looksOpen);
    m_panelLBunlock->SetActive(looksOpen);
    m_paneCollectionLock->SetActive(!isCollectionUnlock());
    m_panelCollectionunlock->SetActive(isCollectionUnlock());
    UpdateNoti();

    const bool hasCollection = Game().isHaveCollection && UI().FindScreen("PopupCollection");
    m_btnShop.btn->node().SetActive(UI().FindScreen<PopupShop>());
    m_btnLeaderboard.btn->node().SetActive(UI().FindScreen(LeaderboardClass()));
    m_btnCollection.btn->node().SetActive(hasCollection);
    m_btnComingSoon.btn->node().SetActive(hasCollection);

    // Counts the buttons after the SetActive calls above, because tabs that were switched off must
    // not add to the width.
    const auto tabCount = m_tabs->FindAllBelow<Button>().size();
    // Two tabs make the row 660 wide, and more widen it by 330 each until it reaches the design
    // width. The tabs then share that room.
    m_tabs->SetSize({std::min(kDesignSize.x, kWidestTab * tabCount), m_tabs->Size().y});
}

bool PanelNavigation::isLeaderboardUnlock() const {
    const auto* badge = Pool::Find<ILeaderboardBadge>();
    return badge && badge->IsUnlock();
}

bool PanelNavigation::isCollectionUnlock() const {
    ICollectionTab* albums = Pool::Find<ICollectionTab>();
    return albums && albums->IsUnlock();
}

void PanelNavigation::UpdateNoti() {
    ICollectionTab* albums = Pool::Find<ICollectionTab>();
    // The unlock check must come first: it is true only if the pool holds an ICollectionTab, so
    // albums is not null when the right side runs.
    m_objCollectionNoti->SetActive(isCollectionUnlock() && albums->IsNeedNotiHome());
}

void PanelNavigation::SelectButton(NavigationButton& button) {
    for (NavigationButton* tab : {&m_btnHome, &m_btnLeaderboard, &m_btnShop, &m_btnCollection}) {
        tab->SetSelect(tab == &button);
        // The selected tab is disabled so that a second tap does not open its page again.
        tab->btn->SetEnabled(tab != &button);
    }
}

void PanelNavigation::ClickShopButton() {
    m_btnShop.btn->onClick();
}

void PanelNavigation::OnHomeClick() {
    Pool::Require<IHomeScreen>().ForceQuitAnim();
    Pool::Require<IHomeScreen>().ShowHomeIcons({}, false);
    StartHomeHint(false);
    SelectButton(m_btnHome);
    tween::Kill(TWEEN_HINT());
    HidePages();
}

void PanelNavigation::OnShopClick() {
    SelectButton(m_btnShop);
    StartHomeHint(true);
    OpenPage("PopupShop", true, true);
}

void PanelNavigation::OnLeaderboardClick() {
    if (!isLeaderboardUnlock() && !Game().isHaveLeaderboardV3) {
        ShowHint(m_panelLeaderboardHint);
        return;
    }
    SelectButton(m_btnLeaderboard);
    StartHomeHint(true);
    OpenPage(LeaderboardClass(), false, true);
}

void PanelNavigation::OnCollectionClick() {
    if (!isCollectionUnlock()) {
        ShowHint(m_panelCollectionHint);
        return;
    }
    SelectButton(m_btnCollection);
    // Unlike the shop and the leaderboard, this page keeps its close button, and the idle count is
    // left as it was.
    OpenPage("PopupCollection", false, false);
}

void PanelNavigation::OpenPage(const std::string& className, bool isNeedShowHeader, bool hideCloseButton) {
    // Captures the name by value, because the home screen receives this action and may run it
    // after the caller's string is gone.
    const Action open = [this, className, hideCloseButton] {
        auto* page = dynamic_cast<BasePopup*>(UI().FindScreen(className));
        if (!page) return;
        page->Show();
        // The close button goes only if the bar is active and the page lies behind it; otherwise
        // the player would lose the way back.
        const bool isTabBarInReach = Game().isHaveNavigation && node().ActiveSelf() && page->isBehindNavigation;
        if (hideCloseButton && isTabBarInReach && page->btnClose) page->btnClose->node().SetActive(false);
    };
    // If another page was showing, the home icons are already away and the new page can open at
    // once. From Shop to Leaderboard, for example, PopupShop is hidden and open runs directly.
    if (HidePages(className)) return open();
    Pool::Require<IHomeScreen>().HideHomeIcons(open, isNeedShowHeader);
}

void PanelNavigation::ShowHintLB() {
    ShowHint(m_panelLeaderboardUnlockHint);
}

void PanelNavigation::ShowHint(Node& hint) {
    hint.SetActive(true);
    m_hintShown.Note();
}

void PanelNavigation::StartHomeHint(bool isStart) {
    // Starting and stopping both hide the hint and clear the count, so a call with true during a
    // count begins it again from 0.
    m_panelHomeHint->SetActive(false);
    m_tmpChekingHint = 0;
    isCheckingHint = isStart;
}

void PanelNavigation::Update() {
    if (m_hintShown.IsClosingPress()) {
        for (Node& hint :
             {m_panelLeaderboardHint, m_panelLeaderboardUnlockHint, m_panelCollectionHint, m_panelComingSonHint}) {
            hint.SetActive(false);
        }
    }
    UpdateHomeHint();
}

void PanelNavigation::UpdateHomeHint() {
    if (m_panelHomeHint->ActiveSelf()) {
        if (IsTouchOverObject(m_panelHomeHint)) {
            // The Home handler hides the hint, stops the count and closes the pages, so play
            // starts from a home screen in order.
            m_btnHome.btn->onClick();
            Pool::Require<IHomeScreen>().PressPlay();
        } else if (Input::WasPointerPressed()) {
            StartHomeHint(true);
        }
    } else if (isCheckingHint) {
        m_tmpChekingHint = Input::WasPointerPressed() ? 0 : m_tmpChekingHint + Time::Delta();
        // At 9.99 seconds a frame of 0.02 gives 10.01: counting ends and the next line shows the
        // hint in the same frame.
        isCheckingHint = m_tmpChekingHint < kIdleSecondsBeforeHint;
        m_panelHomeHint->SetActive(!isCheckingHint);
    }
}

bool PanelNavigation::IsTouchOverObject(Node& target) const {
    const Node* hit = Input::WasPointerPressed() ? Input::HitTest(Input::PointerPosition()) : nullptr;
    // A press on a child of the target, such as its text, counts as a press on the target.
    return hit && (hit == &target || hit->IsInside(target));
}

void PanelNavigation::PlayAddEffect() {
    Node& marker = m_objLeaderboardAdd;
    // Ends a flight still under way, so that two sequences never pull at the marker; the next line
    // undoes where the last one left it.
    tween::KillTarget(marker);
    marker.SetActive(true).SetLocalPosition(m_posAddPass).SetLocalScale(0.8f);
    Sequence(marker)
        .Append(tween::Scale(marker, 1, 0.35f).SetEase(Ease::OutBack))
        .Append(tween::Move(marker, m_btnLeaderboard.btn->node().Position(), 0.5f).SetEase(Ease::InBack))
        .SetTarget(marker)
        .SurviveKillAll()
        .OnComplete([&marker] { marker.SetActive(false); });
}

std::string PanelNavigation::TWEEN_HINT() const {
    return tween::Id("TWEEN_HINT", node());
}

}  // namespace Qelv
