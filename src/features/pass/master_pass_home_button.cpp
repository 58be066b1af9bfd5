#include "features/pass/master_pass_home_button.h"

#include "core/core.h"
#include "features/pass/master_pass_config.h"
#include "features/pass/master_pass_controller.h"
#include "features/pass/master_pass_data_save.h"
#include "features/pass/popup_master_pass.h"
#include "ui/framework/ui_doors.h"
#include "ui/framework/ui_group.h"
#include "ui/kit/kit.h"
#include "ui/kit/motion.h"

namespace Qelv {

void MasterPassHomeButton::Awake() {
    button->onClick.Add(*this, [] {
        RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
        const auto open = [] { UI().popups->PopupMasterPass().Show(); };
        if (auto* home = Pool::Find<IHomeScreen>()) return home->HideHomeIcons(open, false);
        open();
    });
}

void MasterPassHomeButton::Start() {
    m_posAddPass = m_objAddMasterPass->LocalPosition();
}

void MasterPassHomeButton::UpdateUI() {
    SetActive(m_objAddMasterPass, false);
    auto* controller = Controllers::Find<Qelv::MasterPassController>();
    if (!controller) return;
    const MasterPassDataSave& save = controller->dataSave();
    SetActive(m_objNoti, !save.isJoin);
    SetActive(m_objTime, save.isJoin);
    // The key bar says nothing between passes.
    m_imgProgress->node().Parent()->SetActive(save.isJoin);
    if (!save.isJoin) {
        m_txtNotiNum->text = "";
        SetActive(m_txtNotiNum->node().Parent(), false);
        m_imgProgress->fillAmount = 0;
        return;
    }
    const MasterPassDayData* next = controller->dataConfig().MasterPassDayDataByLevelIndex(save.levelMasterPass + 1);
    m_imgProgress->fillAmount =
        next ? std::clamp(static_cast<float>(save.numMasterPass) / static_cast<float>(next->passKeyRequire), 0.f, 1.f)
             : 1.f;
    const int waiting = save.LevelNotClaim();
    SetActive(m_txtNotiNum->node().Parent(), waiting > 0);
    m_txtNotiNum->text = std::to_string(waiting);
}

void MasterPassHomeButton::Update() {
    auto* controller = Controllers::Find<Qelv::MasterPassController>();
    if (!controller || !controller->dataSave().isJoin) return;
    const std::string remain = controller->GetDeadlineTime();
    if (m_txtTime->text != remain) m_txtTime->text = remain;
}

void MasterPassHomeButton::PlayAddEffect() {
    kit::FlyIntoButton(*this, *m_objAddMasterPass, m_posAddPass);
}

MasterPassHomeButton& AddMasterPassHomeButton(NodeArg parent) {
    const auto view = kit::Box(parent).SideIcon("btnMasterPass", theme::Purple, "pass_ticket", "Pass");
    const auto time = view.caption.Label("", theme::Value.Sized(32)).Named("m_objTime").Fill({14, 6, 14, 2}).Hidden();
    view.label->SetActive(false);
    const auto noti = view.caption.Label("Pass", theme::Value.Sized(34)).Named("m_objNoti").Fill({14, 6, 14, 2});
    const auto bar = view.ProgressBar({150, 22}, theme::Green).Named("m_imgProgressBar").At(anchor::Bottom, {0, 58});
    const auto key = view.Picture("pass_key", 90).Named("m_objAddMasterPass").At(anchor::Centre, {0, -130}).Hidden();

    auto& button = view.Hidden().Add<MasterPassHomeButton>();
    button.button = view;
    button.m_txtTime = time;
    button.m_objTime = time;
    button.m_objNoti = noti;
    button.m_objNew = view.badge;
    button.m_txtNotiNum = view.badge;
    button.m_imgProgress = bar.fill;
    button.m_objAddMasterPass = key;
    return button;
}

}  // namespace Qelv
