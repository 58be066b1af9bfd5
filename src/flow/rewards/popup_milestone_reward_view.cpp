/*
 * Builds the milestone popup around the same chest as the reward popup and fills the fields that
 * its animations use. The pictures and the "x1" labels are fixed here, so they must agree with
 * what OpenMilestoneReward grants.
 */
#include "engine/animation/clip_player.h"
#include "engine/canvas/layout.h"
#include "flow/rewards/chest.h"
#include "flow/rewards/popup_milestone_reward.h"
#include "ui/kit/kit.h"

namespace Qelv {

void BuildView(PopupMilestoneReward& popup) {
    const kit::Box panel = kit::Overlay(popup).mainPanel;
    popup.m_boxAnim = AddChest(panel).At(anchor::Centre, {0, -200});
    popup.m_boxAnimName = kChestOpenClip;
    panel.Ribbon("Milestone chest", theme::Purple, 920).At(anchor::Centre, {0, 780});

    const auto contents = panel.Group("chestOpen");
    const auto row = contents.Row(80).At(anchor::Centre, {0, 390});
    popup.chestOpen = contents;
    popup.layoutGroup = row;
    for (const std::string_view helper : {"helper_hint_big", "helper_freeze_big"}) {
        const auto item = row.RewardTile(helper, "x1", 280);
        // ShowContents and OnCollected fetch this group to fade the tile, picture and label
        // together.
        item.Add<CanvasGroup>();
        popup.itemsAnim.push_back(item);
    }
    // An empty mark: OnCollected reads its position as the target of the flight.
    popup.posAnim = panel.Group("posAnim", Vec2(1)).At(anchor::Bottom, {0, 200});

    popup.collectBtn =
        panel.AdButton("collectBtn", "Collect", theme::Green).Size(theme::LargeButton).At(anchor::Centre, {0, -660});
    popup.btnSkip = panel.TextButton("btnSkip", "No thanks", theme::Number).At(anchor::Centre, {0, -860});
}

}  // namespace Qelv
