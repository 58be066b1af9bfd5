/*
 * Builds the nodes of the reward popup and stores them in the fields that PopupGetReward works
 * with. The pass, wheel and card layouts get a panel with a light behind it, and the chest gets a
 * plain one that also holds the item grid. The panels lie on top of one another in the main panel,
 * and ArrangeLayout decides which are on. The claim text and the buttons sit outside them, so the
 * layouts can share them.
 */
#include "engine/animation/clip_player.h"
#include "engine/canvas/layout.h"
#include "flow/rewards/chest.h"
#include "flow/rewards/popup_get_reward.h"
#include "ui/kit/kit.h"
#include "ui/widgets/reward_item.h"

namespace Qelv {
namespace {

// Serves as both the grid's cell and the size of the item built into it, so the two stay equal.
constexpr float kItemSize = 220;
constexpr Vec2 kTitlePlace{0, 780};
// Shared by the chest and the item container, which is why the items seem to rise from inside the
// chest.
constexpr Vec2 kChestPlace{0, -230};
/// Where rewards rest when there is no chest under them.
constexpr Vec2 kMiddle{0, 130};

kit::Box AddTitledLight(const kit::Box& panel, std::string name, std::string title, const theme::Colour& colour) {
    const auto layout = panel.Group(std::move(name));
    layout.Rays(1400, theme::Gold.WithAlpha(0.6f)).At(anchor::Centre, kMiddle);
    layout.Glow(1100).At(anchor::Centre, kMiddle);
    layout.Sparkles({820, 760}).At(anchor::Centre, kMiddle);
    // The card layout passes no title: the claim text, "You got", stands at this same place.
    if (!title.empty()) layout.Ribbon(std::move(title), colour, 900).At(anchor::Centre, kTitlePlace);
    return layout;
}

void AddCard(PopupGetReward& popup, const kit::Box& layout) {
    constexpr Vec2 kSize{480, 640};
    RewardItem& card = AddRewardItem(layout, 400, false);
    const auto box = kit::Box(card).At(anchor::Centre, kMiddle);
    kit::Box(card.textQuantity).At(anchor::Bottom, {0, -20});
    // The item already has its icon and text when this background is added, so it is moved to the
    // front of the sibling order to lie behind them.
    box.Picture("panel", kSize)->SetAsFirstSibling();
    // Added last, so it covers the whole face until FlipCard switches it off.
    const auto cover = box.Picture("plate_purple", kSize).Named("cardCover");
    cover.Picture("rounded_outline").Fill({30, 38, 30, 30}).Tint(theme::Gold);
    cover.Picture("gift_big", 280);
    popup.card = card;
    popup.cardCover = cover;
}

void AddItems(PopupGetReward& popup, const kit::Box& layout) {
    // Marks are empty nodes that just hold a place. They share the parent and the anchor of the
    // container, so RestingPlace can hand their anchored position straight to its tween.
    const auto mark = [&](std::string name, Vec2 place) {
        return layout.Group(std::move(name), Vec2(1)).At(anchor::Centre, place);
    };
    popup.posItem = mark("posItem", {0, 370});
    popup.posItemMasterPass = mark("posItemMasterPass", kMiddle);
    popup.posItemLucky = mark("posItemLucky", kMiddle);

    const auto holder = layout.Group("containerItem", {960, 1}).At(anchor::Centre, kChestPlace);
    const auto grid = holder.Grid(Vec2(kItemSize), 0);
    popup.containerItem = holder;
    popup.rewardContainer = grid;
    popup.rewardLayout = grid;
    popup.templateItem = Template("reward", [](Node& node) { BuildRewardItem(node, kItemSize); });
}

}  // namespace

void BuildView(PopupGetReward& popup) {
    const kit::Box panel = kit::Overlay(popup).mainPanel;
    popup.panelMasterPass = AddTitledLight(panel, "panelMasterPass", "Pass rewards", theme::Purple);
    popup.panelLuckyWheelTitle = AddTitledLight(panel, "panelLuckyWheelTitle", "Lucky spin!", theme::Red);
    const auto cardLayout = AddTitledLight(panel, "panelCard", "", theme::Red);
    popup.panelCard = cardLayout;
    AddCard(popup, cardLayout);

    const auto chestLayout = panel.Group("panelChest");
    popup.panelChest = chestLayout;
    popup.chestAnim = AddChest(chestLayout).At(anchor::Centre, kChestPlace);
    popup.animation = kChestOpenClip;
    // Follows AddChest, so that the items come later among the siblings and lie over the chest.
    AddItems(popup, chestLayout);
    popup.txtClaimText = panel.Label("", theme::Display).At(anchor::Centre, kTitlePlace);

    const auto buttons = panel.Column().Named("buttons").Dock(anchor::Top).At(anchor::Centre, {0, -580});
    popup.btnGetX2 = buttons.AdButton("btnGetX2", "Claim x2");
    popup.btnClaim = buttons.Button("btnClaim", theme::Green, "Claim");
    popup.btnClaimMasterPass = buttons.Button("btnClaimMasterPass", theme::Green, "Claim");
}

}  // namespace Qelv
