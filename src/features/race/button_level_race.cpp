#include "features/race/button_level_race.h"

#include "core/core.h"
#include "core/player/race_save_data.h"
#include "features/race/popup_level_race.h"
#include "features/race/popup_race_finished.h"
#include "features/race/race_controller.h"
#include "ui/framework/ui_doors.h"
#include "ui/framework/ui_group.h"
#include "ui/kit/kit.h"
#include "ui/kit/motion.h"

namespace Qelv {

void ButtonLevelRace::Awake() {
    button->onClick.Add(*this, [] {
        RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
        // A result that waits is paid before another race can start.
        const auto* race = Pool::Find<RaceSaveData>();
        const bool isOwed = race && race->isPendingEndEvent;
        const auto open = [isOwed] {
            if (isOwed) return UI().popups->PopupRaceFinished().Show();
            UI().popups->PopupLevelRace().Show();
        };
        if (auto* home = Pool::Find<IHomeScreen>()) return home->HideHomeIcons(open, false);
        open();
    });
}

void ButtonLevelRace::Start() {
    m_posAddPass = m_objAddMasterPass->LocalPosition();
}

void ButtonLevelRace::UpdateUI() {
    SetActive(m_objAddMasterPass, false);
    const auto* race = Pool::Find<RaceSaveData>();
    if (!race) return;
    SetActive(m_objNew, false);
    SetActive(m_objNoti, !race->isRaceOn);
    SetActive(m_objTime, race->isRaceOn);
    if (race->isRaceOn) return;
    m_txtNotiNum->text = "";
    SetActive(m_txtNotiNum->node().Parent(), false);
    m_imgProgress->fillAmount = 0;
}

void ButtonLevelRace::Update() {
    const auto* race = Pool::Find<RaceSaveData>();
    if (!race || !race->isRaceOn) return;
    const std::string remain = RaceController().GetDeadlineTime();
    if (m_txtTime->text != remain) m_txtTime->text = remain;
}

void ButtonLevelRace::PlayAddEffect() {
    kit::FlyIntoButton(*this, *m_objAddMasterPass, m_posAddPass);
}

ButtonLevelRace& AddButtonLevelRace(NodeArg parent) {
    const auto view = kit::Box(parent).SideIcon("btnLevelRace", theme::Green, "race_flag", "Race");
    const auto time = view.caption.Label("", theme::Value.Sized(32)).Named("m_objTime").Fill({14, 6, 14, 2}).Hidden();
    view.label->SetActive(false);
    const auto noti = view.caption.Label("Race", theme::Value.Sized(34)).Named("m_objNoti").Fill({14, 6, 14, 2});
    const auto bar = view.Picture("bar_green", Vec2{0, 0}).Named("m_imgProgress").Hidden();
    const auto plus = view.Tag("+1", theme::Green).Named("m_objAddMasterPass").At(anchor::Centre, {0, -130}).Hidden();

    auto& button = view.Hidden().Add<ButtonLevelRace>();
    button.button = view;
    button.m_txtTime = time;
    button.m_objTime = time;
    button.m_objNoti = noti;
    button.m_objNew = view.badge;
    button.m_txtNotiNum = view.badge;
    button.m_imgProgress = bar;
    button.m_objAddMasterPass = plus;
    return button;
}

}  // namespace Qelv
