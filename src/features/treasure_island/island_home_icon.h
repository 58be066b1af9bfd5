#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// The island's button at the side of the home screen: the prize while no run is joined, the time left during one.
class IslandHomeIcon : public _BaseBehaviour {
public:
    Ref<Node> m_panelReward, m_panelTime;
    Ref<Text> textReward, textRewardAmount, textTime;
    Ref<Button> btnTreasureIsland;

    /// At each showing of the home screen: there from the unlock level on, with the island on.
    void CheckState();
    void UpdateState();
    void OnClickTreasureIsland();

protected:
    void Awake() override;
    void Update() override;
};

/// As large as a side icon.
IslandHomeIcon& AddIslandHomeIcon(NodeArg parent);

}  // namespace Qelv
