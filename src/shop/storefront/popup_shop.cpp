/*
 * Runs the shop popup: it lists offers and gold packs, borrows the header while open, and hands
 * back to the level, the home screen or an earlier popup when it closes. Show saves the header's
 * state, changes it and fills the rows through Init; Hide undoes this and then does what the place
 * behind the shop needs. The two section lists hold the rows that may be seen, and ShowRows alone
 * applies the limit for the collapsed view. Rows are taken from the container through ItemShop and
 * reused at the next opening.
 */
#include "shop/storefront/popup_shop.h"

#include "core/core.h"
#include "core/level/level_in_play.h"
#include "engine/canvas/scroll_view.h"
#include "flow/home/screen_decoration.h"
#include "services/hub/services_controller.h"
#include "shop/catalogue/product_rules.h"
#include "shop/catalogue/shop_config.h"
#include "shop/shop_controller.h"
#include "shop/storefront/item_shop.h"
#include "tracking/shop_events.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"
#include "ui/header/panel_navigation.h"

namespace Qelv {
namespace {

/// Of each section, until the player asks for more.
constexpr std::size_t kFirstRows = 2;

bool IsOnSale(const InappProduct& product) {
    // Once the player has the removal of ads, packs that IsNoAdsPack recognises are left out,
    // whatever CanShowInShop says.
    const bool isOwned = Shared::PlayerData().isNoAds && Shared::Config().shopConfig().IsNoAdsPack(product.inappID);
    return !isOwned && CanShowInShop(product);
}

std::vector<InappProduct> OffersOnSale() {
    const ShopConfig& catalogue = Shared::Config().shopConfig();
    std::vector<InappProduct> offers;
    for (const auto* pack : {&catalogue.offerPack, &catalogue.noAdsPack, &catalogue.dynamicPack}) {
        std::ranges::copy_if(*pack, std::back_inserter(offers), IsOnSale);
    }
    // Sorted after joining, so the three kinds mix by priority and don't stand in blocks.
    SortByPriority(offers);
    return offers;
}

bool IsInLevel() {
    return Shared::LevelOfMode() && Shared::UI().IsShowing<ScreenInGameStuffMode>();
}

bool IsOfferingToContinue() {
    return Shared::UI().IsShowing<PopupOutOfTime>() || Shared::UI().IsShowing<PopupOutOfSlots>();
}

std::string OpeningPosition() {
    UIGroup& ui = Shared::UI();
    const bool isInLevel = ui.IsShowing<ScreenInGameStuffMode>();
    // The order of the tests matters. Out of time in a level gives "continue", and
    // PopupBuyMoreItem over a level gives "addbooster"; only a level with none of these popups
    // gives "addhelper".
    if (isInLevel && IsOfferingToContinue()) return "continue";
    if (ui.IsShowing<PopupStartLevel>() || ui.IsShowing<PopupBuyMoreItem>()) return "addbooster";
    return isInLevel ? "addhelper" : "homescreen";
}

void GiveHeaderBack() {
    PanelHeader& header = Shared::UI().PanelHeader();
    header.LoadStatus();
    header.m_PanelLevelObj->Parent()->SetActive(true);
}

}  // namespace

void PopupShop::Awake() {
    BasePopup::Awake();
    SetEvent(m_btnMoreOffer, [this] { ShowMoreOffer(); });
}

void PopupShop::Show() {
    Log::Error("Shop show");
    const bool wasShowing = IsShow;
    // Clears what an earlier opening left, so a popup to return to has to be set after this call.
    LastPopup = {};
    // The tab bar is the way out of the shop at home, and isn't there in a level.
    isBehindNavigation = UI().IsShowing<ScreenDecoration>();
    BasePopup::Show();

    PanelHeader& header = UI().PanelHeader();
    // Saved only on a real opening. On a second Show the header is already in the shop's state,
    // and saving that would make GiveHeaderBack restore the wrong one.
    if (!wasShowing) header.SaveStatus();
    header.ShowGoldOnly();
    header.SetActiveGroupLive(false);
    // The level's tag would sit on the title.
    header.m_PanelLevelObj->Parent()->SetActive(false);
    header.SetCanvasTop(true);
    if (UI().IsShowing<ScreenInGameStuffMode>()) header.ActiveBG(false);

    Init();
    btnClose->node().SetActive(true);
    if (IsInLevel()) Level().OnPauseGame(true);
    RaiseEvent(EventList::GamePlay::UPDATE_GOLD);
    Services().PushEvent(TrackingEvent::ShopOpen{OpeningPosition()});
}

void PopupShop::Hide() {
    const bool wasShowing = IsShow;
    BasePopup::Hide();
    // A Hide while the shop is already closed stops here, or it would restore the header and
    // resume the level a second time.
    if (!wasShowing) return;

    GiveHeaderBack();
    if (IsInLevel()) ReturnToLevel();
    UI().PanelHeader().UpdateGoldAdd();
    RaiseEvent(EventList::GamePlay::UPDATE_GOLD);
    if (UI().IsShowing<ScreenDecoration>()) ReturnHome();
    // Comes last, because ReturnHome may clear LastPopup. The exchange empties the field before
    // the popup shows, so a later Hide doesn't bring it back again.
    if (const auto last = std::exchange(LastPopup, {})) last->Show();
}

/// A new screen puts the shop away without hiding it, as when a helper wins the level behind it.
void PopupShop::SetActive(bool isActive) {
    if (IsShow && !isActive) GiveHeaderBack();
    BasePopup::SetActive(isActive);
}

void PopupShop::ReturnToLevel() {
    // While the player is still being offered a way to continue, the level stays paused under that
    // popup.
    if (!IsOfferingToContinue()) Level().OnPauseGame(false);
    UI().PanelHeader().SetActiveIngame(true, false);
    if (Game().isHaveMovingShelf) UI().PanelHeader().ActiveBG(true);
    Level().ShowTimeHeader();
}

void PopupShop::ReturnHome() {
    if (Game().isHaveUserSegment && LevelOfMode()) {
        ShopController().CheckShowPopupOffer();
        UI().popups->PopupStack().ShowPopup();
    }
    if (!UI().IsShowing<PopupOutOfLive>()) UI().ScreenDecoration().ShowHomeIcons({}, false);
    PanelNavigation& tabs = UI().PanelNavigation();
    if (tabs.node().ActiveSelf()) {
        // With the tab bar active there is no popup to go back to, so Hide finds nothing to show
        // after this.
        LastPopup = {};
    } else if (UI().ScreenDecoration().m_panelHome->ActiveSelf()) {
        // The build view has its own buttons where the tab bar would be.
        tabs.Show();
    }
}

void PopupShop::Init() {
    ItemShops = m_offerItemShops = m_goldItemShops = {};
    m_isExpanded = false;
    // Makes the rows of the previous opening free for TakeRow before the new ones are taken.
    ItemShop::HideRows(m_trans_itemShopParent);
    for (const InappProduct& offer : OffersOnSale()) AddRow(offer, offer.type, m_offerItemShops);
    for (const InappProduct& pack : Config().shopConfig().goldPack) AddRow(pack, InputType::Gold, m_goldItemShops);
    // Must wait until both sections have their rows. It switches some off, and TakeRow would take
    // those for free and fill them a second time.
    ShowRows();
    m_trans_itemShopParent->FindAbove<ScrollView>()->SetOffset(0);
    SlideRowsIn(false);
}

void PopupShop::AddRow(const InappProduct& product, InputType layout, std::vector<Ref<ItemShop>>& section) {
    ItemShop& row = GetItemShopUIToLoad();
    row.InitData(product, layout);
    section.push_back(row);
    ItemShops.push_back(row);
}

ItemShop& PopupShop::GetItemShopUIToLoad() {
    return ItemShop::TakeRow(m_trans_itemShopParent, m_template_itemShop);
}

void PopupShop::ShowRows() {
    bool hasMore = false;
    for (const auto* section : {&m_offerItemShops, &m_goldItemShops}) {
        // With five offers and four gold packs, the collapsed view shows two of each and the
        // button. Once expanded, shown equals the section's size, so hasMore stays false and the
        // button goes.
        const std::size_t shown = m_isExpanded ? section->size() : kFirstRows;
        for (std::size_t i = 0; i < section->size(); ++i) (*section)[i]->SetActive(i < shown);
        hasMore |= section->size() > shown;
    }
    // New rows are added to the container after the button, so it is moved to the end each time.
    m_btnMoreOffer->node().Parent()->SetActive(hasMore).SetAsLastSibling();
}

void PopupShop::SlideRowsIn(bool isResize) {
    if (IsShow) sequenceAnimationScroll->TriggerAnimation(isResize, Game().isHaveNavigation ? -1 : 1);
}

void PopupShop::ShowMoreOffer() {
    m_isExpanded = true;
    ShowRows();
    SlideRowsIn(true);
}

void PopupShop::RecheckShowInShop() {
    for (auto* section : {&m_offerItemShops, &m_goldItemShops}) {
        // The active state serves as a mark here: rows still on sale go on, even those the
        // collapsed view hides, and the next line drops the rest. ShowRows then applies the limit
        // again, so if A of the offers A, B and C is sold, B and C take the two places.
        for (ItemShop& row : *section) row.SetActive(IsOnSale(row.Data().value()));
        std::erase_if(*section, [](const ItemShop& row) { return !row.node().ActiveSelf(); });
    }
    ShowRows();
}

}  // namespace Qelv
