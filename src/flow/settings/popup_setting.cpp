#include "flow/settings/popup_setting.h"

#include "core/core.h"
#include "flow/home/screen_decoration.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_navigation.h"

namespace Qelv {

void PopupSetting::Awake() {
    SettingsPopup::Awake();
    SetEvent(btnShop, [this] { OnShopClick(); });
    btnClose->onClick.Add(*this, [this] { btnClose->SetEnabled(false); });
}

void PopupSetting::Show() {
    SettingsPopup::Show();
    btnClose->SetEnabled(true);
    SetActive(btnShop, Game().isHaveIAPShop);
}

void PopupSetting::OnShopClick() {
    OnHideClick();
    // Opened by its tab, the shop has no close button, and neither the map nor the build view has the tab bar.
    PanelNavigation& tabs = UI().PanelNavigation();
    if (tabs.node().ActiveSelf()) return tabs.ClickShopButton();
    UI().ScreenDecoration().HideHomeIcons([] { ScreenOfClass(ClassNameOf<PopupShop>()).Show(); }, true);
}

}  // namespace Qelv
