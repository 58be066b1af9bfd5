#pragma once

#include "core/base_behaviour.h"
#include "core/player/reward.h"

namespace Qelv {

/// Shows a list of rewards as a gold line and a row of slots. Rewards beyond the last slot are left out.
class ItemListView : public _BaseBehaviour {
public:
    Ref<Text> m_txt_rewardGold;
    Ref<Node> m_panelGold;

    /// Makes the next slot of any component that has `SetReward(const Reward&)`.
    template <class View>
    void AddSlot(View& view) {
        m_rewardItems.push_back({view.node(), [item = Ref<View>(view)](const Reward& r) { item->SetReward(r); }});
    }
    void LoadRewards(const std::vector<Reward>& rewards);

private:
    struct Slot {
        Ref<Node> node;
        std::function<void(const Reward&)> setReward;
    };

    std::vector<Slot> m_rewardItems;
};

}  // namespace Qelv
