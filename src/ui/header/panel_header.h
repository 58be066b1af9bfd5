#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

class EffectCoinClaim;
enum class HelperType;

/// The panels of the header that can be lifted above popups.
enum class HeaderType { Gold, Live };

/// The bar at the top of every screen: gold, lives, hammers, the level and its clock, and the settings button. It
/// listens to nothing; screens and popups arrange it, and it reads what it shows at the time of each call.
class PanelHeader : public _BaseBehaviour {
public:
    Ref<Node> imgCoin, m_objBG;
    Ref<Text> txtGold;
    Ref<Node> m_PanelRight, m_PanelGoldObj;
    Ref<Qelv::EffectCoinClaim> m_EffectCoinClaim;
    Ref<Node> m_TransCoinIcon;
    Ref<Button> m_btn_gold;
    Ref<Node> m_obj_GoldAdd;
    Ref<Text> txtStar;
    Ref<Node> m_PanelStar;
    Ref<Qelv::EffectCoinClaim> m_EffectStarClaim;
    Ref<Node> m_TransStarIcon, m_panelLive;
    Ref<Image> m_img_live_inf;
    Ref<Text> m_txtLiveNumber, m_txtLiveTime;
    Ref<Node> m_obj_LiveAdd;
    Ref<Button> m_btn_LiveAdd;
    Ref<Node> m_iconLive;
    Ref<Button> m_btnAvatar;
    Ref<Node> m_panelAvatar;
    Ref<Image> m_imgAvatar;
    /// Over the avatar: the frame the player chose.
    Ref<Image> m_imgAvatarFrame;
    Ref<Text> txtHammer;
    Ref<Node> m_PanelHammer, m_TransHammerIcon, m_PanelSetting;
    Ref<Button> m_btnSetting;
    /// A gear at home, a pause sign in a level.
    Ref<Image> m_imgSetting;
    Ref<Node> m_panelFakeSpace, m_panelLuckyWheel;
    Ref<Text> txtLuckyWheel;
    Ref<Node> m_PanelTimeObj, m_PanelLevelObj, m_PanelTimeFreezeObj;
    std::vector<Ref<Node>> m_panelIAP;
    Ref<Button> m_btnNoAds;
    Ref<Image> m_imgTime;
    Ref<Text> m_txtTime, m_txtLevel;
    Ref<CanvasGroup> panelGold, panelStar;
    Ref<Node> m_boosterObject;
    Ref<Image> m_boosterView;

    Text& TxtLiveTime() { return m_txtLiveTime; }
    Node& HammerIconPos() { return m_TransHammerIcon; }
    Node& PanelGold() { return m_PanelGoldObj; }
    Node& IconLive() { return m_iconLive; }
    Node& IconLiveAdd() { return m_obj_LiveAdd; }
    bool IsPlayTimeOutEffect() const { return m_isPlayTimeOutEffect; }
    Vec3 LuckyWheelTarget() const { return m_PanelLevelObj->Position(); }

    void BehaviourStart();

    // Gold and stars. Once the level is won, requests to hide them are ignored.
    void UpdateGold();
    void UpdateGold(int customNumber);
    void UpdateGoldAdd();
    void SetActiveGroupGold(bool isActive);
    void SetActiveGroupGoldAnim(bool isActive) { SetActiveGroupGold(isActive); }
    void SetActiveGroupFade(bool isActive, float duration);
    void SetTextGoldColor(Color newColor);
    void UpdateStar();
    void SetActiveGroupStar(bool isActive);
    void SetActiveGroupStarAnim(bool isActive) { SetActiveGroupStar(isActive); }

    // Lives
    void UpdateLive();
    void SetActiveGroupLive(bool isActive);
    void SetActiveGroupLiveInf(bool isActive);
    void SetActiveGroupLiveAdd(bool isActive);

    // Hammers, level and clock
    void UpdateHammer();
    void UpdateHammer(int quantity);
    void SetActiveGroupHammer(bool isActive);
    void SetActiveGroupLeft(bool isActive);
    void UpdateLevel(bool isActive, const std::string& text);
    void UpdateTime(bool isActive, const std::string& text);
    void SetTimeFreeze(bool isFreeze);
    void SetColor(Color color);
    void SetTextTimeColor(Color newColor);
    void UpdateLuckyWheel();

    // Arrangement and buttons
    void ActiveBG(bool isActive);
    void SetActiveGroupRight(bool isActive);
    void SetActiveGroupAvatar(bool isActive);
    void LoadAvatar();
    void SetActiveSettingPanel(bool isShow);
    void SetActiveFakeSpacePanel(bool isShow);
    void SetSettingAction(Action action);
    void SetSettingInteractable(bool isInteractable);
    void SetInteractableInGame(bool isInteractable);
    void SetActiveGroupIAP(bool isActive);
    void SetActiveIngame(bool isIngame, bool isInEndgame = false);
    /// For a popup that deals in gold. The lives stay.
    void ShowGoldOnly();
    void ForceUpdateNoAds();
    /// Arranges the header for the screen that is showing.
    void UpdateStatus();
    /// On top, it is drawn over the popups.
    void SetCanvasTop(bool isOnTop);
    bool GetCanvasTop() const { return m_isOnTop; }
    Node* GetHeader(HeaderType type);
    void SetOverridePanel(HeaderType type, bool isOverride, int sortingOrder = 1);
    /// There is one snapshot: a second save replaces the first.
    void SaveStatus();
    void LoadStatus();

    // Motion
    void EffectCoinClaim(int moneyAdd, int endMoney, Action callback = {}, Ref<Node> customStartPos = {});
    void EffectCoinClaimCustom(int moneyAdd, int endMoney, Action callback, Ref<Node> customStartPos,
                               Node& customEndPos);
    void EffectStarClaim(int moneyAdd, int endMoney, Action callback = {});
    void PlayTimeOutEffect(bool isPlay, bool is10s);
    void ShowHeader(bool forceShow);
    void HideHeader(bool isNeedShowHeader);
    void ShowLuckyWheelPanel();
    void PlayBoosterClaimEffect(HelperType helperType, Action OnDoneEvent = {});
    void ForceQuitBoosterClaimEffect();
    void TestEffect();
    void TestBoosterEffect();

protected:
    void Awake() override;

private:
    struct Status {
        bool isShowGold = false, isShowHammer = false, isShowSetting = false, isShowGoldSpace = false;
        bool isShowTime = false, isActiveIAP = false, isActiveLive = false, lastSorting = false, isShowAvatar = false;
    };

    void OnGoldClick();
    void OnNoAdsClick();
    void OnLiveAddClick();
    void ShowUnlessWon(Node& panel, bool isActive);
    void ResetClockPulse();
    float SlideDistance() const;
    Vec2 RestingPosition(Node& part);
    Node& BoosterTarget(HelperType helperType);
    void LockLevelButtons(bool isLocked);

    /// Anchored, so that it holds at any window size.
    Vec2 _originalPos{};
    bool m_isOnTop = false;
    bool m_isPlayTimeOutEffect = false;
    Status m_Saved;
};

void BuildView(PanelHeader& header);

}  // namespace Qelv
