/*
 * Builds the bar, the gift button and its tooltip, and hands their parts to the
 * DecorationRewardProgress that fills them.
 */
#include "features/decoration/decoration_reward_progress.h"
#include "ui/kit/kit.h"
#include "ui/widgets/reward_item.h"

namespace Qelv {
namespace {

/// A later pass pays the most kinds: four helpers and unlimited lives, or three with cards.
constexpr int kRewardSlots = 5;

// The coin and the empty label only hold the place until SetRewards fills the slot.
PanelRewardItem& AddSlot(const kit::Box& row) {
    const auto tile = row.RewardTile("coin", "", 140);
    auto& slot = tile.Add<PanelRewardItem>();
    slot.imgIcon = tile.icon;
    slot.textAmount = tile.label;
    return slot;
}

}  // namespace

void BuildView(DecorationRewardProgress& progress) {
    const kit::Box box(progress);
    const auto bar = box.ProgressBar({560, 76}, theme::Green).At(anchor::Centre, {-30, 0});
    progress.imgProgress = bar.fill;
    progress.textProgress = bar.label;
    constexpr Vec2 kGiftPlace{-70, 6};
    progress.btnReward = box.Picture("gift", 140).At(anchor::Right, kGiftPlace).Tappable("btnReward");

    const auto tooltip = box.Tooltip("Finish the scene to get", theme::ContentWidth, {0.58f, 1});
    // Placed from the same point as the gift, at {-70, -104}.
    progress.tooltip = tooltip.At(anchor::Right, kGiftPlace - Vec2{0, 110}).Hidden();
    const auto tiles = tooltip.Row(theme::SmallGap);
    progress.goldReward = AddSlot(tiles);
    // SetRewards fills these in payout order and throws if a payout has more than five rewards
    // besides gold, so a longer payout needs a higher kRewardSlots.
    for (int slot = 0; slot < kRewardSlots; ++slot) progress.rewards.push_back(AddSlot(tiles));
}

}  // namespace Qelv
