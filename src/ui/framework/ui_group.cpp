/*
 * Acts as the UI root: it lists the screens and headers, and keeps focus and the gameplay root in
 * step with what shows. LocateGroup must run first, since it connects each screen's signals. From
 * then on a shown screen takes the game and the focus from the others, and when one has finished
 * hiding, the showing screen with the highest order gets them back. ShowScreen first hides what
 * the new screen asks for. The coin, star and hammer calls go on to the header panels.
 */
#include "ui/framework/ui_group.h"

#include <algorithm>

#include "core/utils/string_helper.h"
#include "engine/scene/made.h"
#include "ui/framework/sorting.h"
#include "ui/framework/ui_doors.h"
#include "ui/header/panel_header.h"
#include "ui/header/panel_navigation.h"
#include "ui/widgets/panel_win_streak.h"

namespace Qelv {
namespace {

void HandGameTo(ScreenUI& screen) {
    if (auto* gamePlay = FindPlayRoot()) gamePlay->SetGameState(screen);
}

}  // namespace

ScreenUI& ScreenOfClass(std::string_view className) {
    // The first screen with the name is taken, so a class that the scene holds twice needs another
    // way to reach the second.
    ScreenUI* screen = Shared::UI().FindScreen(className);
    if (!screen) Fail(fmt::format("The scene has no {}", className));
    return *screen;
}

void UIGroup::LocateGroup() {
    Pool::Set(this);
    // Showing a popup moves it among its siblings, so the lists are taken before any is shown.
    popups->TakePopups(ListScreen());
    for (ScreenUI& screen : ListScreen()) {
        screen.LocateScreen();
        screen.onShow.Add(*this, [this, &screen] { OnScreenShown(screen); });
        screen.onHideDone.Add(*this, [this] { OnScreenHidden(); });
    }
}

void UIGroup::BehaviourStart() {
    // Only the first header is started here.
    PanelHeader().BehaviourStart();
}

void UIGroup::OnEventRaise(std::string_view gameEvent, const EventParam& param) {
    // The list includes hidden popups, so they get the event too.
    for (BasePopup& popup : popups->ListPopup()) popup.OnEventRaise(gameEvent, param);
}

void UIGroup::OnScreenShown(ScreenUI& screen) {
    // IsShow is already true when onShow fires, so the screen counts itself: opened over two
    // others, it gets 3.
    screen.SetShowOrder(CountScreenShowing());
    HandGameTo(screen);
    for (ScreenUI& other : ListScreen()) {
        // The new screen is left out because Show has already set its focus.
        if (other.IsShow && &other != &screen) other.LostFocus();
    }
}

void UIGroup::OnScreenHidden() {
    ScreenUI* top = nullptr;
    for (ScreenUI& screen : ListScreen()) {
        // The screen that has just hidden is passed over, as its IsShow was cleared before the
        // signal.
        if (screen.IsShow && (!top || screen.ShowOrder > top->ShowOrder)) top = &screen;
    }
    // With nothing showing, the gameplay root keeps the screen it was last given.
    if (!top) return;
    HandGameTo(*top);
    top->HaveFocus();
}

const std::vector<Ref<ScreenUI>>& UIGroup::ListScreen() {
    if (m_ListScreen.empty()) ListScreensAndHeaders();
    return m_ListScreen;
}

const std::vector<Ref<PanelHeader>>& UIGroup::ListHeader() {
    if (m_ListHeader.empty()) ListScreensAndHeaders();
    return m_ListHeader;
}

/// The UI is most of the scene, so both are found in one walk through it.
void UIGroup::ListScreensAndHeaders() {
    std::vector<Ref<ScreenUI>> screens;
    std::vector<Ref<Qelv::PanelHeader>> headers;
    node().CollectBelow(Search::IncludeInactive, screens, headers);
    // A list that is already filled stays as it is, because callers may hold a reference to it.
    if (m_ListScreen.empty()) m_ListScreen = std::move(screens);
    if (m_ListHeader.empty()) m_ListHeader = std::move(headers);
}

PanelHeader& UIGroup::PanelHeader() {
    // at throws std::out_of_range when the scene has no header.
    return ListHeader().at(0);
}

PanelNavigation& UIGroup::PanelNavigation() {
    // Only a hit is kept: while there is no tab bar, each call searches again.
    if (!m_PanelNavigation) m_PanelNavigation = node().FindBelow<Qelv::PanelNavigation>(Search::IncludeInactive);
    return m_PanelNavigation;
}

bool UIGroup::IsShowing(std::string_view className) {
    return std::ranges::any_of(ListScreen(),
                               [&](ScreenUI& screen) { return screen.IsShow && screen.ClassName() == className; });
}

ScreenUI* UIGroup::FindScreen(std::string_view className) {
    for (ScreenUI& screen : ListScreen()) {
        if (screen.ClassName() == className) return &screen;
    }
    return nullptr;
}

void UIGroup::HideIfShowing(std::string_view className) {
    for (ScreenUI& screen : ListScreen()) {
        if (screen.IsShow && screen.ClassName() == className) screen.Hide();
    }
}

void UIGroup::ShowScreen(ScreenUI& screen) {
    // A screen that hides all others is itself hidden if it was showing, so its Show runs in full.
    // In the other branch ScreenUI::Show returns at once for a screen that already shows.
    if (screen.isHideAllOtherScreen) {
        HideAllScreens();
    } else {
        for (ScreenUI& other : screen.listHideNoEffect) HideScreen(other, false);
        for (ScreenUI& other : screen.listHideHaveEffect) HideScreen(other, true);
    }
    screen.Show();
}

void UIGroup::HideAllScreens() {
    // Each hide raises onHideDone, so during the loop focus and game pass to whichever remaining
    // screen is on top. The transition popup stays, so that it can cover the change.
    for (ScreenUI& screen : ListScreen()) {
        if (screen.ClassName() != ClassNameOf<PopupTransition>()) HideScreen(screen, false);
    }
}

void UIGroup::HideScreen(ScreenUI& screen, bool isUseEffect) {
    if (screen.IsHide()) return;
    Log::Warning("HideScreen " + screen.node().name);
    if (isUseEffect) {
        screen.Hide();
    } else {
        screen.SetActive(false);
    }
    // The order is read only for showing screens, and the next onShow sets it anew.
    screen.SetShowOrder(0);
}

int UIGroup::CountScreenShowing() {
    return static_cast<int>(std::ranges::count_if(ListScreen(), [](ScreenUI& screen) { return screen.IsShow; }));
}

std::vector<Ref<ScreenUI>> UIGroup::ListScreenShowing() {
    // Walks the scene afresh instead of using the kept list. The filter then drops screens whose
    // hide effect is still running, since their IsShow is already false.
    auto showing = node().FindAllBelow<ScreenUI>();
    std::erase_if(showing, [](ScreenUI& screen) { return screen.IsHide(); });
    return showing;
}

bool UIGroup::IsPauseGame() {
    // One showing screen is enough to pause, and IS_PAUSE_GAME is true unless a class overrides
    // it.
    return std::ranges::any_of(ListScreen(), [](ScreenUI& screen) { return screen.IsShow && screen.IS_PAUSE_GAME(); });
}

std::vector<Ref<BasePopup>> UIGroup::ListPopupShowing() {
    // auto makes a copy here, so the erasing leaves the popups' own list whole.
    auto showing = popups->ListPopup();
    std::erase_if(showing, [](BasePopup& popup) { return popup.IsHide(); });
    return showing;
}

bool UIGroup::IsShowPopups() {
    return std::ranges::any_of(popups->ListPopup(), [](BasePopup& popup) { return popup.IsShow; });
}

void UIGroup::SetActiveAllRaycasts(bool isActive) {
    raycast->SetEnabled(isActive);
    for (const auto& raycaster : uiRaycasts) {
        if (raycaster) raycaster->SetEnabled(isActive);
    }
}

void UIGroup::SetBehindNavigation(bool isBehind) {
    // The tab bar has order -2, so -3 puts the popup canvas under it and 0 puts it back on top.
    popups->Canvas().sortingOrder = isBehind ? sorting::kPopupsBehindNavigation : sorting::kPopups;
    Log::Error(fmt::format("Set BEHIND Navigation {}", StringHelper::GetFlag(isBehind)));
}

void UIGroup::EffectCoinClaim(int moneyAdd, int endMoney, Action callback, Ref<Node> customStartPos) {
    PanelHeader().EffectCoinClaim(moneyAdd, endMoney, std::move(callback), customStartPos);
}

void UIGroup::EffectStarClaim(int moneyAdd, int endMoney, Action callback) {
    PanelHeader().EffectStarClaim(moneyAdd, endMoney, std::move(callback));
}

void UIGroup::EffectCoinClaimCustom(int moneyAdd, int endMoney, Action callback, Ref<Node> customStartPos,
                                    Node& customEndPos) {
    PanelHeader().EffectCoinClaimCustom(moneyAdd, endMoney, std::move(callback), customStartPos, customEndPos);
}

void UIGroup::UpdateAllGold() {
    // Coins only, but in every header, whereas UpdateGold refreshes coins, stars and hammers in
    // the first one.
    for (Qelv::PanelHeader& header : ListHeader()) header.UpdateGold();
}

void UIGroup::UpdateWinStreak() {
    for (PanelWinStreak& badge : Made<PanelWinStreak>::All()) badge.UpdateUI();
}

void UIGroup::UpdateGold() {
    PanelHeader().UpdateGold();
    PanelHeader().UpdateStar();
    PanelHeader().UpdateHammer();
}

void UIGroup::UpdateStar() {
    PanelHeader().UpdateStar();
}

void UIGroup::SetActiveGroupGold(bool isActive) {
    // Despite the name this switches the star and hammer groups too; SetActiveHammer switches the
    // hammers alone.
    PanelHeader().SetActiveGroupGold(isActive);
    PanelHeader().SetActiveGroupStar(isActive);
    PanelHeader().SetActiveGroupHammer(isActive);
}

void UIGroup::SetActiveHammer(bool isActive) {
    PanelHeader().SetActiveGroupHammer(isActive);
}

void UIGroup::SetActiveGroupGoldFade(bool isActive, float duration) {
    PanelHeader().SetActiveGroupFade(isActive, duration);
}

}  // namespace Qelv
