/*
 * Matches each helper type to its bubble and shows that bubble with the shared backdrop. Showing
 * one doesn't hide another, so HideAll has to come between two different helpers.
 */
#include "modes/tile_match/screens/helper_tooltip_group.h"

#include "core/state/game_enums.h"

namespace Qelv {

Ref<Node> HelperTooltipGroup::GroupOf(HelperType type) const {
    switch (type) {
        case HelperType::Undo:
            return undoGroup;
        case HelperType::Shuffle:
            return shuffleGroup;
        case HelperType::Hint:
            return hintGroup;
        case HelperType::ReturnTiles:
            return returnGroup;
        default:
            // An empty reference makes ShowTooltip stop after the backdrop.
            return {};
    }
}

void HelperTooltipGroup::ShowTooltip(HelperType type, const Node* button) {
    SetActive(darkBg, true);
    const Ref<Node> bubble = GroupOf(type);
    if (!bubble) return;
    SetActive(bubble, true);
    // The bubble's tail stands over the middle of its button, wherever the bar has put it.
    if (button) {
        const Vec3 at = bubble->Position();
        // Only x follows the button; the height and depth stay as laid out.
        bubble->SetPosition({button->Position().x, at.y, at.z});
    }
}

void HelperTooltipGroup::HideAll() {
    for (const auto& group : {undoGroup, shuffleGroup, hintGroup, returnGroup, darkBg}) SetActive(group, false);
}

}  // namespace Qelv
