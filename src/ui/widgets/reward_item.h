#pragma once

#include "core/base_behaviour.h"
#include "core/player/reward.h"

namespace Qelv {

/// The view of one reward: its picture and its amount, on a background if its own node has an image.
class RewardItem : public _BaseBehaviour {
public:
    RewardType type = RewardType::Gold;
    Ref<Image> icon;
    Color colorDefault;
    Ref<Text> textQuantity;
    /// Optional.
    Ref<Node> objX2Effect;

    Image& Icon() { return icon; }

    /// `sortLive` writes an hour or more of unlimited lives in hours, and `sortQuantityText` drops the "x".
    void SetReward(RewardType rewardType, int quantity, bool sortLive = false, bool sortQuantityText = false,
                   float iconSize = 1);
    void SetReward(const Reward& reward) { SetReward(reward.type, reward.quantity); }
    void SetQuantity(int quantity);
    void SetActiveText(bool isActive);
    void SetHide(bool isHide);
    void PlayEffectX2(Action OnDone = {});
    /// A copy of the picture and the amount floats up from here and fades.
    void PlayClaimEffect(Node& parent);

private:
    void SetBackgroundAlpha(float alpha);
};

/// Adds a reward view: on a tile, or bare.
RewardItem& AddRewardItem(NodeArg parent, float size = 200, bool hasTile = true);
/// The same, in a node that exists, such as a template's.
RewardItem& BuildRewardItem(Node& node, float size = 200, bool hasTile = true);

/// The plainest reward view: a picture and an amount that its owner lays out and binds.
class PanelRewardItem : public _BaseBehaviour {
public:
    Ref<Image> imgIcon;
    Ref<Text> textAmount;

    void SetInfo(RewardType type, int amount);
};

/// Empty for a type that the reward configuration has no art for.
Sprite RewardIcon(RewardType type, bool isBig = false);
/// "x3", or "30m" for unlimited lives; see RewardItem::SetReward for the options.
std::string RewardAmountText(RewardType type, int quantity, bool sortLive = false, bool sortQuantityText = false);

}  // namespace Qelv
