#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

enum class HelperType;

/// The tooltips of the helper-unlock tutorial: a dark backdrop over the level and one bubble over a helper's button.
/// The button itself is lifted above the backdrop by the screen, which also keeps whether a tooltip shows.
class HelperTooltipGroup : public _BaseBehaviour {
public:
    /// Sorting orders: the backdrop, the lifted button just above it, and the bubbles on top.
    static constexpr int kBackdropOrder = 14;
    static constexpr int kLiftedButtonOrder = 15;
    static constexpr int kBubbleOrder = 16;

    Ref<Node> undoGroup, shuffleGroup, hintGroup, returnGroup, darkBg;

    /// Shows the backdrop and the bubble of `type` over `button`; a type without a bubble shows only the backdrop.
    void ShowTooltip(HelperType type, const Node* button = nullptr);
    void HideAll();

private:
    Ref<Node> GroupOf(HelperType type) const;
};

}  // namespace Qelv
