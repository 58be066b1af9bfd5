/*
 * Assembles the permanent frame of the interface under two root canvases: one for the wall, one
 * for everything else. The second root carries UIGroup, whose references are filled in as the
 * pieces are made, and below it hang the sheets for the header, the tab bar, the popups, the
 * effects and the toast. Layer and order numbers from `sorting` place these sheets.
 */
#include "ui/framework/ui_root.h"

#include "ui/effects/confetti_group.h"
#include "ui/effects/effect_coin_group.h"
#include "ui/framework/sorting.h"
#include "ui/framework/toast.h"
#include "ui/header/panel_header.h"
#include "ui/header/panel_navigation.h"
#include "ui/kit/kit.h"

namespace Qelv {
namespace {

Canvas& AddRootCanvas(const std::string& name, float depth, int layer) {
    Camera& camera = Canvas::CreateCamera(name + " camera", depth, layer);
    return Scene::Create(name).Add<Canvas>(camera);
}

/// A sheet as large as the root, sorted by numbers of its own.
Node& AddSheet(Node& root, std::string name, int layer, int order) {
    Node& sheet = root.AddChild(std::move(name)).Stretch();
    // The canvas gives the sheet its own sorting, so what is drawn over what rests on layer and
    // order, not just on the order of creation below.
    sheet.Add<Canvas>(order).sortingLayer = layer;
    return sheet;
}

/// Tells a tester which offers the player gets, and why. It takes no touches.
void AddSegmentReadout(UIGroup& ui, Node& sheet) {
    // Lowered by the header's height, so that the readout begins below the header.
    const auto panel = kit::Box(sheet).Group("Readout", {960, 480}).Dock(anchor::Top, {0, -theme::HeaderHeight});
    panel.Picture("rounded", {960, 480}).Tint(theme::Backdrop);
    ui.txtDebugUserSegment = panel.Label("No segment yet", theme::Caption.Left().Wrapped()).Fill({32, 32, 32, 32});
    // The whole sheet is stored and switched off, not just the box, so activating PanelDebug is
    // enough to show the text.
    ui.PanelDebug = sheet.SetActive(false);
}

}  // namespace

UIGroup& BuildUiRoot() {
    using namespace sorting;
    Screen::SetBackdrop(Sprite("window_backdrop"));
    const kit::Box wall(AddRootCanvas("Wall", kWallCameraDepth, kWallLayer));
    Canvas& canvas = AddRootCanvas("UI", kUiCameraDepth, kUiLayer);
    Node& root = canvas.node();

    auto& ui = root.Add<UIGroup>();
    ui.wall = wall.Background();
    ui.canvas = canvas;
    ui.raycast = root.Add<Raycaster>();
    ui.canvasGroup = root.Add<CanvasGroup>();

    BuildView(AddSheet(root, "PanelHeader", kDefaultLayer, kHeader).Add<PanelHeader>());
    // No canvas is added here, unlike for the sheets around it.
    ui.screens = root.AddChild("Screens").Stretch();
    BuildView(AddSheet(root, "PanelNavigation", kPopupLayer, kNavigation).SetActive(false).Add<PanelNavigation>());
    ui.popups = AddSheet(root, "Popups", kPopupLayer, kPopups).Add<Popups>();
    BuildView(AddSheet(root, "ConfettiGroup", kPopupLayer, kEffects).Add<ConfettiGroup>());
    BuildView(AddSheet(root, "EffectCoinGroup", kPopupLayer, kEffects).Add<EffectCoinGroup>());
    ui.PanelEffect = AddSheet(root, "PanelEffect", kPopupLayer, kEffects);
    BuildView(AddSheet(root, "ToastGroup", kPopupLayer, kToast).Add<ToastGroup>());
    AddSegmentReadout(ui, AddSheet(root, "PanelDebug", kPopupLayer, kToast));
    return ui;
}

}  // namespace Qelv
