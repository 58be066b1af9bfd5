/*
 * Runs the pass popup and the cells of its level list, both drawn from the controller's saved
 * record. Showing the popup rebuilds the list, joins a pass when none is running, has the
 * controller recalculate, draws the header, then reloads the cells. The popup hands the cells
 * pointers to rows of the config table; a cell turns its row into faces, states and tooltips, and
 * sends claims to the controller. After a claim that goes through, and on closing, the home button
 * is refreshed too. The navigation flag picks which of the two header layouts is visible.
 */
#include "features/pass/popup_master_pass.h"

#include <algorithm>

#include "core/core.h"
#include "engine/input/input.h"
#include "features/pass/master_pass_config.h"
#include "features/pass/master_pass_controller.h"
#include "features/pass/master_pass_data_save.h"
#include "features/pass/popup_master_pass_purchase.h"
#include "services/hub/services_controller.h"
#include "tracking/contest_events.h"
#include "ui/framework/ui_group.h"
#include "ui/kit/tutorial_steps.h"
#include "ui/widgets/item_list_view.h"
#include "ui/widgets/reward_item.h"

namespace Qelv {
namespace {

// Cell heights by kind. kLevelCell equals the height in kCellSize that the view builds a cell
// with, so change the two together.
constexpr float kHeaderCell = 150, kBonusCell = 480, kLevelCell = 322;
// Used as a count of frames: the delay before the jump is 4 times the current frame time, about
// 0.067 s at 60 frames a second.
constexpr float kFrameSeconds = 4;

MasterPassController& Controller() {
    return Controllers::Get<Qelv::MasterPassController>();
}

MasterPassDataSave& Record() {
    return Controller().dataSave();
}

// Skips an empty reference. Inside PopupMasterPass the member Show hides this name, so the popup's
// own code uses SetActive.
template <class T>
void Show(const Ref<T>& part, bool isShown) {
    if (part) part->node().SetActive(isShown);
}

// A whole of 0 or less counts as full, which avoids a division by zero; 12 of 10 is clamped to 1,
// and 3 of 10 gives 0.3.
float Fraction(int part, int whole) {
    return whole > 0 ? std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.f, 1.f) : 1.f;
}

/// The keys that the level above `level` takes, or 0 past the table.
int RequireAbove(int level) {
    const MasterPassDayData* next = Qelv::MasterPassController::dataConfig().MasterPassDayDataByLevelIndex(level + 1);
    return next ? next->passKeyRequire : 0;
}

}  // namespace

// --- A cell

void MasterPassCellView::Start() {
    m_btn_claimFree->onClick.Add(*this, [this] { Claim(false); });
    m_btn_claimBonus->onClick.Add(*this, [this] { Claim(true); });
    m_btnToolTipFree->onClick.Add(*this, [this] { ShowTooltipList(false); });
    m_btnToolTipBonus->onClick.Add(*this, [this] { ShowTooltipList(true); });
    m_btnToolTipDescFree->onClick.Add(*this, [this] { OnDescFree(); });
    m_btnToolTipDescBonus->onClick.Add(*this, [this] { OnDescBonus(); });
    m_btnToolFinal->onClick.Add(*this, [this] { ShowTooltip(*m_panelToolTipFinal); });
}

// The three tooltip panels all open through here, so the one m_tooltipShown serves whichever was
// opened last.
void MasterPassCellView::ShowTooltip(Node& panel) {
    panel.SetActive(true);
    m_tooltipShown.Note();
}

void MasterPassCellView::Update() {
    if (!m_tooltipShown.IsClosingPress()) return;
    if (m_panelToolTip->ActiveSelf() || m_panelToolTipBonus->ActiveSelf()) {
        m_panelToolTip->SetActive(false);
        m_panelToolTipBonus->SetActive(false);
    }
    if (m_panelToolTipFinal->ActiveSelf()) m_panelToolTipFinal->SetActive(false);
}

