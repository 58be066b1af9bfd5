#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/scroll_view.h"
#include "ui/framework/base_popup.h"
#include "ui/kit/shown_by_tap.h"
#include "ui/lists/extend_scroller_delegate.h"

namespace Qelv {

class ItemListView;
class RewardItem;
struct MasterPassDayData;

/// One cell of the pass's list: the column titles (type 0), a level with its free and paid reward (type 1), or the
/// bonus that the keys build up (type 2).
class MasterPassCellView : public ListCell {
public:
    static constexpr int kHeader = 0, kLevel = 1, kBonus = 2;

    Ref<Image> m_bg;
    Sprite m_sprBGNormal, m_sprBGCurrent;
    Ref<Node> m_objCurrentLevel, m_objPanelReward, m_objPanelHeader, m_objPanelBonus, m_objLevel0;
    Ref<Text> m_txtIndex, m_txtFreeGift, m_txtPassGift;
    Ref<Image> m_imgFreeGift, m_imgPassGift, m_imgProgress, m_imgLevel;
    Sprite m_sprLevelNormal, m_sprLevelFinish;
    Ref<Button> m_btn_claimFree, m_btn_claimBonus;
    Ref<Node> m_obj_claimedFree, m_obj_claimedBonus, m_obj_bonusLock, m_objLockBonus;
    Ref<Node> m_objFreeNormalReward, m_objBonusNormalReward, m_objFreeChestReward, m_objBonusChestReward;
    Ref<Node> m_objNotiFree, m_objNotiBonus;
    Ref<Image> m_img_bonusProgress;
    Ref<Text> m_txtBonusProgress, m_txtBonusGold;
    Ref<Button> m_btnToolTipFree, m_btnToolTipBonus, m_btnToolFinal, m_btnToolTipDescFree, m_btnToolTipDescBonus;
    Ref<Node> m_panelToolTip, m_panelToolTipBonus, m_panelToolTipFinal;
    Ref<ItemListView> m_toolTipList, m_toolTipListBonus;
    Ref<Text> m_txtToolTipDesc, m_txtToolTipDescBonus;
    /// The faces of the two rewards, single and chest, which the claim effect copies.
    Ref<RewardItem> m_freeFace, m_freeChestFace, m_passFace, m_passChestFace;

    const MasterPassDayData* dataCurrent = nullptr;
    int typeCurrent = kHeader;
    Vec2 iconSize{};

    void LoadData(int type, const MasterPassDayData* data);
    void ReloadData() { LoadData(typeCurrent, dataCurrent); }
    void PlayClaimEffect(bool isBonus);

protected:
    void Start() override;
    void Update() override;

private:
    void LoadRewardFace(bool isBonus);
    void LoadLevelState();
    void ShowTooltipList(bool isBonus);
    void OnDescFree();
    void OnDescBonus();
    void Claim(bool isBonus);
    void Say(bool isBonus, const char* text);
    void ShowTooltip(Node& panel);

    /// The press that opened a tooltip doesn't close it, even when press and release come in one frame.
    kit::ShownByTap m_tooltipShown;
};

/// The pass: its level and keys at the top, the levels in a list, and the bonus at the end. Opening it with no pass
/// running joins one.
class PopupMasterPass : public BasePopup {
public:
    static constexpr int kFirstBars = -1;

    Ref<ListView> m_listScroller;
    Template m_cellTemplate;
    Ref<Node> m_panelHeaderType1, m_panelHeaderType2;
    Ref<Image> m_img_masterPassProgress_type1, m_img_masterPassProgress_type2, m_img_masterPassActive,
        m_img_masterPassActive_2;
    Sprite m_spr_passDisactive, m_spr_passActive;
    Ref<Text> m_txtMasterPassLevel, m_txtMasterPassLevel_2, m_txtMasterPassProgress, m_txtMasterPassProgress_2;
    Ref<Text> m_txtDeadlineTime, m_txtDeadlineTime_2;
    /// The captions of the activate buttons.
    std::vector<Ref<Text>> m_txtActives;
    std::vector<Ref<Button>> m_btn_Actives;
    Ref<Button> m_btn_Active_type1, m_btn_Active_type2;
    /// The animation that the second layout's button loops: "Activated" or "Not Ativated".
    std::string m_activeAnimation;
    std::vector<Ref<Button>> m_btnTuts;
    Ref<Node> m_panelTut;
    std::vector<Ref<Node>> m_objTuts;
    int m_lastLevel = kFirstBars, m_lastProgress = kFirstBars, m_lastKeyRequire = kFirstBars;

    Image& m_img_masterPassProgress();

    void Show() override;
    void Hide() override;
    void InitUI();
    void ReloadScroll();
    void InitScroll();
    void PlayLevelUpEffect(int lastLevel, int currentLevel, int lastProgress, int currentProgress, int lastReq,
                           int currentReq);
    float OnSetSizeEvent(ListView& scroller, int dataIndex);
    void OnSetDataEvent(MasterPassCellView& cellView, int dataIndex);
    void ShowTut(bool isShow);

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowLevel(int level, int progress, int require);
    void ShowActivated(bool isUnlocked);
    void JumpToReachedLevel();

    std::shared_ptr<ExtendScrollerDelegate<MasterPassCellView>> m_listScrollerDelegate;
    Tween m_barTween, m_jump;
    kit::ShownByTap m_tutShown;
};

Template MasterPassCellTemplate();
void BuildView(PopupMasterPass& popup);

}  // namespace Qelv
