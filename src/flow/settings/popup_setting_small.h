#pragma once

#include "flow/settings/settings_popup.h"

namespace Qelv {

/// The settings inside a level. It pauses the level, and offers to leave or to replay it: through the exit warning
/// where that costs something.
class PopupSettingSmall : public SettingsPopup {
public:
    Ref<Text> txtTitle;
    Ref<Button> btnMap, btnReplay;
    Ref<Node> iconNotiDaily;
    /// The two looks of btnMap.
    Ref<Node> objMapSaga, objMapHome;

    void Show() override;
    void Hide() override;
    /// Starts the level again, after an interstitial.
    void OnReplayAction();
    /// Switches the three ways out on or off.
    void ActiveRaycast(bool isActive);

protected:
    void Awake() override;

private:
    void SetLevelPaused(bool isPaused);
    bool WarnsBeforeLeaving(bool isReplay);
    void OnMapClick();
    void OnReplayClick();
    void GoToMap();
    void Restart();

    /// This showing has resumed the level already.
    bool m_isClick = false;
};

/// The same with the switch for the combo rocket.
class PopupSettingSmallComboRocket : public PopupSettingSmall {
public:
    void OnComboRocketClick() override;
};

void BuildView(PopupSettingSmall& popup);
void BuildView(PopupSettingSmallComboRocket& popup);

}  // namespace Qelv