void MasterPassCellView::LoadData(int type, const MasterPassDayData* data) {
    // The icon's own size is taken once, before LoadRewardFace first changes it. Measured again
    // after a LiveUpgrade row, it would grow by 1.25 with each load.
    if (iconSize == Vec2{}) iconSize = m_imgPassGift->node().Size();
    // Reloading also closes open tooltips, so a bubble doesn't stay over a cell that now holds
    // another row.
    m_panelToolTip->SetActive(false);
    m_panelToolTipBonus->SetActive(false);
    m_panelToolTipFinal->SetActive(false);
    m_imgLevel->sprite = m_sprLevelNormal;
    dataCurrent = data;
    typeCurrent = type;
    m_objPanelHeader->SetActive(type == kHeader);
    m_objPanelReward->SetActive(type == kLevel && data);
    m_objPanelBonus->SetActive(type == kBonus);

    const MasterPassDataSave& save = Record();
    if (type == kBonus) {
        m_txtBonusGold->text = std::to_string(save.goldBonusMasterPass);
        m_txtBonusProgress->text = fmt::format("{}/{}", save.numMasterPassBonus, MasterPassConstants::NUMBER_MAX_BONUS);
        m_img_bonusProgress->fillAmount = Fraction(save.numMasterPassBonus, MasterPassConstants::NUMBER_MAX_BONUS);
        m_objLockBonus->SetActive(!save.isMasterPassBonusUnlocked);
        return;
    }
    if (type != kLevel || !data) return;
    m_txtIndex->text = data->passLevel == 0 ? "" : std::to_string(data->passLevel);
    m_objLevel0->SetActive(data->passLevel == 0);
    LoadRewardFace(false);
    LoadRewardFace(true);
    LoadLevelState();
}

void MasterPassCellView::LoadRewardFace(bool isBonus) {
    const std::vector<Reward>& rewards = isBonus ? dataCurrent->passRewards : dataCurrent->freeRewards;
    // Two or more rewards make a chest, which keeps the picture set by the view, so the lines
    // after the return fill in a single reward only. front() needs at least one entry, hence the
    // return on an empty list.
    const bool isChest = rewards.size() >= 2;
    (isBonus ? m_objBonusNormalReward : m_objFreeNormalReward)->SetActive(!isChest);
    (isBonus ? m_objBonusChestReward : m_objFreeChestReward)->SetActive(isChest);
    Show(isBonus ? m_btnToolTipBonus : m_btnToolTipFree, isChest);
    if (isChest || rewards.empty()) return;
    const Reward& reward = rewards.front();
    Image& icon = isBonus ? *m_imgPassGift : *m_imgFreeGift;
    Text& amount = isBonus ? *m_txtPassGift : *m_txtFreeGift;
    icon.sprite = RewardIcon(reward.type, true);
    icon.SetEnabled(static_cast<bool>(icon.sprite));
    amount.text = RewardAmountText(reward.type, reward.quantity);
    // Only the paid side treats a LiveUpgrade apart: no amount, and an icon 1.25 times as large.
    // Both are set either way, so the same cell is right again when it next shows another reward.
    const bool isUpgrade = isBonus && reward.type == RewardType::LiveUpgrade;
    amount.node().SetActive(!isUpgrade);
    if (isBonus) icon.node().SetSize(isUpgrade ? iconSize * 1.25f : iconSize);
}

void MasterPassCellView::LoadLevelState() {
    const MasterPassDataSave& save = Record();
    const int level = dataCurrent->passLevel;
    const int reached = save.levelMasterPass;
    // With the record at level 3, levels 0 to 3 are reached, level 4 is current and shows the keys
    // gathered so far, and levels from 5 on have an empty bar. A claim button needs a reached
    // level, a running pass and no earlier claim; the paid one needs the unlocked track as well.
    const bool isReached = reached >= level;
    const bool isLocked = !save.isMasterPassBonusUnlocked;
    const bool isFreeOpen = isReached && save.isJoin && !save.isClaimedLevel(level, false);
    const bool isBonusOpen = isReached && save.isJoin && !isLocked && !save.isClaimedLevel(level, true);

    const bool isCurrent = level == reached + 1;
    m_bg->sprite = isCurrent ? m_sprBGCurrent : m_sprBGNormal;
    m_objCurrentLevel->SetActive(isCurrent);
    m_imgLevel->sprite = isReached ? m_sprLevelFinish : m_sprLevelNormal;
    Show(m_btn_claimFree, isFreeOpen);
    Show(m_btn_claimBonus, isBonusOpen);
    m_objNotiFree->SetActive(isFreeOpen);
    m_objNotiBonus->SetActive(isBonusOpen);
    m_obj_claimedFree->SetActive(save.isClaimedLevel(level, false));
    m_obj_claimedBonus->SetActive(save.isClaimedLevel(level, true));
    m_obj_bonusLock->SetActive(isLocked);
    m_objLockBonus->SetActive(isLocked);
    m_imgProgress->fillAmount = level <= reached ? 1.f
                                : isCurrent      ? Fraction(save.numMasterPass, RequireAbove(reached))
                                                 : 0.f;
}

