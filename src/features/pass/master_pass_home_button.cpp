/*
 * Draws the pass's side button from the saved record and opens the pass popup on a tap.
 * AddMasterPassHomeButton builds the nodes and hands over the bar's fill and the key picture,
 * UpdateUI repaints them, and TimeLeft supplies the countdown. No value is kept here between
 * repaints: UpdateUI reads the controller's record again, and without a controller it stops after
 * hiding the key.
 */
#include "features/pass/master_pass_home_button.h"

#include "core/core.h"
#include "features/pass/master_pass_config.h"
#include "features/pass/master_pass_controller.h"
#include "features/pass/master_pass_data_save.h"
#include "features/pass/popup_master_pass.h"
#include "ui/framework/ui_group.h"
#include "ui/kit/kit.h"

namespace Qelv {

std::function<void()> MasterPassHomeButton::Opener() const {
    return [] { UI().popups->PopupMasterPass().Show(); };
}

void MasterPassHomeButton::UpdateUI() {
    SetActive(m_objAddMasterPass, false);
    auto* controller = Controllers::Find<Qelv::MasterPassController>();
    if (!controller) return;
    const MasterPassDataSave& save = controller->dataSave();
    SetActive(m_objNoti, !save.isJoin);
    SetActive(m_objTime, save.isJoin);
    // The key bar says nothing between passes: the whole track goes, not only the groove of its fill.
    m_imgProgress->node().Parent()->Parent()->SetActive(save.isJoin);
    if (!save.isJoin) {
        m_txtNotiNum->text = "";
        SetActive(m_txtNotiNum->node().Parent(), false);
        m_imgProgress->fillAmount = 0;
        return;
    }
    // Null past the last level of the table, which shows a full bar. Otherwise 3 keys of 5 give
    // 0.6; without the float casts the integer division would give 0.
    const MasterPassDayData* next = controller->dataConfig().MasterPassDayDataByLevelIndex(save.levelMasterPass + 1);
    m_imgProgress->fillAmount =
        next ? std::clamp(static_cast<float>(save.numMasterPass) / static_cast<float>(next->passKeyRequire), 0.f, 1.f)
             : 1.f;
    const int waiting = save.LevelNotClaim();
    SetActive(m_txtNotiNum->node().Parent(), waiting > 0);
    m_txtNotiNum->text = std::to_string(waiting);
}

// Empty without a controller or a joined pass, so no countdown is asked for between passes.
std::optional<std::string> MasterPassHomeButton::TimeLeft() const {
    auto* controller = Controllers::Find<Qelv::MasterPassController>();
    if (!controller || !controller->dataSave().isJoin) return std::nullopt;
    return controller->GetDeadlineTime();
}

MasterPassHomeButton& AddMasterPassHomeButton(NodeArg parent) {
    const auto parts = kit::SideEventButtonView(parent, "btnMasterPass", theme::Purple, "pass_ticket", "Pass");
    const auto& view = parts.view;
    const auto bar = view.ProgressBar({150, 22}, theme::Green).Named("m_imgProgressBar").At(anchor::Bottom, {0, 58});
    const auto key = view.Picture("pass_key", 90).Named("m_objAddMasterPass").At(anchor::Centre, {0, -130}).Hidden();
    return kit::AddSideEventButton<MasterPassHomeButton>(parts, bar.fill, key);
}

}  // namespace Qelv
