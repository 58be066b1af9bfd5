// The build view of the home screen: hammers, hints, and the finishing of a scene.

#include "core/config/decoration_config.h"
#include "core/core.h"
#include "core/player/owed_payments.h"
#include "features/decoration/decoration_group.h"
#include "features/decoration/decoration_object.h"
#include "features/decoration/decoration_reward_progress.h"
#include "features/decoration/hammer_animation.h"
#include "features/decoration/popup_get_more_hammer.h"
#include "flow/home/screen_decoration.h"
#include "flow/rewards/popup_get_reward.h"
#include "ui/effects/popup_transition.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"
#include "ui/header/panel_navigation.h"

namespace Qelv {
namespace {

constexpr std::string_view kCloseHint = "TWEEN_TUT_CLOSE", kGetMore = "TWEEN_TUT_SHOWGETMORE";
// Finishing this scene moves currentDecorationScene one past it. That value has no scene of its
// own and means that the whole round is done.
constexpr DecorationScene kLastScene = DecorationScene::Japan;
constexpr float kHammerFlightSeconds = 0.3f;

}  // namespace

// A finished scene whose reward is still owed comes before the saved current one, which has
// already moved on by then. When no group matches, as after the last scene, the last group in the
// list is returned, so the list must not be empty and its last entry has to be the last scene.
BaseDecorationGroup& ScreenDecoration::CurrentDecoration() const {
    const DecorationScene scene = OwedPayments().unpaidDecorationScene.value_or(PlayerData().currentDecorationScene);
    for (BaseDecorationGroup& group : decorationGroups) {
        if (group.decorationScene == scene) return group;
    }
    return decorationGroups.back();
}

int ScreenDecoration::NumBuilt() const {
    int built = 0;
    for (const DecorationObject& object : CurrentDecoration().decorationObjects) built += object.CurrentStep();
    return built;
}

int ScreenDecoration::NumCanBuild() const {
    int remaining = 0;
    for (const DecorationObject& object : CurrentDecoration().decorationObjects) remaining += object.RemainStep();
    // Whole steps only: with 7 hammers, a cost of 3 and 4 steps left, the division gives 2 and the
    // result is 2; with 1 step left it is 1. The cost must not be zero.
    return std::min(remaining, PlayerData().currentHammer / StepCost());
}

// The price depends on the scene and on how many rounds have been completed, so it can change as
// soon as either does.
int ScreenDecoration::StepCost() const {
    return Config().decorationConfig().GetRequireHammer(CurrentDecoration().decorationScene,
                                                        PlayerData().countDecorLoop);
}

bool ScreenDecoration::IsLastSceneDone() const {
    // The first test alone isn't enough for a new round: it says that the counter has passed the
    // last scene, and the second confirms that the group now shown is fully built.
    return PlayerData().currentDecorationScene > kLastScene && CurrentDecoration().IsCompleteScene();
}

void ScreenDecoration::RefreshScene() {
    // The new round waits until the last reward is paid. Clearing earlier would wipe the finished
    // scene that CurrentDecoration still shows for the owed reward.
    if (IsLastSceneDone() && !OwedPayments().unpaidDecorationScene) {
        PlayerData().ClearDecorationData();
        for (BaseDecorationGroup& group : decorationGroups) group.Initialize();
    }
    // Also rearms CheckSceneComplete, which does nothing while the state is Complete.
    SetState(SceneDecorState::Build);
    UpdateHammerText();

    // Looked up only now, because a reset above can change which scene is current.
    BaseDecorationGroup& current = CurrentDecoration();
    for (BaseDecorationGroup& group : decorationGroups) group.SetActive(&group == &current);
    current.ShowBuild();

    if (Game().isLevelFlowUpdate) {
        CheckShowBuildTut();
    } else {
        handBuildObj->SetActive(PlayerData().unlockDecorStep != UnlockDecorStep::Done);
    }
}

void ScreenDecoration::ShowBuildView() {
    UI().PanelNavigation().Hide();
    m_panelHome->SetActive(false);
    // Turned on before RefreshCloseBuild, which takes an active container as the sign that
    // building is going on. In the other order the close button would stay hidden.
    containerHammer->SetActive(true);
    RefreshCloseBuild();
    CurrentDecoration().ShowBuild();

    UI().SetActiveGroupGold(false);
    UI().PanelHeader().SetActiveGroupLive(false);
    UI().SetActiveHammer(true);
    ScheduleCloseHint();

    if (Game().isHaveDecorationRewardProgress && decorationRewardProgress) {
        decorationRewardProgress->SetActive(true);
        decorationRewardProgress->Init();
    }
}

void ScreenDecoration::SetState(SceneDecorState state) {
    m_State = state;
    const bool isComplete = state == SceneDecorState::Complete;
    completeScene->SetActive(isComplete);
    btnNext->node().SetActive(isComplete);
    // Must come before RefreshCloseBuild for the same reason: that call reads this container's
    // active flag and not m_State.
    containerHammer->SetActive(!isComplete);
    RefreshCloseBuild();
}

/// A new player is kept here until the first hammers are spent, but never with too few to spend.
bool ScreenDecoration::CanLeaveBuildView() const {
    // With a cost of 2 and the flag unset, a player with 3 hammers is kept here and one with 1 may
    // leave. ScheduleGetMore sets the flag, and from then on the number of hammers no longer
    // matters.
    return PlayerData().isAutoShowGetMore || PlayerData().currentHammer < StepCost();
}

void ScreenDecoration::RefreshCloseBuild() {
    const bool isBuilding = containerHammer->ActiveSelf() && !CurrentDecoration().IsCompleteScene();
    btnCloseBuild->node().SetActive(isBuilding && CanLeaveBuildView());
}

void ScreenDecoration::OnClickCloseBuild() {
    if (!CanLeaveBuildView()) return;
    if (Game().isHaveSagaMap) return RaiseEvent(EventList::GamePlay::SHOW_SAGA_MAP);
    Show(kHomeView, false);
}

void ScreenDecoration::UpdateHammerText() {
    textHammer->text = std::to_string(PlayerData().currentHammer);
    UI().PanelHeader().UpdateHammer();
}

// Reuses a hammer that is both hidden and not building, looking from the newest back, and makes a
// new one only when all are busy. Hammers are never removed from the list, so a reference handed
// out stays usable while the list grows.
HammerAnimation& ScreenDecoration::TakeHammer() {
    const auto idle = std::find_if(_hammers.rbegin(), _hammers.rend(), [](const HammerAnimation& hammer) {
        return !hammer.IsBuilding && !hammer.node().ActiveSelf();
    });
    if (idle != _hammers.rend()) return *idle;
    Node& hammer = hammerTemplate.Instantiate(containerHammer.Get()).SetPosition(hammerPos->Position());
    return _hammers.emplace_back(hammer.Get<HammerAnimation>());
}

void ScreenDecoration::HandleHammerAnimation(Vec3 position, Action onComplete) {
    HammerAnimation& hammer = TakeHammer();
    // Also marks the hammer as taken: a second step paid during the flight skips it in TakeHammer
    // and gets another one.
    hammer.node().SetActive(true);
    // Flight and growth run together for 0.3 s, and only then does the hammer strike. onComplete
    // is handed on to the strike and isn't called on arrival.
    Sequence(hammer)
        .Append(tween::Move(hammer, position, kHammerFlightSeconds))
        .Join(tween::Scale(hammer, 2, kHammerFlightSeconds))
        .SurviveKillAll()
        .OnComplete([&hammer, onComplete = std::move(onComplete)] { hammer.HandleAnimation(onComplete); });
}

// Picks what leads the player on. Once the get-more popup has been shown, the close hint starts
// its wait afresh; before that, with the level flow on and hammers left, the hand moves to another
// object; otherwise the get-more popup is scheduled. The save is raised in all three cases.
void ScreenDecoration::OnBuildDone() {
    RefreshCloseBuild();
    if (PlayerData().isAutoShowGetMore) {
        m_panelTutCloseDecor->SetActive(false);
        ScheduleCloseHint();
    } else if (Game().isLevelFlowUpdate && PlayerData().currentHammer > 0) {
        CheckShowBuildTut();
    } else {
        if (Game().isLevelFlowUpdate) HideHand();
        ScheduleGetMore();
    }
    RaiseEvent(EventList::SAVE_DATA);
}

void ScreenDecoration::PreCheckSceneComplete() {
    // Acts as soon as the last step is paid, while its hammer is still in the air, so the player
    // can't leave before the banner comes up.
    if (CurrentDecoration().IsCompleteScene()) btnCloseBuild->node().SetActive(false);
}

void ScreenDecoration::CheckSceneComplete() {
    // The last two steps may both be paid before the first of their hammers strikes.
    if (m_State == SceneDecorState::Complete || !CurrentDecoration().IsCompleteScene()) return;
    // Kept for OnClickNext, which needs the finished scene to work out its payout.
    _sceneGetReward = CurrentDecoration().decorationScene;
    ShowSceneComplete();

    PlayerSecret& player = PlayerData();
    // When the player comes back to a scene that is still unpaid, the banner is shown again but
    // the scene counter must not move a second time.
    if (OwedPayments().unpaidDecorationScene) return;
    // Set before the counter moves, so that CurrentDecoration goes on returning the finished
    // scene. After the last scene the counter stops one past it, which is what IsLastSceneDone
    // looks for.
    OwedPayments().unpaidDecorationScene = _sceneGetReward;
    if (player.currentDecorationScene <= kLastScene) {
        player.currentDecorationScene = DecorationScene{static_cast<int>(player.currentDecorationScene) + 1};
    }
}

void ScreenDecoration::ShowSceneComplete() {
    HideHand();
    SetState(SceneDecorState::Complete);
    // The banner takes the place of these two.
    SetActive(decorationRewardProgress, false);
    UI().SetActiveHammer(false);
    completeScene->SetLocalScale(0);
    tween::Scale(completeScene, 1, 0.5f).SetEase(Ease::OutBack);
    ShowButtonEffect(btnNext, 0.4f, {{0, 0}, {0.7f, 1.1f}, {1, 1}});
}

void ScreenDecoration::OnClickNext() {
    PlayerSecret& player = PlayerData();
    const auto payout = Game().isHaveRemoveDecorationReward
                            ? std::vector<Reward>{}
                            : Config().decorationConfig().GetPayout(_sceneGetReward, player.countDecorLoop);
    // With nothing to pay, the debt is cleared before the screen is shown again; otherwise
    // RefreshScene would still find the finished scene and put its banner back.
    if (payout.empty()) {
        OwedPayments().unpaidDecorationScene.reset();
        return UI().ShowScreen(*this);
    }

    // Runs after the payout has been worked out, so a new draw can't change what is paid now.
    // IsLastSceneDone still sees the finished scene here, because the debt is cleared later, when
    // the reward is granted.
    if (player.countDecorLoop > 0 || IsLastSceneDone()) player.RandomLoopRewards();
    const auto goOn = [](bool) {
        UI().popups->PopupTransition().Show([] { UI().ShowScreen(UI().ScreenDecoration()); });
    };
    PopupGetReward& popup = UI().popups->PopupGetReward();
    popup.Show(payout, goOn, {.showFAOnClaim = true});
    // In the same save as the reward itself, so that it is paid exactly once whenever the game is quit.
    popup.OnGrantedEvent = [] { OwedPayments().unpaidDecorationScene.reset(); };
}

void ScreenDecoration::ScheduleCloseHint() {
    // Each call restarts the wait, so the hint appears only after a pause in building. It stays
    // away while a hand is showing and until the build tutorial is done.
    Schedule(kCloseHint, Game().isLevelFlowUpdate ? 3 : 5, [this] {
        if (!isShowingHintBuild() && PlayerData().isShowStuffDecoTut) m_panelTutCloseDecor->SetActive(true);
    });
}

void ScreenDecoration::ScheduleGetMore() {
    Schedule(kGetMore, 1, [this] {
        // Not over another popup: it comes again after a later build.
        if (!IsShow || m_State == SceneDecorState::Complete || UI().IsShowPopups()) return;
        UI().popups->PopupGetMoreHammer().ShowByItself();
        // Set before the refresh, since CanLeaveBuildView reads it: from here on the close button
        // can appear even if the player gets new hammers.
        PlayerData().isAutoShowGetMore = true;
        RefreshCloseBuild();
    });
}

// Shows or hides the close hint at once, and in both cases cancels the waiting one, so the timer
// can't change it afterwards.
void ScreenDecoration::ForceCloseTut(bool isShow) {
    m_panelTutCloseDecor->SetActive(isShow);
    Unschedule(kCloseHint);
}

bool ScreenDecoration::isShowingHintBuild() const {
    const auto showsHand = [](const DecorationObject& object) { return object.IsShowTut(); };
    return std::ranges::any_of(CurrentDecoration().decorationObjects, showsHand) || handBuildObj->ActiveInHierarchy();
}

void ScreenDecoration::HideHand() {
    handBuildObj->SetActive(false);
    for (DecorationObject& object : CurrentDecoration().decorationObjects) object.ShowTut(false);
}

void ScreenDecoration::CheckShowBuildTut() {
    // Clears the old hand first, so at most one object shows it, and none does when the checks
    // below end the method.
    HideHand();
    const PlayerSecret& player = PlayerData();
    if (player.isAutoShowGetMore || player.currentHammer <= 0) return;
    const auto& objects = CurrentDecoration().decorationObjects;
    // The remainder keeps the index in range and moves the hand as hammers are spent: with 5
    // objects, 7 hammers point at index 2 and 6 at index 1. The scene must have at least one
    // object.
    objects.at(player.currentHammer % objects.size())->ShowTut(true);
}

/// Until the first build, the rest of the screen is dimmed and a hand leads to the build button.
void ScreenDecoration::CheckShowTut() {
    const bool isDue = !PlayerData().isShowStuffDecoTut;
    // The same value switches the hand and the highlight on or off, so calling this after the
    // first build also clears what an earlier call lit.
    m_objHand->SetActive(isDue);
    TutHighLight(isDue);
}

void ScreenDecoration::TutHighLight(bool isLit) {
    m_panelTut->SetActive(isLit);
    // Gives the build button a sorting order of its own, so it can stand above the dimming panel;
    // when the highlight ends it sorts with its parent again.
    btnBuild->node().Get<Canvas>().overrideSorting = isLit;
}

}  // namespace Qelv
