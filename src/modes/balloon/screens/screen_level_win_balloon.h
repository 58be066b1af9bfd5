#pragma once

#include "ui/framework/screen_ui.h"

namespace Qelv::MatchBalloon {

/// The screen of a won balloon level: the gold and trophy it earned, doubling them for an ad, the hammer for the
/// home, and the ways on: Next, Map and Build.
class ScreenLevelWinBalloon : public ScreenUI {
public:
    Ref<Button> btnNext, btnMap, btnGetX2, btnMapDecor, btnGetX2Decor, btnDecor;
    Ref<Node> balloon, coinHolder, starHolder, rewardHolder, hammerObj, panelDecor, panelDefault;
    Ref<Node> iconNotiDaily, iconNotiDailyDecor, hammerIcon;
    Ref<Text> coinTxt, startTxt, levelTxt;
    Ref<CanvasGroup> canvasRewards;
    int m_numStar = 0;

    void Show() override;

protected:
    void Awake() override;

private:
    void InitReward();
    void OnNext();
    void OnMap();
    void OnGetX2();
    void OnDecor();
    void RaycastBtns(bool isOn);
    void HandleGetHammerReward();
    void Collect(int gold, int stars, Action next);
    /// Goes on to tile match, which `startEvent` starts.
    static void PlayTileMatch(std::string_view startEvent);

    /// The doubling pays once a showing, whatever is pressed twice.
    bool m_isX2Paid = false;
};

/// The screen of a lost balloon level: why, a retry for an ad, and the way back to the map.
class ScreenLevelLoseBalloon : public ScreenUI {
public:
    Ref<Node> m_Title;
    Ref<CanvasGroup> m_TitleGroup;
    Ref<Button> m_BtnRetry, m_BtnMap;
    Ref<Text> m_TxtLevel;
    Ref<Node> m_PanelHeart, m_PanelTime, adIcon, iconNotiDaily;
    float m_TimeTitle = 1;
    float m_DelayShowRestart = 1;

    void Show() override;

protected:
    void Awake() override;

private:
    std::optional<float> m_TitleAnchorY;
};

void BuildView(ScreenLevelWinBalloon& screen);
void BuildView(ScreenLevelLoseBalloon& screen);

}  // namespace Qelv::MatchBalloon
