/*
 * Hands out the popup variant that the game's feature flags select, and fills the list of popups
 * once, from a ready list of screens or by its own walk.
 */
#include "ui/framework/popups.h"

#include "core/state/game.h"

namespace Qelv {

PopupStartLevel& Popups::PopupStartLevel() {
    return Game().isHaveLive ? *PopupStartLevelLive : *PopupStartLevelNormal;
}

// With the flag on, "PopupSetting" becomes "PopupSettingComboRocket", so a variant's class must be
// named exactly so.
ScreenUI& Popups::SettingVariant(const std::string& plainClass) {
    return ScreenOfClass(Game().isHaveComboRocketSetting ? plainClass + "ComboRocket" : plainClass);
}

const std::vector<Ref<BasePopup>>& Popups::ListPopup() {
    if (m_ListPopup.empty()) m_ListPopup = node().FindAllBelow<BasePopup>(Search::IncludeInactive);
    return m_ListPopup;
}

void Popups::TakePopups(std::span<const Ref<ScreenUI>> screens) {
    if (!m_ListPopup.empty()) return;
    for (const Ref<ScreenUI>& screen : screens) {
        // Full screens in the list give null here and are skipped.
        auto* popup = dynamic_cast<BasePopup*>(screen.Get());
        if (popup && popup->node().IsInside(node())) m_ListPopup.emplace_back(popup);
    }
}

}  // namespace Qelv
