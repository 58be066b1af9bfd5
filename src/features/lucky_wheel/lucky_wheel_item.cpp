/*
 * Fills a segment with its prize and switches its light and text colour; SetItem also resets the
 * icon's place, its visibility and the text's colour, so a segment can be filled again.
 */
#include "features/lucky_wheel/lucky_wheel_item.h"

#include "core/core.h"
#include "ui/widgets/reward_item.h"

namespace Qelv {

void LuckyWheelItem::SetItem(const LuckyWheelData& data, int quantity) {
    wheelData = data;
    iconContainer->SetLocalPosition(_originalPos);
    icon->node().SetActive(true);
    icon->sprite = data.Icon();
    // A quantity of 30 reads "30m" for lives and "x30" for other prizes.
    textQuantity->text =
        data.rewardType == RewardType::Live ? fmt::format("{}m", quantity) : fmt::format("x{}", quantity);
    SetNormalText();
}

void LuckyWheelItem::Highlight(bool isActive) {
    light->SetActive(isActive);
}

void LuckyWheelItem::SetHighlightText() {
    textQuantity->color = highlightColor;
}

void LuckyWheelItem::SetNormalText() {
    textQuantity->color = Color::White();
}

}  // namespace Qelv
