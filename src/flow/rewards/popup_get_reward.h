#pragma once

#include "core/player/reward.h"
#include "ui/framework/base_popup.h"

namespace engine {
class GridLayout;
}

namespace Qelv {

class RewardItem;

/// How a feature wants its rewards presented. With none of the three layouts chosen they come out of a chest.
struct GetRewardOptions {
    /// A card turns over to show the first reward, which the caller has granted already.
    bool isCard = false;
    /// Names the source for the tracking events.
    std::string position;
    /// An interstitial comes between Claim and the callback.
    bool showFAOnClaim = false;
    bool isHavex2 = true;
    bool isMasterPass = false;
    bool isBigLayout = false;
    bool isIAP = false;
    std::string iapID;
    bool isLuckyWheel = false;
    /// The caller paid them in its own save, as a purchase does: the popup only shows them.
    bool isGranted = false;
};

/// The reward popup that all features share. It grants the rewards as it reveals them, offers to double them for a
/// rewarded ad, and calls the feature back when they have flown away. The feature then closes it.
class PopupGetReward : public BasePopup {
public:
    using ClaimDone = std::function<void(bool isGetX2)>;

    Template templateItem;
    /// Only grows.
    std::vector<Ref<RewardItem>> rewards;
    Ref<Button> btnClaim, btnGetX2, btnClaimMasterPass;
    Ref<Node> rewardContainer;
    Ref<GridLayout> rewardLayout;
    /// Holds the grid, and moves from inside the chest to the place of the layout.
    Ref<Node> containerItem, posItem, posItemMasterPass, posItemLucky;
    Ref<Node> panelLuckyWheelTitle, panelChest, panelCard, panelMasterPass;
    Ref<Text> txtClaimText;
    Ref<ClipPlayer> chestAnim;
    std::string animation;
    Ref<RewardItem> card;
    Ref<Node> cardCover;

    /// Raised once the rewards are in the player's record, before it is saved. Show clears it, so set it after
    /// showing. The lucky-wheel layout grants inside Show, too early for it.
    Action OnGrantedEvent;

    using BasePopup::Show;
    void Show(std::vector<Reward> data, ClaimDone OnClaimDoneEvent, GetRewardOptions options = {});
    void Hide() override;

protected:
    void Awake() override;

private:
    void ArrangeLayout();
    void FlipCard();
    void OpenRewards();
    void GrantRewards();
    void ShowViews();
    RewardItem& ViewAt(std::size_t index);
    float HorizontalSpacing() const;
    Node& RestingPlace() const;
    void ShowButtons();
    void HideClaimButtons();
    void SetButtonsInteractable(bool isInteractable);

    void OnClaimClick();
    void OnGetX2Click();
    void DoubleRewards();
    void ClaimCard(bool isGetX2);
    void HandleClaim(bool isGetX2);
    void FlyAway(const Sequence& flight, RewardItem& view, float delay);
    void ReportClaimed(bool isGetX2);
    void ShowClaimGold(int quantity, Node& customStartPos);
    Sequence NewTimeline();

    /// A copy, so that doubling never reaches the caller's table.
    std::vector<Reward> m_rewards;
    GetRewardOptions m_Options;
    ClaimDone m_OnClaimDoneEvent;
    Vec2 m_originalPos{};
    bool is_unlimited_lives_last = false;
};

void BuildView(PopupGetReward& popup);

}  // namespace Qelv