// The controller decides, and calls back for a claim that goes through. The callback holds this,
// so WhileAlive guards against a cell that is gone by then. dataCurrent is null in title and bonus
// cells, which have no level to claim.
void MasterPassCellView::Claim(bool isBonus) {
    if (!dataCurrent) return;
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
    Controller().ClaimReward(*dataCurrent, isBonus, WhileAlive(*this, [this, isBonus] {
        PlayClaimEffect(isBonus);
        ReloadData();
        if (auto* popup = Controllers::Find<Qelv::MasterPassController>()) popup->UpdateHomeUI();
    }));
    // A refused claim still shows what is true now.
    ReloadData();
}

// The list and the sentence share one bubble: here the list shows and the text is emptied, while
// OnDescFree and OnDescBonus hide the list.
void MasterPassCellView::ShowTooltipList(bool isBonus) {
    if (!dataCurrent) return;
    ItemListView& list = isBonus ? *m_toolTipListBonus : *m_toolTipList;
    list.node().SetActive(true);
    list.LoadRewards(isBonus ? dataCurrent->passRewards : dataCurrent->freeRewards);
    (isBonus ? m_txtToolTipDescBonus : m_txtToolTipDesc)->text = "";
    ShowTooltip(*(isBonus ? m_panelToolTipBonus : m_panelToolTip));
}

void MasterPassCellView::Say(bool isBonus, const char* text) {
    (isBonus ? m_txtToolTipDescBonus : m_txtToolTipDesc)->text = text;
    ShowTooltip(*(isBonus ? m_panelToolTipBonus : m_panelToolTip));
}

void MasterPassCellView::OnDescFree() {
    if (!dataCurrent) return;
    m_toolTipList->node().SetActive(false);
    m_txtToolTipDesc->text = "";
    const MasterPassDataSave& save = Record();
    const int level = dataCurrent->passLevel;
    // Raises the claim button's own event, so a tap on the face runs the same Claim(false) as a
    // tap on the button.
    if (save.levelMasterPass >= level && !save.isClaimedLevel(level, false)) return m_btn_claimFree->onClick();
    Say(false, save.levelMasterPass < level ? "Collect more keys to claim reward" : "This reward has been claimed");
}

void MasterPassCellView::OnDescBonus() {
    if (!dataCurrent) return;
    m_toolTipListBonus->node().SetActive(false);
    m_txtToolTipDescBonus->text = "";
    const MasterPassDataSave& save = Record();
    const int level = dataCurrent->passLevel;
    // The order picks the message: with the record at level 3, a tap on level 5 asks for keys even
    // if the track is locked too; a tap on level 2 asks for activation, claims, or says that the
    // reward is taken.
    if (save.levelMasterPass < level) return Say(true, "Collect more keys to claim reward");
    if (!save.isMasterPassBonusUnlocked) return Say(true, "Activate the Pass and get more rewards");
    if (!save.isClaimedLevel(level, true)) return m_btn_claimBonus->onClick();
    Say(true, "This reward has been claimed");
}

void MasterPassCellView::PlayClaimEffect(bool isBonus) {
    auto* popup = Shared::UI().FindScreen<PopupMasterPass>();
    if (!popup) return;
    // The view uses the single face's node as the normal-reward panel too, so its active state,
    // set by LoadRewardFace, tells which of the two faces is on show.
    const Ref<RewardItem>& single = isBonus ? m_passFace : m_freeFace;
    const Ref<RewardItem>& chest = isBonus ? m_passChestFace : m_freeChestFace;
    RewardItem& face = single->node().ActiveSelf() ? *single : *chest;
    face.PlayClaimEffect(popup->node());
}

// --- The popup

void PopupMasterPass::Awake() {
    BasePopup::Awake();
    // m_btnTuts and m_btn_Actives must be filled before this runs; a button added later gets no
    // handler here.
    for (Ref<Button>& tut : m_btnTuts) SetEvent(tut, [this] { ShowTut(true); });
    for (Ref<Button>& active : m_btn_Actives) {
        SetEvent(active, [] {
            if (!Record().isMasterPassBonusUnlocked) UI().popups->PopupMasterPassPurchase().Show();
        });
    }
}

// Must follow the same flag as the header switch at the end of InitUI, or the bar of the hidden
// header would move.
Image& PopupMasterPass::m_img_masterPassProgress() {
    return Game().isHaveNavigation ? *m_img_masterPassProgress_type2 : *m_img_masterPassProgress_type1;
}

