/*
 * Draws one calendar cell and switches it between weekday letter, blank and day. The cells are
 * reused as months turn, so each Show method has to undo what another may have left on or off. The
 * ring and the star hang under m_State, so hiding that node hides both.
 */
#include "features/daily_challenge/day_challenge.h"

#include "core/core.h"
#include "ui/kit/kit.h"

namespace Qelv {

void DayChallenge::ShowHeader(const std::string& letter) {
    // The calendar's taps and its search for a day's cell go by this number; 0 keeps a header or
    // blank out of both.
    day = 0;
    m_DayTxt->text = letter;
    m_DayTxt->color = m_ColorChoosing;
    // A completed day hides its number, and the same cell may be a blank in the next month.
    m_DayTxt->node().SetActive(true);
    m_Btn->interactable = false;
    m_State->SetActive(false);
    m_ProgressBG->node().SetActive(false);
}

void DayChallenge::ShowBlank() {
    ShowHeader("");
}

void DayChallenge::ShowDay(int dayOfMonth, int state, bool isChosen, bool isUnlocked) {
    day = dayOfMonth;
    m_DayTxt->text = std::to_string(day);
    m_DayTxt->color = isUnlocked ? m_ColorNormal : m_ColorLock;
    m_ProgressBG->node().SetActive(true);
    m_ProgressBG->sprite = isChosen ? m_ProgressBGChoosing : m_ProgressBGNormal;
    m_Progress->sprite = isChosen ? m_ProgressChoosing : m_ProgressNormal;
    ShowState(state);
    // Comes on top of ShowState, which sets the star by the state alone; a locked day hides it
    // with its parent.
    m_State->SetActive(isUnlocked);
    m_Choosing->SetActive(isChosen);
    m_Btn->interactable = isUnlocked;
}

void DayChallenge::ShowState(int state) {
    const bool isCompleted = state == 2;
    m_DayTxt->node().SetActive(!isCompleted);
    // State 0 leaves the fill empty, 1 gives 0.5 and 2 gives 1.
    m_Progress->fillAmount = static_cast<float>(state) * 0.5f;
    m_Completed->SetActive(isCompleted);
}

DayChallenge& BuildDayChallenge(Node& node, float size) {
    const kit::Box cell = kit::Box(node).Size(size, size);
    DayChallenge& day = node.Add<DayChallenge>();
    day.m_ProgressBGNormal = Sprite("calendar_day");
    day.m_ProgressBGChoosing = Sprite("calendar_day_chosen");
    day.m_ProgressNormal = Sprite("calendar_fill");
    day.m_ProgressChoosing = Sprite("calendar_fill_chosen");
    day.m_ColorNormal = theme::Ink;
    day.m_ColorChoosing = theme::Ink;
    day.m_ColorLock = theme::FaintInk.WithAlpha(0.6f);
    day.m_ProgressBG = cell.Picture("calendar_day", Vec2(size - 8));
    day.m_Progress = kit::Box(day.m_ProgressBG).Picture("calendar_fill", Vec2(size - 8));
    day.m_Progress->fill = Image::Fill::Vertical;
    const auto state = cell.Group("m_State", Vec2(size));
    day.m_State = state;
    day.m_Choosing = state.Picture("calendar_ring", Vec2(size + 6)).Named("m_Choosing").Hidden();
    day.m_Completed = state.Picture("star", size * DayChallenge::kMarkSize).Named("m_Completed").Hidden();
    day.m_DayTxt = cell.Label("1", theme::Value.Sized(46));
    cell.Tappable("day");
    day.m_Btn = cell;
    return day;
}

}  // namespace Qelv
