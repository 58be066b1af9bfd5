#pragma once

#include "core/player/owed_payments.h"
#include "ui/framework/screen_ui.h"

namespace Qelv {

class EndGameReward;
namespace FakeLeaderboard {
class PanelEndGameLeaderboard;
}
class PiggyBankHomeButton;
class SkeletonChangeSprite;

/// The screen of a won level. It celebrates the win streak first, then pays all that the win left owed (a second
/// showing pays nothing more). The coins and the hammer only fly into the header when the player leaves.
/// The multiplied claim and the ways out are in screen_level_win_claim.cpp and screen_level_win_exits.cpp.
class ScreenLevelWin : public ScreenUI {
public:
    Ref<Button> btnNext, btnMap, btnNextNormal, btnGetX2;
    Ref<Button> btnDecor, btnGetX2Decor, btnMapDecor, btnNextNormalDecor;
    Ref<Text> levelTxt, normalLevelTxt, txtNormalLevelDecor, textClaim, coinTxt, piggyCountTxt;
    Ref<Text> m_txtNextGold, m_txtNextLockGold, m_txtWinStreak, textClaimHammer;
    Ref<Node> coinHolder, starHolder, piggyBankHolder, iconNotiDaily, iconNotiDailyDecor;
    Ref<Node> m_objNextFree, m_objNextGold, m_objNextLock;
    /// The two sets of buttons. Only the first is ever shown.
    Ref<Node> panelDecoration, panelNormal;
    /// The two phases.
    Ref<Node> m_panelWinStreak, m_panelNormal;
    Ref<Node> hammerReward, hammerIcon, hammerOriginal, objRewardDaily, objShibaNormal;
    Ref<CanvasGroup> canvasRewards, canvasContent;
    Ref<Image> darkBackground;
    Ref<EndGameReward> endGameReward;
    Ref<PiggyBankHomeButton> m_btnPiggyBank;
    Ref<SkeletonChangeSprite> PanelWinStreakAnimation;
    /// What plays "start" and then "idle" with the main phase.
    std::vector<Ref<ClipPlayer>> m_Figures;
    /// The weekly board's strip, and the second one used while isHaveEndGameLeaderboardV2 is on. With a strip the
    /// mascot is the smaller one.
    Ref<FakeLeaderboard::PanelEndGameLeaderboard> panelEndGameLeaderboard, panelEndGameLeaderboardV2;
    Ref<Node> objShibaSmaller;
    /// The words over the mascot, which stand higher over the smaller one, and the ribbon that holds levelTxt.
    Ref<Node> m_objCompleteWords, m_objLevelRibbon;
    /// The panel that holds what the win earned.
    Ref<Node> m_objEarnings;

    FakeLeaderboard::PanelEndGameLeaderboard& PanelEndGameLeaderboard() const;
    static constexpr float kWordsHeight = 676, kStripWordsHeight = 840;

    void Show() override;
    void Hide() override;
    void ShowWinStreak(Action OnDoneEvent);
    /// Credits the level and lays the screen out.
    void ShowMain();
    void SetActiveButtons(bool isActive);
    /// While held, a good-sort board can be seen through the screen.
    void HoldViewDown() { SetSeeThrough(true); }
    void HoldViewUp() { SetSeeThrough(false); }

    void OnClickGetX2();
    void OnClickNext();
    void OnClickMap();
    void OnClickNextTile();
    void OnClickDecor();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // --- Showing
    void FinishWinStreak();
    void ShowBadge(Sprite badge, const std::string& clip);
    void SetPhase(bool isWinStreak);
    void CreditWin();
    void CreditPiggyBank();
    void CreditEvents();
    void RecordBestLevels();
    void CreditTrophy();
    void InitReward();
    void CreditHammer();
    void ArrangeButtons();
    bool ShowNextPrice();
    void CheckTutorial();
    void ArrangeRewards();
    void ArrangeLeaderboardStrip();
    void ShowRewards();
    void RaycastBtns(bool value);
    void SetSeeThrough(bool isSeeThrough);
    static bool IsGoodsSort();
    static bool IsDailyChallenge();
    static int NextLevelPrice();

    // --- The multiplied claim
    void OnClaimEarned(int bonus, float mul);
    void ReportClaim(int total, float mul);
    void HandleAfterClaimX3(int rewardGold);
    void AfterClaim();
    void AfterGoodsSortClaim();

    // --- Leaving
    void LeaveGoodsSort();
    void AfterGoodsSortGold();
    void LeaveTileMatch();
    static void StartBestLevel();
    void OpenDailyChallenge();
    void StartTileMatch(float delay);
    void AfterUnlockPopups(const Action& next);
    bool OpensLuckyWheelUnlock(const Action& onLater);
    bool OpensDecorationUnlock();
    bool IsDecorationUnlockDue() const;
    bool StopsAtLeaderboard();
    void ShowTrophy();
    bool CheckUnlockItem();
    void PlayCoinEffect(int amount, Action onLanded);
    void CollectThen(Action next, bool withHammer = true);
    void PlayPiggyEffect();
    void HandleGetHammerReward(Action onComplete = {});
    void ShowInterstitial(Action onClosed, const std::string& placement = {});

    /// What the win left owed, which this showing pays.
    WinReward m_reward;
    bool m_isClaimedGold = false;
    /// The gold that this showing has added to the player's.
    int m_creditedGold = 0;
    bool m_canMultiply = false;
    /// Leaderboard trophies shown as won.
    int m_numStar = 0;
    bool m_isNeedShowLeadboardUnlockPanel = false;
    bool isRatingLevel = false;
    float originalAlphaBackground = 1;
};

void BuildView(ScreenLevelWin& screen);

}  // namespace Qelv
