#pragma once

#include "features/endless_treasure/endless_treasure_config.h"
#include "ui/framework/base_popup.h"

namespace Qelv {

class RewardItem;

/// One step of the chain on the popup's path: its rewards (plain, or in a chest with a tooltip), its price or
/// "FREE", and the button that takes it. Only the first step on the path is unlocked.
class EndlessTreasureItem : public _BaseBehaviour {
public:
    /// A copy of the row shown; empty past the end of the chain.
    std::optional<Qelv::EndlessTreasureData> EndlessTreasureData;
    /// Its place in the chain.
    int index = 0;
    Ref<Image> panel;
    Ref<Node> imgLock, imgIconCheck;
    Ref<Button> btnGrantReward;
    Ref<Text> txtPrice;
    Color matPriceUnlock, matPriceLock;
    std::function<void(const Qelv::EndlessTreasureData&)> onGrantReward;
    std::vector<Ref<Button>> btnShowTip;
    Ref<Node> panelRewardNormal, panelRewardChest, panelTooltip;
    Ref<Node> panelRewawrdParents, panelRewawrdTooltipParents;
    std::vector<Ref<RewardItem>> m_rewards, m_rewardsTooltip;
    /// Set by a tip button in the frame of its tap, so that the same press doesn't close the tooltip again.
    bool isTipJustToggled = false;

    void SetData(int chainIndex);
    void SetSpriteActive(bool isActive);
    void IsUnlockable(bool isUnlockable);
    /// Takes a free step: pays it and moves the chain on in one save.
    void GrantReward();
    /// Plays the take of a bought step, which the purchase has paid already.
    void ShowPaidReward();
    Sequence TweenGrantReward();
    Sequence TweenUnlockable();
    void CloseTooltip();
    bool IsLocked() const;

protected:
    void Awake() override;

private:
    void OnTakeClick();
    void ShowRewards();
    void FlyRewards();
    /// Opens the shared reward popup on the chest; with `isPaid` it only shows what the purchase paid.
    void OpenChest(bool isPaid);
    void Taken();
    Routine FetchStorePrice(std::string id);
};

/// The endless treasure's popup: six steps of the chain on a path. Taking the first moves the others one slot on
/// and brings the next step of the chain into the last slot.
class PopUpEndlessTreasure : public BasePopup {
public:
    static constexpr int MAX_DISPLAY_ITEM = 6;

    Ref<Node> itemParent;
    Template templateItem;
    std::vector<Ref<EndlessTreasureItem>> listEndlessTreasureItems;
    std::vector<Ref<EndlessTreasureItem>> listActiveEndlessTreasureItems;
    std::vector<Ref<Node>> listObjArrow;
    std::vector<Vec2> rewardPanelPosition;
    Ref<Text> txtDeadlineTime;
    /// The time left and the line under it, for as long as steps remain.
    Ref<Node> panelDeadline;
    Ref<Node> imgBundleFlow;
    /// Marks where the chain stops, once fewer steps are left than the path has places.
    Ref<Node> m_pathEnd;
    Ref<Node> txtGrantAllReward;

    void Show() override;
    void Hide() override;
    /// The purchase handler paid this step: the first step on the path plays its take.
    void ClaimFromIAP(const EndlessTreasureData& paid);
    void OnGrantReward(const EndlessTreasureData& taken);
    void OnClaimAllItems();

protected:
    void Awake() override;
    void Update() override;

private:
    void SetupItems();
    void ReleaseItems();
    EndlessTreasureItem& NewItem();
    void LoadArrow();
    void ShowAllTaken(bool isShown);
};

void BuildView(PopUpEndlessTreasure& popup);
/// A step's view, as the popup's template builds it.
void BuildEndlessTreasureItem(Node& root);

}  // namespace Qelv
