/*
 * Adds the ways to the shop and to the tutorial to the shared settings popup. Both close the popup
 * first and then move on, the shop by its tab or on its own, the tutorial through a transition.
 */
#include "flow/settings/popup_setting.h"

#include "core/core.h"
#include "flow/home/screen_decoration.h"
#include "modes/game_play_group.h"
#include "ui/effects/popup_transition.h"
#include "ui/framework/popups.h"
#include "ui/framework/screen_accessor.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_navigation.h"

namespace Qelv {

// Declared for its name alone, which ClassNameOf needs below.
class ScreenInGame;

void PopupSetting::Awake() {
    SettingsPopup::Awake();
    SetEvent(btnShop, [this] { OnShopClick(); });
    SetEvent(btnTutorial, [this] { OnTutorialClick(); });
    // A second tap while the popup closes does nothing; Show enables the button again.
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

void PopupSetting::OnTutorialClick() {
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
    OnHideClick();
    // Both flags and the level are set before the transition, so that they hold when NEW_GAME is
    // raised.
    GamePlay().isTutorialLevel = true;
    Game().isTutorial = true;
    PlayerData().level = 1;
    UI().popups->PopupTransition().Show([] { Shared::UI().ShowScreen(ScreenOfClass(ClassNameOf<ScreenInGame>())); },
                                        [] { RaiseEvent(EventList::GamePlay::NEW_GAME); });
}

}  // namespace Qelv