void PopupMasterPass::Show() {
    BasePopup::Show();
    InitScroll();
    InitUI();
    // Opening may have joined a pass, after the list filled its first cells.
    ReloadScroll();
}

void PopupMasterPass::Hide() {
    BasePopup::Hide();
    if (auto* controller = Controllers::Find<Qelv::MasterPassController>()) controller->UpdateHomeUI();
}

void PopupMasterPass::Update() {
    if (m_panelTut->ActiveSelf() && m_tutShown.IsClosingPress()) ShowTut(false);
    if (!Record().isJoin) return;
    const std::string remain = Controller().GetDeadlineTime();
    // Both labels are written together, so comparing the first is enough, and the text changes
    // only when the remaining time does.
    if (m_txtDeadlineTime->text != remain) m_txtDeadlineTime->text = m_txtDeadlineTime_2->text = remain;
}

void PopupMasterPass::ShowTut(bool isShow) {
    if (isShow) m_tutShown.Note();
    kit::ShowTutorialSteps(*m_panelTut, m_objTuts, isShow);
}

void PopupMasterPass::InitUI() {
    Qelv::MasterPassController& controller = Controller();
    // A reference to the live record, so what JointEvent and RecalculateMasterPass change in it is
    // seen by the lines after them. That is why both come before the drawing.
    MasterPassDataSave& save = controller.dataSave();
    if (!save.isJoin) {
        controller.JointEvent();
        RaiseEvent(EventList::SAVE_DATA);
        Services().PushEvent(TrackingEvent::masterpass_start{save.numMasterPassJointTotal});
    }
    controller.RecalculateMasterPass();
    m_txtMasterPassLevel->text = m_txtMasterPassLevel_2->text = std::to_string(save.levelMasterPass + 1);
    m_txtDeadlineTime->text = m_txtDeadlineTime_2->text = controller.GetDeadlineTime();

    // 0 keys required means that the table has no further level: the bar is full and reads Max.
    // Killing the tween keeps a running animation from writing over that.
    if (const int require = RequireAbove(save.levelMasterPass); require > 0) {
        ShowLevel(save.levelMasterPass, save.numMasterPass, require);
        const bool isChanged = save.levelMasterPass != m_lastLevel || save.numMasterPass != m_lastProgress;
        // kFirstBars means that nothing was drawn yet, so the first opening has no animation.
        // Later ones start from the values stored below, which must therefore be updated after the
        // effect has taken them.
        if (m_lastLevel != kFirstBars && isChanged) {
            PlayLevelUpEffect(m_lastLevel, save.levelMasterPass, m_lastProgress, save.numMasterPass, m_lastKeyRequire,
                              require);
        }
        m_lastProgress = save.numMasterPass;
        m_lastLevel = save.levelMasterPass;
        m_lastKeyRequire = require;
    } else {
        m_barTween.Kill();
        m_txtMasterPassProgress->text = m_txtMasterPassProgress_2->text = "Max";
        m_img_masterPassProgress().fillAmount = 1;
    }
    ShowActivated(save.isMasterPassBonusUnlocked);
    const bool hasTabBar = Game().isHaveNavigation;
    SetActive(m_btn_Active_type1, !hasTabBar);
    SetActive(m_panelHeaderType1, !hasTabBar);
    SetActive(m_btn_Active_type2, hasTabBar);
    SetActive(m_panelHeaderType2, hasTabBar);
}

// The number shown is the level being worked on: a record at level 4 reads 5.
void PopupMasterPass::ShowLevel(int level, int progress, int require) {
    m_txtMasterPassLevel->text = m_txtMasterPassLevel_2->text = std::to_string(level + 1);
    m_txtMasterPassProgress->text = m_txtMasterPassProgress_2->text = fmt::format("{}/{}", progress, require);
    m_img_masterPassProgress().fillAmount = Fraction(progress, require);
}

void PopupMasterPass::ShowActivated(bool isUnlocked) {
    m_img_masterPassActive->sprite = m_img_masterPassActive_2->sprite =
        isUnlocked ? m_spr_passActive : m_spr_passDisactive;
    m_activeAnimation = isUnlocked ? "Activated" : "Not Ativated";
    const char* caption = isUnlocked ? "Activated" : "Activate";
    for (Ref<Text>& label : m_txtActives) label->text = caption;
    for (Ref<Button>& active : m_btn_Actives) active->interactable = !isUnlocked;
}

