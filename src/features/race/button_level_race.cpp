/*
 * Feeds the side button from the saved race record. A tap opens the result popup while a finished
 * race is still owed, and the race popup otherwise; the clock text comes from the race controller
 * while a race runs. A null record is treated as no race.
 */
#include "features/race/button_level_race.h"

#include "core/core.h"
#include "core/player/race_save_data.h"
#include "features/race/popup_level_race.h"
#include "features/race/popup_race_finished.h"
#include "features/race/race_controller.h"
#include "ui/framework/ui_group.h"
#include "ui/kit/kit.h"

namespace Qelv {

std::function<void()> ButtonLevelRace::Opener() const {
    // A result that waits is paid before another race can start.
    const auto* race = Pool::Find<RaceSaveData>();
    const bool isOwed = race && race->isPendingEndEvent;
    // The choice is made when Opener is called and travels by value, so the returned function
    // keeps no pointer to the record.
    return [isOwed] {
        if (isOwed) return UI().popups->PopupRaceFinished().Show();
        UI().popups->PopupLevelRace().Show();
    };
}

void ButtonLevelRace::UpdateUI() {
    SetActive(m_objAddMasterPass, false);
    const auto* race = Pool::Find<RaceSaveData>();
    if (!race) return;
    SetActive(m_objNew, false);
    SetActive(m_objNoti, !race->isRaceOn);
    SetActive(m_objTime, race->isRaceOn);
    // The number and the bar are cleared only between races; during a race they are left as they
    // are.
    if (race->isRaceOn) return;
    m_txtNotiNum->text = "";
    SetActive(m_txtNotiNum->node().Parent(), false);
    m_imgProgress->fillAmount = 0;
}

std::optional<std::string> ButtonLevelRace::TimeLeft() const {
    const auto* race = Pool::Find<RaceSaveData>();
    if (!race || !race->isRaceOn) return std::nullopt;
    return RaceController().GetDeadlineTime();
}

ButtonLevelRace& AddButtonLevelRace(NodeArg parent) {
    const auto parts = kit::SideEventButtonView(parent, "btnLevelRace", theme::Green, "race_flag", "Race");
    const auto& view = parts.view;
    const auto bar = view.Picture("bar_green", Vec2{0, 0}).Named("m_imgProgress").Hidden();
    const auto plus = view.Tag("+1", theme::Green).Named("m_objAddMasterPass").At(anchor::Centre, {0, -130}).Hidden();
    return kit::AddSideEventButton<ButtonLevelRace>(parts, bar, plus);
}

}  // namespace Qelv
