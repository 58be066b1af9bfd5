/*
 * Builds the tutorial's backdrop, panel, pointing hand and tap shield on its own canvas, and
 * stores them in the group's fields.
 */
#include "modes/goods_sort/screens/tut_helper_group.h"
#include "ui/framework/sorting.h"
#include "ui/kit/kit.h"

namespace Qelv {

void BuildView(TutHelperGroup& tutorial) {
    const kit::Box root(tutorial);
    tutorial.canvasCurrent = root.Add<Canvas>(sorting::kHeader + 2);

    const auto layer = root.Group("panelUnlock").Hidden();
    tutorial.panelUnlock = layer;
    // The whole backdrop is a button, so a tap beside the panel reaches HideTut, which ignores it
    // until the claim.
    tutorial.buttonHideTut =
        layer.Backdrop().Named("buttonHideTut").Tint(theme::Backdrop.WithAlpha(0.82f)).Add<Button>();

    const auto panel = layer.Column(1.5f * theme::Gap).Named("panelMain").Size(theme::ContentWidth, 0);
    tutorial.panelMain = panel;
    panel.Ribbon("New helper!", theme::Red, 900);
    tutorial.iconHelper = panel.Showcase("", 420).icon;
    tutorial.textHelper = panel.Label("", theme::Title);
    tutorial.buttonClaim = panel.Button("buttonClaim", theme::Green, "Claim");
    // Same order as the lessons in the tutorial's logic, which picks a sprite by position.
    for (const auto* name : {"helper_hint_big", "helper_freeze_big", "helper_clean_big", "helper_rocket_big"}) {
        tutorial.iconSprites.emplace_back(name);
    }

    // The hand is drawn over the button that it points at, with its fingertip on the button's corner.
    const auto hand = layer.Group("hand", Vec2(1)).Hidden();
    // PointAtHint raises the hint button to one above the tutorial's canvas, so the hand needs
    // two.
    hand.Add<Canvas>(tutorial.canvasCurrent->sortingOrder + 2);
    hand.Tooltip("Tap the wand to try it!", 560, {0.2f, 0}).At(anchor::Centre, {-150, 290});
    hand.Picture("hand")->SetPivot(Sprite("hand").Pivot()).SetAnchoredPosition({-110, 160});
    tutorial.hand = hand;

    // Sits beside `panelUnlock` rather than in it, so it can stay active while FlyIcons hides that
    // layer.
    tutorial.m_shield = root.Backdrop().Named("m_shield").Tint(Color::Clear()).Hidden();
}

}  // namespace Qelv
