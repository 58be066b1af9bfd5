/*
 * Puts the likelier way of paying first and leads a player who is short of gold to the shop.
 */
#include "modes/goods_sort/offers/paying.h"

#include "core/core.h"
#include "shop/segments/user_segment_controller.h"
#include "shop/storefront/popup_shop.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"
#include "ui/header/panel_navigation.h"

namespace Qelv::StuffMode {

void OrderPayButtons(Button& gold, Button& ad) {
    (Shared::UserSegmentController().IsHighSpender() ? ad : gold).node().SetAsFirstSibling();
}

void OpenShop() {
    Shared::UI().popups->PopupShop().Show();
}

void OpenShopFrom(BasePopup& opener, bool mayUseTabBar) {
    UIGroup& ui = Shared::UI();
    ui.PanelHeader().m_PanelRight->SetActive(true);
    if (mayUseTabBar && Shared::Game().isHaveNavigation && ui.PanelNavigation().node().ActiveSelf()) {
        ui.PanelNavigation().ClickShopButton();
    } else {
        OpenShop();
    }
    // Set on both routes, since the tab bar's shop has to lead back to the opener too.
    ui.popups->PopupShop().LastPopup = opener;
}

}  // namespace Qelv::StuffMode