/// Several levels gained at once fill the bar to its end once.
void PopupMasterPass::PlayLevelUpEffect(int lastLevel, int currentLevel, int lastProgress, int currentProgress,
                                        int lastReq, int currentReq) {
    // The old tween is stopped first, so that it can't write to the bar along with the new one.
    // The bar is then set back to its last state, since bar.fillAmount is read below as the start
    // of the animation.
    m_barTween.Kill();
    ShowLevel(lastLevel, lastProgress, lastReq);
    Image& bar = m_img_masterPassProgress();
    const float target = Fraction(currentProgress, currentReq);
    const auto fill = [bar = Ref<Image>(bar)](float value) {
        if (bar) bar->fillAmount = value;
    };
    const auto last = [this, currentLevel, currentProgress, currentReq] {
        ShowLevel(currentLevel, currentProgress, currentReq);
    };
    Sequence sequence(*this);
    // From 3/5 at level 2 to 4/10 at level 3, the bar runs from 0.6 to 1, then from 0 to 0.4, half
    // a second each. To 0/10 it runs to 1 in a full second, and the last callback empties it.
    if (currentLevel == lastLevel) {
        sequence.Append(tween::Value(*this, bar.fillAmount, target, 1, fill));
    } else if (currentProgress > 0) {
        sequence.Append(tween::Value(*this, bar.fillAmount, 1.f, 0.5f, fill));
        sequence.Append(tween::Value(*this, 0.f, target, 0.5f, fill));
    } else {
        sequence.Append(tween::Value(*this, bar.fillAmount, 1.f, 1, fill));
    }
    sequence.AppendCallback(last);
    m_barTween = sequence;
}

void PopupMasterPass::InitScroll() {
    // The list has two cells more than the table: the titles at 0, the table's rows from 1, the
    // bonus at rows + 1. With 30 rows that makes 32 cells.
    const int rows = static_cast<int>(Qelv::MasterPassController::dataConfig().MasterPassDayDatas.size());
    m_listScrollerDelegate = std::make_shared<ExtendScrollerDelegate<MasterPassCellView>>();
    m_listScrollerDelegate->Init([this](ListView& list, int k) { return OnSetSizeEvent(list, k); }, rows + 2,
                                 m_cellTemplate, [this](MasterPassCellView& cell, int k) { OnSetDataEvent(cell, k); });
    m_listScroller->SetSource(m_listScrollerDelegate);
    m_listScroller->ReloadData();
    // A jump still waiting from an earlier opening is dropped, so only one runs.
    m_jump.Kill();
    m_jump = tween::Delay(*this, kFrameSeconds * Time::Delta(), [this] { JumpToReachedLevel(); });
}

/// Brings the level being worked on into the middle of the list, once the list has laid out its cells.
void PopupMasterPass::JumpToReachedLevel() {
    const int rows = static_cast<int>(Qelv::MasterPassController::dataConfig().MasterPassDayDatas.size());
    // Level 5 gives cell 6, and a level past the table is held at the cell of the last row. Cell 1
    // needs no jump, being at the top already.
    const int cell = std::min(Record().levelMasterPass + 1, rows);
    if (cell > 1) m_listScroller->JumpTo(cell, 0.5f, 0.5f);
}

float PopupMasterPass::OnSetSizeEvent(ListView& /*scroller*/, int dataIndex) {
    const int rows = static_cast<int>(Qelv::MasterPassController::dataConfig().MasterPassDayDatas.size());
    return dataIndex == 0 ? kHeaderCell : dataIndex == rows + 1 ? kBonusCell : kLevelCell;
}

// The cell keeps the row's pointer for later reloads, so MasterPassDayDatas must not be resized or
// replaced while cells hold it.
void PopupMasterPass::OnSetDataEvent(MasterPassCellView& cellView, int dataIndex) {
    const auto& rows = Qelv::MasterPassController::dataConfig().MasterPassDayDatas;
    if (dataIndex == 0) return cellView.LoadData(MasterPassCellView::kHeader, nullptr);
    if (dataIndex == static_cast<int>(rows.size()) + 1) return cellView.LoadData(MasterPassCellView::kBonus, nullptr);
    cellView.LoadData(MasterPassCellView::kLevel, &rows.at(static_cast<std::size_t>(dataIndex - 1)));
}

void PopupMasterPass::ReloadScroll() {
    for (MasterPassCellView& cell : m_listScroller->node().FindAllBelow<MasterPassCellView>(Search::IncludeInactive)) {
        cell.ReloadData();
    }
}

}  // namespace Qelv
