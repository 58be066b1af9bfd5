#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

class PanelRewardItem;

/// The bar of the build view: the steps built in the scene, and a gift that tells what finishing it pays.
class DecorationRewardProgress : public _BaseBehaviour {
public:
    Ref<Text> textProgress;
    Ref<Button> btnReward;
    Ref<Image> imgProgress;
    Ref<Node> tooltip;
    Ref<PanelRewardItem> goldReward;
    /// The places for all rewards but the gold.
    std::vector<Ref<PanelRewardItem>> rewards;

    void Init();
    void SetRewards();
    void SetProgress();
    /// Moves the bar to the new count.
    void UpdateProgress();

protected:
    void Awake() override;

private:
    void Update() override;
    float ShowCount();
    bool IsPointerOver(const Node& part) const;
};

void BuildView(DecorationRewardProgress& progress);

}  // namespace Qelv
