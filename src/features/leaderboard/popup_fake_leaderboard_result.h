#pragma once

#include <optional>

#include "features/leaderboard/fake_leaderboard_data.h"
#include "ui/framework/base_popup.h"

namespace engine {
class ClipPlayer;
class Layout;
}  // namespace engine

namespace Qelv::FakeLeaderboard {

/// How the finished season ended: the final place and trophies, and the chest of that place, which opens to show
/// what it held. Its gold and items were paid as the season closed; Claim flies them home and adds the cards, and
/// the ad pays it all a second time.
///
/// The same popup holds the month's challenge: the four weekly pictures of the month, and the month's chest when all
/// four were collected. The game never opens it, since no week's picture is ever won; `ShowChallenge` is its way in.
class PopupFakeLeaderboardResult : public BasePopup {
public:
    std::optional<FakeLeaderboardRewardData> RewardData;

    Ref<Text> m_txtTitleWeek, m_txtRankOther, m_txtRankOther2, m_txtStar, m_txtBtnClaim;
    Ref<Node> m_panelResultWeek, m_panelRankTop, m_panelRankOther, m_obj_weekReceived, m_obj_weekNextTime;
    Ref<Image> m_imgRankTop, m_imgChestClaim, m_imgChestClose, m_imgChestOpen, m_imgChestPicture;
    Ref<Button> m_btnConfirmResultWeek, m_btnConfirmChestOpen, m_btnGetX2;
    Ref<Node> m_panelChestAll, m_panelChestOpen;
    /// The chest that shakes and bursts open; a skin for each chest of the settings.
    Ref<engine::ClipPlayer> m_boxAnim;
    std::vector<std::string> m_boxAnim_skins;
    std::string m_boxAnim_AnimName;

    /// What a row pays, one view for each.
    Ref<Node> m_rwGold, m_rwWand, m_rwClean, m_rwFreeze, m_rwRocket, m_rwX2Gold, m_rwAddTime, m_rwSuperWand, m_rwCard;
    /// Tile match's helpers and the album pictures, which no row of this board pays: they stay hidden.
    Ref<Node> m_rwShuffle, m_rwUndo, m_rwHint, m_rwReturnTile, m_rwPictures;
    /// The views that fly at the claim: gold, wand, clean, freeze, rocket, double gold, added time, super wand and
    /// card, in that order. The gold view is where the coins start.
    std::vector<Ref<Node>> m_itemsAnim;
    Ref<Node> m_itemsGold;
    Ref<engine::Layout> m_layoutGroup;
    Ref<Node> m_posAnim;

    // The month's challenge.
    Ref<Text> m_txtTitleChallenge, m_txtChallengeTitle, m_txtBtnChallengeClaim;
    Ref<Node> m_panelChallenge, m_objChallengeRewardNextTime, m_objChallengeRewardGot;
    Ref<Image> m_imgTile;
    std::string m_imgTileSuccess = "lb_tile_success", m_imgTileFail = "lb_tile_fail";
    std::vector<Ref<Image>> m_imgPics, m_imgChecks;
    std::string m_sprcheckOn = "icon_tick", m_sprCheckOff = "icon_close";
    Ref<Button> m_btnConfirmChallenge;

    int m_picClaimed = 0;
    bool m_isInChallenge = false;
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
    /// Opens on the month's challenge.
    void ShowChallenge();
    /// The month's four pictures; with all four collected, the month's row is paid as the view shows.
    Routine IEOpenChallenge();
    /// The chest's figure, with its skins and its opening clip.
    engine::ClipPlayer& ChestAnimationData() const;

protected:
    void Awake() override;

private:
    Routine IEOpenChest();
    void OnConfirmResult();
    void OnConfirmChallenge();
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
    /// Goes on as closing the board does: the win screen that shows it has already let go of its buttons.
    void OnHideClick() override;

protected:
    void Awake() override;
};

void BuildView(PopupFakeLeaderboardResult& popup);
void BuildView(PopupPlayLeaderboard& popup);

}  // namespace Qelv::FakeLeaderboard
