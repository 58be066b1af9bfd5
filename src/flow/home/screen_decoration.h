#pragma once

#include "core/player/decoration_types.h"
#include "ui/framework/screen_ui.h"
#include "ui/framework/ui_doors.h"

namespace Qelv {

class BaseDecorationGroup;
class ButtonLevelRace;
class ButtonIAPHome;
class DailyRewardHomeButton;
class DailyRewardV2HomeButton;
class DecorationRewardProgress;
class EndlessTreasureHomeButton;
class HammerAnimation;
class IslandHomeIcon;
class PanelHome;
class PanelWinStreak;
class LuckyWheelHomeButton;
class MasterPassHomeButton;
class PiggyBankHomeButton;
namespace DailyTask {
class DailyTaskButton;
}
namespace FakeLeaderboard {
class LeaderboardHomeButton;
}

enum class SceneDecorState { Build, Complete };

/// The home screen. It shows the decoration scene that the player is working on, in one of two views: the home view,
/// with Play and the feature icons around it, and the build view, where hammers are spent. With the saga map on, the
/// map takes the place of the home view.
class ScreenDecoration : public ScreenUI, public IHomeScreen {
public:
    static constexpr int LEVEL_UNLOCK_NO_ADS = 3;
    static constexpr int kHomeView = 0, kBuildView = 1;

    /// False from HideHomeIcons to the next ShowHomeIcons.
    bool isShowIcon = true;
    int PanelType = kHomeView;
    /// Whether the next Show starts the popup queue.
    bool CanCheckPopup = true;

    // The home view
    Ref<Node> m_panelHome;
    /// It rests at the anchored position 0.
    Ref<Node> panelBotButtons;
    Ref<PanelHome> panelHome;
    Ref<Node> m_trans_IAPButtonsParent, m_trans_panelRight;
    Ref<PiggyBankHomeButton> piggyBankHomeButton;
    Ref<DailyTask::DailyTaskButton> dailyTaskButton;
    Ref<Button> btnDailyReward;
    Ref<Node> objDailyRewardNoti, m_panelTutDailyReward;
    Ref<DailyRewardHomeButton> dailyRewardButton;
    Ref<DailyRewardV2HomeButton> dailyRewardV2HomeButton;
    Ref<FakeLeaderboard::LeaderboardHomeButton> leaderboardHomeButton;
    Ref<LuckyWheelHomeButton> luckyWheelHomeButton;
    Ref<Button> btnBlindMode;
    /// Opens the same calendar, for the players who have the good-sort puzzle.
    Ref<Button> btnOpenGoodSort;
    Ref<Node> objDailyChallengeNoti;
    /// The same badge on good sort's button, for when the blind days' button isn't there to carry it.
    Ref<Node> m_goodSortNoti;
    Ref<IslandHomeIcon> islandHomeIcon;
    Ref<ButtonLevelRace> btnLevelRace;
    Ref<MasterPassHomeButton> btnMasterPass;
    Ref<EndlessTreasureHomeButton> btnEndlessTreasure;
    Ref<Button> btnBuild, btnPlay;
    Ref<Text> textLevel, textNumCanBuild;
    Ref<Node> objHardLevel, notiCanBuild, notiCanBuildEffect;
    Ref<Node> m_panelTutPlay, m_panelTut, m_objHand;

    // The build view
    std::vector<Ref<BaseDecorationGroup>> decorationGroups;
    Ref<DecorationRewardProgress> decorationRewardProgress;
    Ref<Button> btnCloseBuild, btnNext;
    Ref<Text> textHammer;
    Ref<Node> containerHammer, hammerPos, completeScene, handBuildObj, m_panelTutCloseDecor;
    Template hammerTemplate;

    Button& BtnPlay() const { return btnPlay; }
    /// The scene being built, or the finished one while its reward waits.
    BaseDecorationGroup& CurrentDecoration() const;
    DecorationScene SceneGetReward() const { return _sceneGetReward; }
    const std::vector<Ref<ButtonIAPHome>>& BtnsIAPHome();
    Qelv::PanelWinStreak* PanelWinStreak();
    /// Steps of the current scene: those built, and those left that the player's hammers pay for.
    int NumBuilt() const;
    int NumCanBuild() const override;

    /// Also refreshes a screen that is showing.
    void Show() override;
    /// Switches between the two views. `forceHideBuild` hides the build buttons without their animation.
    void Show(int panelType, bool forceHideBuild);

    /// Move the icons, the header and the bottom row out of a popup's way and back. No taps are taken meanwhile.
    void HideHomeIcons(Action onComplete, bool isNeedShowHeader) override;
    void ShowHomeIcons(Action onComplete, bool isForceShowHeader) override;
    void ForceQuitAnim() override;
    bool IsHomeView() const override { return PanelType == kHomeView; }
    bool IsShowingWithoutIcons() const override { return IsShow && !isShowIcon; }
    void PressPlay() override { btnPlay->onClick(); }
    /// The daily reward's badge, while a card waits today.
    void CheckDailyRewardNoti();
    void LocateScreen() override;

    // What a build step calls, in this order.
    void PreCheckSceneComplete();
    void UpdateHammerText();
    /// Flies a hammer to a world position and strikes.
    void HandleHammerAnimation(Vec3 position, Action onComplete);
    void HideHand();
    void CheckSceneComplete();
    void OnBuildDone();

    void ForceCloseTut(bool isShow);
    void OnClickNext();

protected:
    void Awake() override;

private:
    void PlayBtnPlayAnim();
    void OnClickPlay();
    void OnClickCloseBuild();
    void RefreshFeatures();
    /// The calendar button's badge, while today is not yet won.
    void CheckDailyChallengeNoti();
    void RefreshDailyReward();
    void OnClickDailyReward();
    /// Opens a daily reward's reminder instead of the level, once.
    bool ShowDailyRewardReminder();
    void RefreshHeader();
    void AskForLeaderboardName();
    void RefreshScene();
    void ShowHomeView(bool forceHideBuild);
    void ShowBuildView();
    Action UnblockAfter(Action onComplete);
    /// Replaces the call that was scheduled under this name.
    void Schedule(std::string_view name, float seconds, Action action);
    void Unschedule(std::string_view name);

    bool m_isPlayHintDue = false;

    void SetState(SceneDecorState state);
    int StepCost() const;
    bool CanLeaveBuildView() const;
    bool IsLastSceneDone() const;
    void RefreshCloseBuild();
    void ShowSceneComplete();
    HammerAnimation& TakeHammer();
    void ScheduleCloseHint();
    void ScheduleGetMore();
    bool isShowingHintBuild() const;
    void CheckShowBuildTut();
    void CheckShowTut();
    void TutHighLight(bool isLit);

    SceneDecorState m_State = SceneDecorState::Build;
    DecorationScene _sceneGetReward = DecorationScene::Beach;
    std::vector<Ref<HammerAnimation>> _hammers;
    std::vector<Ref<ButtonIAPHome>> m_btnsIAPHome;
};

void BuildView(ScreenDecoration& screen);

}  // namespace Qelv
