/*
 * Builds the contents of the settings popups and stores references to the widgets in the popups'
 * fields, through which SettingsPopup attaches its handlers and paints the switches. The BuildView
 * overloads lead to one builder for home and one for a level, passing on whether the combo-rocket
 * switch is wanted. Both builders add the switches, then the links, then a bottom row of their
 * own.
 */
#include "flow/settings/popup_setting.h"
#include "flow/settings/popup_setting_small.h"
#include "ui/kit/kit.h"

namespace Qelv {
namespace {

void AddSwitches(SettingsPopup& popup, const kit::Box& dialog, bool hasComboRocket) {
    const auto list = dialog.Column(theme::SmallGap);
    const auto add = [&](Ref<Button>& button, std::string name, std::string_view sign, std::string caption) {
        const auto toggle = list.SwitchRow(std::move(name), sign, std::move(caption));
        auto& state = toggle.Add<SettingsButtonState>();
        // The row is both the button and the picture: a tap on it ends in SetState swapping the
        // sprite of this same row.
        state.icon = toggle;
        state.iconOn = Sprite("switch_on");
        state.iconOff = Sprite("switch_off");
        button = toggle;
        return Ref(state);
    };
    popup.btnSFXState = add(popup.btnSFX, "btnSFX", "icon_sound", "Sound");
    popup.btnMusicState = add(popup.btnMusic, "btnMusic", "icon_music", "Music");
    popup.btnVibrationState = add(popup.btnVibration, "btnVibration", "icon_vibration", "Vibration");
    // Both combo-rocket fields stay empty here, which UpdateStateButtons tests for before
    // painting.
    if (!hasComboRocket) return;
    popup.btnComboRocketState = add(popup.btnComboRocket, "btnComboRocket", "helper_rocket", "Combo rocket");
}

void AddLinks(SettingsPopup& popup, const kit::Box& dialog) {
    const auto row = dialog.Row(theme::SmallGap);
    const auto add = [&](std::string name, std::string text) {
        // The width is fixed whatever the caption, so the three links take 768 together, before
        // the gaps.
        return row.Button(std::move(name), theme::Blue, std::move(text)).Size(256, theme::SmallButton.y);
    };
    popup.btnFeedback = add("btnFeedback", "Feedback");
    popup.btnPrivacy = add("btnPrivacy", "Privacy");
    popup.btnRestore = add("btnRestore", "Restore");
}

void BuildHomeSettings(PopupSetting& popup, bool hasComboRocket) {
    const auto dialog = kit::Dialog(popup, "SETTINGS");
    AddSwitches(popup, dialog, hasComboRocket);
    AddLinks(popup, dialog);
    const auto row = dialog.Row();
    popup.btnTutorial = row.Button("btnTutorial", theme::Green, "icon_replay", "Tutorial");
    popup.btnShop = row.Button("btnShop", theme::Yellow, "stall", "Shop");
}

void BuildLevelSettings(PopupSettingSmall& popup, bool hasComboRocket) {
    const auto dialog = kit::Dialog(popup, "SETTINGS");
    popup.txtTitle = dialog.title;
    AddSwitches(popup, dialog, hasComboRocket);
    AddLinks(popup, dialog);

    const auto row = dialog.Row();
    const auto leave = row.Button("btnMap", theme::Red, "");
    const auto words = theme::Action.On(theme::Red);
    // The button's own empty label gives way to the icon and caption pairs added below.
    leave.label.Hidden();
    popup.btnMap = leave;
    // Both looks are built into the one button, and neither is hidden here: choosing between them
    // is left to whoever holds these two references.
    popup.objMapHome = leave.content.IconLabel("icon_home", "Home", words);
    popup.objMapSaga = leave.content.IconLabel("map", "Map", words);
    // Hidden from the start, so the badge appears only once other code switches it on.
    popup.iconNotiDaily = leave.Badge().Hidden();
    popup.btnReplay = row.Button("btnReplay", theme::Yellow, "icon_replay", "Replay");
}

}  // namespace

void BuildView(PopupSetting& popup) {
    BuildHomeSettings(popup, false);
}

void BuildView(PopupSettingComboRocket& popup) {
    BuildHomeSettings(popup, true);
}

void BuildView(PopupSettingSmall& popup) {
    BuildLevelSettings(popup, false);
}

void BuildView(PopupSettingSmallComboRocket& popup) {
    BuildLevelSettings(popup, true);
}

}  // namespace Qelv
