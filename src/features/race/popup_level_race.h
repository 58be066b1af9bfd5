#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/framework/base_popup.h"
#include "ui/framework/level_hold.h"
#include "ui/kit/shown_by_tap.h"

namespace Qelv {

class RewardItem;

/// One runner's row of the race: avatar, place, bar and levels won.
class RankItemUI : public _BaseBehaviour {
public:
    Ref<Image> img, imgBG, imgRank, imgRankBG, imgCar;
    Sprite sprBG1, sprBG2, sprMyRank, sprBotRank, sprCarBot, sprCarPlayer;
    Ref<Node> slider;
    Ref<Image> progressSlider;
    Ref<Text> rankTxt, progressTxt;
    /// The car drives along the bar, whose width this is.
    float barWidth = 0;
    int id = 0;

    void Init(int indexList, const std::vector<std::string>& listSpr, int rank, int id, int index, int progress,
              bool isBot, int lastProgress);
    void PlayAnim(int from, int to);
    void UpdateProgress();

private:
    void ShowValue(float value);
    Tween m_anim;
    int m_progress = 0;
};

/// The race: an intro with the winner's rewards, the matching of four bots, and the five rows while it runs.
class PopupLevelRace : public BasePopup {
public:
    Ref<Text> timeRemainTxt;
    std::vector<Ref<RankItemUI>> ranks;
    Ref<Node> raceOnGroup, raceOffGroup, m_panelIntro, m_panelMatching;
    Ref<Button> m_btnIntroStart, m_btnIntroExit;
    Ref<Text> m_textMatching;
    std::vector<Ref<RewardItem>> rewardsView;
    std::vector<Ref<Image>> imgFinishs;
    Ref<Button> noThanks;
    /// Kept hidden and untappable: the race has nothing for it to do.
    Ref<Button> raceBtn;
    std::vector<std::string> listSprAvatar;
    std::vector<Ref<Button>> m_btnRanks;
    Ref<Node> m_panelTooltip;
    std::vector<Ref<RewardItem>> m_toolTipRewards;
    std::vector<Ref<Button>> m_btnTuts;
    Ref<Node> m_panelTut;
    std::vector<Ref<Node>> m_objTuts;
    std::map<int, int> lastRank;

    void Show() override;
    void Hide() override;
    void ShowStep(int step);
    void UpdateUI();
    void UpdateRanks();
    void LoadLastRank();
    void GetRandomLstAvatar();
    void ShowTut(bool isShow);
    void ShowToolTip(int index);

protected:
    void Awake() override;
    void Update() override;

private:
    Routine IEMatching();
    void FillFinishStrip();

    RoutineHandle m_matching;
    LevelHold m_levelHold;
    /// The frame that showed the tutorial or the tooltip.
    kit::ShownByTap m_sheetShown;
};

void BuildView(PopupLevelRace& popup);

}  // namespace Qelv
