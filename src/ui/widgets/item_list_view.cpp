/*
 * Splits rewards into a gold line and slots filled in list order.
 */
#include "ui/widgets/item_list_view.h"

#include <algorithm>

namespace Qelv {

void ItemListView::LoadRewards(const std::vector<Reward>& rewards) {
    // Only the first gold entry is shown; the amounts aren't added up.
    const auto gold = std::ranges::find(rewards, RewardType::Gold, &Reward::type);
    m_panelGold->SetActive(gold != rewards.end());
    if (gold != rewards.end()) m_txt_rewardGold->text = fmt::format("x{}", gold->quantity);

    auto items = rewards;
    // NoAds gets neither a slot nor a line.
    std::erase_if(items, [](const Reward& r) { return r.type == RewardType::Gold || r.type == RewardType::NoAds; });
    for (size_t i = 0; i < m_rewardItems.size(); ++i) {
        if (i < items.size()) m_rewardItems[i].setReward(items[i]);
        // Hides slots that an earlier, longer list had filled.
        m_rewardItems[i].node->SetActive(i < items.size());
    }
}

}  // namespace Qelv
