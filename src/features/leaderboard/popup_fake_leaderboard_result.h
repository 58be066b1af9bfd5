#pragma once

#include <optional>

#include "features/leaderboard/fake_leaderboard_data.h"
#include "ui/framework/base_popup.h"

namespace Qelv::FakeLeaderboard {

/// How the finished season ended: the final place and trophies, and the chest of that place, which opens to show
/// what it held. Its gold and items were paid as the season closed; Claim flies them home and adds the cards, and
/// the ad pays it all a second time.
class PopupFakeLeaderboardResult : public BasePopup {
public:
    std::optional<FakeLeaderboardRewardData> RewardData;

    Ref<Text> m_txtTitleWeek, m_txtRankOther, m_txtRankOther2, m_txtStar, m_txtBtnClaim;
    Ref<Node> m_panelResultWeek, m_panelRankTop, m_panelRankOther, m_obj_weekReceived, m_obj_weekNextTime;
    Ref<Image> m_imgRankTop, m_imgChestClaim, m_imgChestClose, m_imgChestOpen;
    Ref<Button> m_btnConfirmResultWeek, m_btnConfirmChestOpen, m_btnGetX2;
    Ref<Node> m_panelChestAll, m_panelChestOpen;
    /// Gold, wand, clean, freeze, rocket, double gold, added time, super wand and card, in that order.
    std::vector<Ref<Node>> m_itemsAnim;
    Ref<Node> m_posAnim;

    int m_goldAdd = 0;
    std::optional<LeaderboardReward> m_currentLeaderboardReward;
    bool m_isX2 = false;

    void Show() override;
    void Hide() override;
    /// Shows a reward row; the controller has paid it.
    void LoadReward(const std::optional<LeaderboardReward>& reward);
    void ResetUI();
    void PlayAnimClaimItem(Action OnDoneAction);
    static bool isNeedShowChallenge() { return false; }

protected:
    void Awake() override;

private:
    Routine IEOpenChest();
    void OnConfirmResult();
    void OnClaim();
    void OnClaimTwice();
    void ShowLeaderboard();
    std::vector<Vec3> m_itemsPos;
    bool m_isClaiming = false;
};

/// Announces the board that a win has opened, and leads into it.
class PopupPlayLeaderboard : public BasePopup {
public:
    Ref<Button> btnPlay;

    void Show() override;

protected:
    void Awake() override;
};

void BuildView(PopupFakeLeaderboardResult& popup);
void BuildView(PopupPlayLeaderboard& popup);

}  // namespace Qelv::FakeLeaderboard
