#pragma once

#include "flow/settings/settings_popup.h"

namespace Qelv {

/// The settings of the home screen and the saga map.
class PopupSetting : public SettingsPopup {
public:
    Ref<Button> btnShop;
    // TODO(tile-match): btnTutorial replays the tutorial: it sets isTutorialLevel, Game().isTutorial and level 1, then
    // runs a transition that shows ScreenInGame and raises NEW_GAME

    void Show() override;

protected:
    void Awake() override;

private:
    void OnShopClick();
};

/// The same with the switch for the combo rocket.
class PopupSettingComboRocket : public PopupSetting {};

void BuildView(PopupSetting& popup);
void BuildView(PopupSettingComboRocket& popup);

}  // namespace Qelv
