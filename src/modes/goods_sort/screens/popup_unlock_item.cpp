/*
 * Shows the newly unlocked goods, one cloned UnlockItem for each, and on the button leads on to
 * the next level or the map.
 */
#include "modes/goods_sort/screens/popup_unlock_item.h"

#include "core/core.h"
#include "core/scene/template_helper.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"

namespace Qelv {

void UnlockItem::SetIcon(Sprite icon) {
    imgIcon->sprite = icon;
    imgOutline->sprite = Config().stuffModeConfig->GetGlowSrpite(icon);
    // A good without a glow has its outline hidden.
    SetActive(imgOutline, static_cast<bool>(imgOutline->sprite));
}

void PopupUnlockItem::Awake() {
    BasePopup::Awake();
    SetEvent(btnNext, [this] { OnNextClick(); });
}

void PopupUnlockItem::Show(const std::vector<Sprite>* items) {
    // The last showing's icons go first, even when there are no new items to replace them.
    for (const auto& icon : parentItems->Children()) TemplateHelper::Destroy(icon);
    BasePopup::Show();
    if (!items) return;
    for (const Sprite& good : *items) {
        auto& icon = TemplateHelper::Clone<UnlockItem>(templateItem, parentItems);
        icon.node().SetLocalScale(1).SetLocalPosition({});
        icon.SetIcon(good);
    }
}

void PopupUnlockItem::OnNextClick() {
    constexpr int kFirstLevelWithHome = 4;
    Hide();
    // With the updated level flow, a best level of 3 goes straight into a new game, while 4 leads
    // to the map.
    const bool goesStraightOn = Game().isLevelFlowUpdate && PlayerData().bestLevelStuff < kFirstLevelWithHome;
    RaiseEvent(goesStraightOn ? EventList::GamePlay::STUFF_NEW_GAME : EventList::GamePlay::SHOW_DECO);
}

}  // namespace Qelv
