#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

class DayChallenge;
class PlayerSecretDailyChallenge;
struct MonthChallenge;

/// The month calendar of daily challenges: today plays free until it is won, an earlier day or a won one costs gold
/// or a video, and later days are locked. Today is read from the clock at every draw and every play.
class PopupDailyChallenge : public BasePopup {
public:
    static constexpr int kHeaderCells = 7;
    static constexpr int kWeekRows = 6;

    Ref<Button> btnGold;
    Ref<Text> textGold, textGoldPlay;
    bool isInDailyMode = false;
    Ref<Text> m_MonthTxt, m_StarProgressTxt;
    Ref<Image> m_CrownProgress;
    Ref<Button> m_BtnNext, m_BtnPrev, m_BtnPlay, m_BtnClose;
    /// Flies to a day that was just won and becomes its completed mark.
    Ref<Image> m_EffectStar;
    Ref<Node> panelPaid;
    Ref<Button> btnPlayAd, btnPlayGold;
    std::vector<std::string> m_DateStr{"M", "T", "W", "T", "F", "S", "S"};
    int m_FirstDayOfWeek = 0;
    int m_DayOfMonth = 0;
    int m_MonthIndex = -1;
    Ref<DayChallenge> m_DayChoose;
    bool m_IsLockClick = false;
    /// Where the star sets off from, as the view placed it.
    Vec2 m_EffectStartPos;
    float m_StartAmount = 0, m_EndAmount = 1;
    std::string ChallengeId;
    /// The header cells, then the weeks.
    std::vector<Ref<DayChallenge>> ListDay;

    static PlayerSecretDailyChallenge& DataDailyChallenge();
    /// Completed days of this month.
    static int countDayComplete();
    /// The calendar's today.
    static DateTime NowDay();
    static bool IsChooseChallenge();
    DateTime GetLevelDate() const;
    void OnDailyMode(bool /*isOn*/) {}

    void Show() override;
    void UpdateChallenge(bool isShow);
    void FindNearestDay();
    void UpdateCalendar();
    void UpdateButtonState();
    void OnPlay(const std::string& price);
    /// The star's flight to a day of the shown month, whose completed mark it becomes. The buttons wait meanwhile.
    void ShowEffectStar(DayChallenge& cell);
    void EnableAllBtn(bool isEnable);

protected:
    void Awake() override;

private:
    void ChooseDay(int day);
    void ShowMonth(int month);
    void TurnToMonth(int month);
    void PlayDueEffectStar();
    void HideEffectStar();
    void LandEffectStar(DayChallenge& cell);
    DayChallenge* CellOfDay(int day);
    void PlayForGold();
    void PlayForAd();
    const MonthChallenge& ShownMonth() const;
    bool IsUnlocked(int day, int state) const;

    Tween m_StarFlight;
};

void BuildView(PopupDailyChallenge& popup);

}  // namespace Qelv
