#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// One cell of the calendar: a weekday's letter, a blank, or a day with its completion and choice marks.
class DayChallenge : public _BaseBehaviour {
public:
    /// The completed mark's size, as a part of the cell's.
    static constexpr float kMarkSize = 0.7f;

    Ref<Text> m_DayTxt;
    Ref<Node> m_Completed, m_Choosing;
    Ref<Button> m_Btn;
    Ref<Image> m_ProgressBG, m_Progress;
    Ref<Node> m_State;
    Sprite m_ProgressBGNormal, m_ProgressBGChoosing, m_ProgressNormal, m_ProgressChoosing;
    Color m_ColorNormal, m_ColorChoosing, m_ColorLock;
    /// 0 for headers and blanks.
    int day = 0;

    void ShowHeader(const std::string& letter);
    void ShowBlank();
    /// `state` 2 is completed; a locked day takes no taps and shows no marks.
    void ShowDay(int dayOfMonth, int state, bool isChosen, bool isUnlocked);
    /// The number and the fill of an open day, or the completed mark in their place.
    void ShowState(int state);
};

DayChallenge& BuildDayChallenge(Node& node, float size);

}  // namespace Qelv
