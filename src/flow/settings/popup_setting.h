#pragma once

#include "flow/settings/settings_popup.h"

namespace Qelv {

/// The settings of the home screen and the saga map.
class PopupSetting : public SettingsPopup {
public:
    Ref<Button> btnShop;
    /// Plays the first tile-match level again as the tutorial.
    Ref<Button> btnTutorial;

    void Show() override;

protected:
    void Awake() override;

private:
    void OnShopClick();
    void OnTutorialClick();
};

/// The same with the switch for the combo rocket.
class PopupSettingComboRocket : public PopupSetting {};

void BuildView(PopupSetting& popup);
void BuildView(PopupSettingComboRocket& popup);

}  // namespace Qelv
