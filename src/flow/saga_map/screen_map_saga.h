#pragma once

#include "ui/framework/screen_ui.h"

namespace Qelv {

class DailyRewardHomeButton;
class DailyRewardV2HomeButton;
class LuckyWheelGroup;
class SagaMapScroller;

/// The level map, which is the hub between levels when the saga map is on. Any level reached so far can be chosen
/// on its path and played again.
class ScreenMapSaga : public ScreenUI {
public:
    Ref<SagaMapScroller> scroller;
    Ref<Button> playBtn, settingBtn;
    Ref<Text> textPlayBtnNormal;
    Ref<Node> tutPlay;
    /// From 1.
    int chooseLevel = 1;

    // The goods-sort entry, from when goods sort was a side mode. Show keeps it hidden.
    Ref<Button> stuffSortBtn, btnUnlockStuff;
    Ref<Text> m_textStuffUnlock, m_textStuffLevel;

    // The way to the weekly leaderboard, locked until the best level passes 15
    Ref<Button> leaderboardBtn;
    Ref<Node> m_leaderboardLock, m_leaderboardUnlock, m_leaderboardTut, m_leaderboardHintUnlock, m_leaderboardNewEvent;

    // The daily-challenge calendar, open from level 3, with a badge until today's level is won
    Ref<Button> btnDailyChallenge;
    Ref<Node> iconNotiBtnDailyChallenge;
    Ref<LuckyWheelGroup> luckyWheelGroup;
    // The daily reward, the first or (in its variant) the second, as on home
    Ref<DailyRewardHomeButton> btnDailyReward;
    Ref<DailyRewardV2HomeButton> dailyRewardV2HomeButton;

    // The way to the decoration
    Ref<Button> btnBuild;
    Ref<Text> textUnlockDecor, textNumCanBuild;
    Ref<Node> decorationLock, handBuildObj, lightBuildObj, numCanBuildObj;

    Button& ButtonPlay() const { return playBtn; }

    void Show() override;
    void SetChooseLevel(int level);
    void UpdateBtnPlay();
    void SetStateDecor();
    void UpdatebtnDailyChallenge();
    /// The badge of a new season.
    void UpdateLeaderboard();

protected:
    void Awake() override;

private:
    void OnClickPlay();
    void UpdateDailyReward();
    void OnClickSettings();
    void OnClickBuild();
    static void OnUnlockStuffPaid();
    void UpdateStuffEntry();
    void RestartPlayHint();
    void OnClickLeaderboard();
    void ShowLeaderboardButton();
};

void BuildView(ScreenMapSaga& screen);

}  // namespace Qelv
