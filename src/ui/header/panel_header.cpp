/*
 * Decides which parts of the header are visible and what they say, from the player's data, the
 * feature flags in Game() and the screens that UI() reports as showing. A change in any of these
 * is seen only when a caller runs the matching update method again. Screens arrange the parts one
 * by one or through SetActiveIngame and UpdateStatus, while SaveStatus and LoadStatus let a popup
 * borrow the header and give it back. Some parts are switched through their parent as well, and
 * such a part is in sight only when both are active.
 */
#include "ui/header/panel_header.h"

#include "core/core.h"
#include "core/level/level_in_play.h"
#include "core/utils/string_helper.h"
#include "ui/effects/confetti_group.h"
#include "ui/framework/effect_ui.h"
#include "ui/framework/sorting.h"
#include "ui/framework/ui_doors.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_navigation.h"

namespace Qelv {

// Still to come: the daily reward and the island's popup.
class PopupDailyRewardV2;
class PopupIsland;

namespace {

bool IsConfettiShowing() {
    const auto* confetti = Pool::Find<ConfettiGroup>();
    return confetti && confetti->IsShowingEffect();
}

// Without a level in play the answer is no, so at home requests to hide a panel go through.
bool IsWon() {
    const auto* gamePlay = FindPlayRoot();
    return gamePlay && gamePlay->IsWin();
}

// Asks the level which screen holds its state and compares class names. It doesn't check that the
// screen is showing.
bool IsGoodsSortInFront() {
    const auto* gamePlay = FindPlayRoot();
    const ScreenUI* holder = gamePlay ? gamePlay->GameStateScreen() : nullptr;
    return holder && holder->ClassName() == ClassNameOf<ScreenInGameStuffMode>();
}

/// Stars and the avatar belong to the leaderboard, and stay off the header in a game without one.
bool HasLeaderboard() {
    return Controllers::Find<FakeLeaderboard::FakeLeaderboardController>() != nullptr;
}

// Does nothing if the scene has no popup of that name.
void ShowPopup(std::string_view className) {
    if (ScreenUI* popup = Shared::UI().FindScreen(className)) popup->Show();
}

void FadeGroup(CanvasGroup& group, bool isActive, float duration) {
    // Stops an unfinished fade first, or a running fade-out could still switch off a group that is
    // now meant to appear.
    tween::KillTarget(group);
    if (isActive) group.node().SetActive(true);
    const Tween fade = tween::Fade(group, isActive ? 1 : 0, duration).SurviveKillAll();
    if (isActive) return;
    fade.OnComplete([&group] {
        group.node().SetActive(false);
        // The group is hidden by now, so full alpha is restored unseen. Otherwise a later plain
        // SetActive(true) would bring up an invisible panel.
        group.alpha = 1;
    });
}

}  // namespace

// The position is taken here, before any slide, because ShowHeader and RestingPosition measure
// from it. The settings button isn't wired here: it gets its action from SetSettingAction.
void PanelHeader::Awake() {
    _originalPos = node().AnchoredPosition();
    m_btnAvatar->onClick.Add(*this, [] { ShowPopup("PopupFakeLeaderboardUserProfile"); });
    m_btn_gold->onClick.Add(*this, [this] { OnGoldClick(); });
    m_btnNoAds->onClick.Add(*this, [this] { OnNoAdsClick(); });
    m_btn_LiveAdd->onClick.Add(*this, [this] { OnLiveAddClick(); });
}

void PanelHeader::BehaviourStart() {
    UpdateTime(false, "");
    UpdateGold();
    UpdateHammer();
}

void PanelHeader::OnGoldClick() {
    // The plus sign is the test for whether the shop may be opened from here, so UpdateGoldAdd
    // governs this click too.
    if (!Game().isHaveIAPShop || !m_obj_GoldAdd->ActiveSelf()) return;
    UI().HideIfShowing<PopupDailyRewardV2>();
    // Looked up before the popup is hidden, since afterwards IsShowing would say no. The shop
    // receives it as the popup to return to, or null if the player came from elsewhere.
    const Ref<BasePopup> returnTo =
        UI().IsShowing<PopupOutOfLive>() ? dynamic_cast<BasePopup*>(UI().FindScreen<PopupOutOfLive>()) : nullptr;
    UI().HideIfShowing<PopupOutOfLive>();

    PanelNavigation& tabs = UI().PanelNavigation();
    // At home with the tab bar active, the shop is reached through its tab. Elsewhere the opening
    // is handed to HideHomeIcons as its callback.
    if (tabs.node().ActiveSelf() && UI().IsShowing<ScreenDecoration>()) return tabs.ClickShopButton();
    const auto openShop = [returnTo] { Controllers::Get<IShopDoors>().OpenShop(returnTo); };
    Pool::Require<IHomeScreen>().HideHomeIcons(openShop, true);
}

void PanelHeader::OnNoAdsClick() {
    if (IsConfettiShowing()) return;
    // In a level the game is paused before the offer opens.
    if (UI().IsShowing<ScreenInGameStuffMode>()) Level().OnPauseGame(true);
    Controllers::Get<IShopDoors>().OpenNoAds("maingame");
}

void PanelHeader::OnLiveAddClick() {
    // ActiveInHierarchy also says no when a parent of the plus is hidden.
    if (m_obj_LiveAdd->ActiveInHierarchy()) ShowPopup(ClassNameOf<PopupOutOfLive>());
}

void PanelHeader::UpdateGold() {
    UpdateGold(PlayerData().gold);
    UpdateLive();
}

// Shows any number without touching the player's gold, so a caller can display an amount that
// differs from the stored one. The lives are left alone, unlike in the overload above.
void PanelHeader::UpdateGold(int customNumber) {
    if (Game().isHelperV3) m_PanelRight->SetAsFirstSibling();
    txtGold->text = std::to_string(customNumber);
    UpdateGoldAdd();
}

// The plus needs a shop, and neither the shop nor the reward popup in front. It also needs the
// home screen without the island's popup, unless isHelperV3 is set. So in a level it is hidden
// with isHelperV3 off and shown with it on, until PopupShop opens.
void PanelHeader::UpdateGoldAdd() {
    const bool canOpenShop = Game().isHaveIAPShop && !UI().IsShowing<PopupShop>() && !UI().IsShowing<PopupGetReward>();
    const bool isAtHome = UI().IsShowing<ScreenDecoration>() && !UI().IsShowing<PopupIsland>();
    const bool showsPlus = canOpenShop && (isAtHome || Game().isHelperV3);
    m_obj_GoldAdd->SetActive(showsPlus);
    m_btn_gold->SetEnabled(showsPlus);
}

void PanelHeader::ShowUnlessWon(Node& panel, bool isActive) {
    // After a win, requests to hide are dropped, whoever makes them.
    if (!isActive && IsWon()) return;
    // A fade may have been cut short, say at alpha 0.4. It is stopped and the panel made opaque,
    // or it would appear half transparent and go on fading.
    if (auto* group = panel.Find<CanvasGroup>(); group && isActive) {
        tween::KillTarget(*group);
        group->alpha = 1;
    }
    EffectUI::DoShowHide(panel, isActive);
}

void PanelHeader::SetActiveGroupGold(bool isActive) {
    // Runs even when the request itself is then ignored because of a win.
    UpdateGoldAdd();
    ShowUnlessWon(m_PanelGoldObj, isActive);
}

// Doesn't go through ShowUnlessWon, so this can take the gold and stars away after a win as well.
void PanelHeader::SetActiveGroupFade(bool isActive, float duration) {
    FadeGroup(panelGold, isActive, duration);
    if (Game().isHaveLeaderboard && HasLeaderboard()) FadeGroup(panelStar, isActive, duration);
}

void PanelHeader::SetTextGoldColor(Color newColor) {
    txtGold->color = newColor;
}

void PanelHeader::UpdateStar() {
    if (const auto* badge = Pool::Find<ILeaderboardBadge>()) txtStar->text = std::to_string(badge->Trophies());
}

void PanelHeader::SetActiveGroupStar(bool isActive) {
    // Without a leaderboard a request to show becomes a request to hide, which a won level
    // ignores.
    ShowUnlessWon(m_PanelStar, isActive && Game().isHaveLeaderboard && HasLeaderboard());
}

void PanelHeader::UpdateLive() {
    if (Game().isHaveLive) m_txtLiveNumber->text = std::to_string(PlayerData().lives);
}

void PanelHeader::SetActiveGroupLive(bool isActive) {
    // In a game without lives the panel stays hidden whatever is asked.
    m_panelLive->SetActive(Game().isHaveLive && isActive);
}

void PanelHeader::SetActiveGroupLiveInf(bool isActive) {
    // The picture and the number share one place: exactly one of them is active.
    m_img_live_inf->node().SetActive(isActive);
    m_txtLiveNumber->node().SetActive(!isActive);
}

void PanelHeader::SetActiveGroupLiveAdd(bool isActive) {
    m_obj_LiveAdd->SetActive(isActive);
    m_btn_LiveAdd->SetEnabled(isActive);
}

void PanelHeader::UpdateHammer() {
    UpdateHammer(PlayerData().currentHammer);
}

void PanelHeader::UpdateHammer(int quantity) {
    txtHammer->text = std::to_string(quantity);
}

void PanelHeader::SetActiveGroupHammer(bool isActive) {
    // In this kind of level the level's label is switched on whatever isActive says, and the
    // hammers are asked to hide.
    const bool isInLevel = IsGoodsSortInFront();
    if (isInLevel) m_PanelLevelObj->SetActive(true);
    ShowUnlessWon(m_PanelHammer, isActive && !isInLevel && Game().isHaveDecoration);
}

void PanelHeader::SetActiveGroupLeft(bool isActive) {
    // Switches the parent and leaves the hammers' own flag as it was. SaveStatus reads the same
    // parent.
    m_PanelHammer->Parent()->SetActive(isActive);
}

void PanelHeader::UpdateLevel(bool isActive, const std::string& text) {
    m_PanelLevelObj->SetActive(isActive && !Game().isHelperV3);
    m_txtLevel->text = text;
}

void PanelHeader::UpdateTime(bool isActive, const std::string& text) {
    m_PanelTimeObj->SetActive(isActive);
    m_txtTime->text = text;
    // With lives in the game, the clock's parent follows the clock. Without them it stays active
    // even while the clock is hidden.
    m_PanelTimeObj->Parent()->SetActive(isActive || !Game().isHaveLive);
}

void PanelHeader::SetTimeFreeze(bool isFreeze) {
    // PlayTimeOutEffect sets the same colour, so the later call wins: ending a freeze turns a red
    // clock white.
    SetTextTimeColor(isFreeze ? Color{0, 1, 0, 1} : Color::White());
    m_PanelTimeFreezeObj->SetActive(isFreeze);
}

void PanelHeader::SetColor(Color color) {
    m_PanelTimeFreezeObj->Get<Image>().color = color;
    m_PanelTimeObj->Get<Image>().color = color;
}

void PanelHeader::SetTextTimeColor(Color newColor) {
    m_txtTime->color = newColor;
}

void PanelHeader::UpdateLuckyWheel() {
    // The stored total plus the points of the level in play: 12 stored and 3 collected show as 15.
    txtLuckyWheel->text = std::to_string(PlayerData().luckyWheelItemEatCount + Level().LuckyWheelPoints());
}

void PanelHeader::ActiveBG(bool isActive) {
    m_objBG->SetActive(isActive);
}

void PanelHeader::SetActiveGroupRight(bool isActive) {
    m_PanelRight->SetActive(isActive);
}

void PanelHeader::SetActiveGroupAvatar(bool isActive) {
    m_panelAvatar->SetActive(isActive && HasLeaderboard());
    // Hiding the avatar ends here and doesn't bring the stars back. Showing it reloads the
    // pictures and asks the stars to hide.
    if (!isActive) return;
    LoadAvatar();
    SetActiveGroupStar(false);
}

void PanelHeader::LoadAvatar() {
    const auto* badge = Pool::Find<ILeaderboardBadge>();
    if (!badge) return;
    const std::string picture = badge->AvatarPicture();
    // With no picture name the avatar keeps its present sprite, whereas with no frame name the
    // frame is hidden.
    if (!picture.empty()) m_imgAvatar->sprite = Sprite(picture);
    const std::string frame = badge->FramePicture();
    m_imgAvatarFrame->node().SetActive(!frame.empty());
    if (!frame.empty()) m_imgAvatarFrame->sprite = Sprite(frame);
}

void PanelHeader::SetActiveSettingPanel(bool isShow) {
    m_PanelSetting->SetActive(isShow);
}

void PanelHeader::SetActiveFakeSpacePanel(bool isShow) {
    m_panelFakeSpace->SetActive(isShow);
}

void PanelHeader::SetSettingAction(Action action) {
    // Cleared first, so the button has one action at a time and the latest caller owns it. The
    // confetti is checked at each click, not when the action is set.
    m_btnSetting->onClick.Clear();
    m_btnSetting->onClick.Add(*this, [action] {
        if (!IsConfettiShowing()) Invoke(action);
    });
}

void PanelHeader::SetSettingInteractable(bool isInteractable) {
    m_btnSetting->interactable = isInteractable;
}

void PanelHeader::SetInteractableInGame(bool isInteractable) {
    m_btnSetting->interactable = m_btnNoAds->interactable = isInteractable;
    UpdateLuckyWheel();
}

void PanelHeader::SetActiveGroupIAP(bool isActive) {
    for (Node& offer : m_panelIAP) offer.SetActive(isActive);
}

void PanelHeader::SetActiveIngame(bool isIngame, bool isInEndgame) {
    // The avatar is only switched off here. Coming back from a level, it takes
    // SetActiveGroupAvatar to show it again.
    if (isIngame) m_panelAvatar->SetActive(false);
    m_imgSetting->sprite = Sprite(isIngame ? "icon_pause" : "icon_gear");
    // Gold's parent is hidden in a level unless isHelperV3 is set. In that case it stays, and the
    // parent of the level's label is hidden instead.
    m_PanelGoldObj->Parent()->SetActive(!isIngame || Game().isHelperV3);
    SetActiveGroupIAP(isIngame);
    m_btnNoAds->node().SetActive(isIngame && !PlayerData().isNoAds);
    if (Game().isHelperV3) m_PanelLevelObj->Parent()->SetActive(!isIngame);
    SetActiveGroupLive(!isIngame);
    if (Game().isHaveLive) m_panelLive->Child(0).SetActive(!isInEndgame);
}

void PanelHeader::ShowGoldOnly() {
    // Goes first, because it activates the parent of the gold panel, without which
    // SetActiveGroupGold(true) would show nothing.
    SetActiveIngame(false, false);
    SetActiveSettingPanel(false);
    UpdateTime(false, "");
    SetActiveGroupLeft(false);
    SetActiveGroupGold(true);
    SetActiveGroupIAP(false);
    // On top of the popups, it would cover their close buttons.
    SetActiveGroupAvatar(false);
}

void PanelHeader::ForceUpdateNoAds() {
    m_btnNoAds->node().SetActive(!PlayerData().isNoAds);
}

void PanelHeader::UpdateStatus() {
    UpdateGoldAdd();
    if (UI().IsShowing<ScreenLevelWin>() || UI().IsShowing<ScreenLevelLose>()) {
        SetActiveGroupHammer(true);
        SetActiveGroupGold(true);
        SetActiveSettingPanel(false);
    }
    // Off for every screen, then on again below only for the home view with isHaveLeaderboardV3.
    SetActiveGroupAvatar(false);
    if (!UI().IsShowing<ScreenDecoration>()) return;

    const bool isHomePanel = Pool::Require<IHomeScreen>().IsHomeView();
    UpdateLevel(false, "");
    SetActiveSettingPanel(isHomePanel);
    if (isHomePanel && Game().isHaveLeaderboardV3) {
        SetActiveGroupHammer(false);
        SetActiveGroupAvatar(true);
    }
}

void PanelHeader::SetCanvasTop(bool isOnTop) {
    Log::Error(fmt::format("SetCanvasTop {}", StringHelper::GetFlag(isOnTop)));
    m_isOnTop = isOnTop;
    // Or a status saved while coins were flying would leave the header over every popup for good.
    if (!isOnTop) m_Saved.lastSorting = false;
    auto& canvas = node().Get<Canvas>();
    // Layer and order change together: the popups have a layer of their own, so a higher order
    // within the default layer wouldn't lift the header over them.
    canvas.sortingLayer = isOnTop ? sorting::kPopupLayer : sorting::kDefaultLayer;
    canvas.sortingOrder = isOnTop ? sorting::kHeaderOnTop : sorting::kHeader;
}

Node* PanelHeader::GetHeader(HeaderType type) {
    if (type == HeaderType::Gold) return m_PanelGoldObj.Get();
    return type == HeaderType::Live ? m_panelLive.Get() : nullptr;
}

void PanelHeader::SetOverridePanel(HeaderType type, bool isOverride, int sortingOrder) {
    Node* panel = GetHeader(type);
    // Ending an override on a panel that never had one must not give it a canvas. Once added, the
    // canvas is kept and reused.
    if (!panel || (!isOverride && !panel->Find<Canvas>())) return;
    auto& canvas = panel->GetOrAdd<Canvas>();
    canvas.overrideSorting = isOverride;
    canvas.sortingLayer = sorting::kPopupLayer;
    canvas.sortingOrder = sortingOrder;
}

void PanelHeader::SaveStatus() {
    // Hammers are recorded by their parent, as SetActiveGroupLeft switches them. The last offer
    // speaks for all, since SetActiveGroupIAP sets them alike; with no offers the value is false.
    m_Saved = {.isShowGold = m_PanelGoldObj->ActiveSelf(),
               .isShowHammer = m_PanelHammer->Parent()->ActiveSelf(),
               .isShowSetting = m_PanelSetting->ActiveSelf(),
               .isShowGoldSpace = m_PanelGoldObj->Parent()->ActiveSelf(),
               .isShowTime = m_PanelTimeObj->ActiveSelf(),
               .isActiveIAP = !m_panelIAP.empty() && m_panelIAP.back()->ActiveSelf(),
               .isActiveLive = m_panelLive->ActiveSelf(),
               .lastSorting = m_isOnTop,
               .isShowAvatar = m_panelAvatar->ActiveSelf()};
}

void PanelHeader::LoadStatus() {
    // Goes through the usual setter, so its rules still hold: if the level has been won since the
    // save, gold saved as hidden stays visible.
    SetActiveGroupGold(m_Saved.isShowGold);
    // Set directly, because UpdateTime would also replace the clock's text.
    m_PanelTimeObj->SetActive(m_Saved.isShowTime);
    m_PanelGoldObj->Parent()->SetActive(m_Saved.isShowGoldSpace);
    SetActiveGroupLeft(m_Saved.isShowHammer);
    SetActiveSettingPanel(m_Saved.isShowSetting);
    SetCanvasTop(m_Saved.lastSorting);
    SetActiveGroupLive(m_Saved.isActiveLive);
    SetActiveGroupIAP(m_Saved.isActiveIAP);
    // A snapshot without the avatar leaves the avatar as it is.
    if (m_Saved.isShowAvatar) SetActiveGroupAvatar(true);
}

}  // namespace Qelv
