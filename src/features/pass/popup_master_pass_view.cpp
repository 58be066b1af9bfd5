/*
 * Builds the nodes of the pass popup and the template of its list cells, and binds them to the
 * references that PopupMasterPass and MasterPassCellView use. Each cell holds three overlapping
 * faces, for a level, the titles and the bonus, and LoadData shows the one it needs. The page has
 * two headers with the same contents, the second hidden at first, and PopupMasterPass::InitUI
 * chooses between them. The level, key and time captions are starting values that the popup's code
 * overwrites.
 */
#include "features/pass/popup_master_pass.h"
#include "ui/kit/kit.h"
#include "ui/kit/tutorial_steps.h"
#include "ui/widgets/item_list_view.h"
#include "ui/widgets/reward_item.h"

namespace Qelv {
namespace {

// The height equals kLevelCell, the size that the popup reports to the list for a level; a change
// to one needs the other.
constexpr Vec2 kCellSize{theme::ContentWidth, 322};
constexpr float kFace = 176;
/// The rewards sit above the middle of a cell, with their claim buttons under them.
constexpr float kFaceY = 38;
// Shared by the titles, faces, claim buttons and tooltips, which keeps the two columns in line
// from cell to cell.
constexpr float kFreeX = -60, kPassX = 310;
constexpr float kHeaderHeight = 470;
constexpr const char* kCollectMore = "Collect more keys to claim reward";

/// A reward list in a speech bubble above a face: gold on its own line, then up to three things.
ItemListView& AddRewardList(const kit::Box& bubble, const std::string& name) {
    // The list sits inside the bubble it is given, so hiding the bubble hides it too, while the
    // cell can also hide the list alone to show a sentence.
    const auto list = bubble.Column(theme::SmallGap).Named(name);
    auto& view = list.Add<ItemListView>();
    const auto gold = list.IconLabel("coin", "x0", theme::Value.Sized(46));
    view.m_panelGold = gold;
    view.m_txt_rewardGold = gold.label;
    const auto row = list.Row(theme::SmallGap);
    for (int k = 0; k < 3; ++k) view.AddSlot(AddRewardItem(row, 130));
    return view;
}

/// The free or the paid reward of a level: one reward on a tile, or a chest when there are several; a tap on it
/// claims or explains, and the little "i" of a chest lists what is inside.
kit::Box AddFace(MasterPassCellView& cell, const kit::Box& row, bool isBonus) {
    // Makes up the node names, such as m_btn_claimBonus; the wiring itself goes by isBonus.
    const std::string side = isBonus ? "Bonus" : "Free";
    const float x = isBonus ? kPassX : kFreeX;
    const auto face = row.Group("face" + side, Vec2{kFace, kFace}).At(anchor::Centre, {x, kFaceY});
    // Tappable comes first: it gives the node the Button that the next line takes from it.
    face.Tappable("m_btnToolTipDesc" + side);
    (isBonus ? cell.m_btnToolTipDescBonus : cell.m_btnToolTipDescFree) = face.node().Get<Button>();

    // Both faces are made at the same size in the same place, and LoadRewardFace turns on one of
    // them.
    auto& single = AddRewardItem(face, kFace);
    auto& chest = AddRewardItem(face, kFace);
    // Set once here, because LoadRewardFace fills in the single face only. The chest has no
    // amount, as its contents are listed in the tooltip.
    chest.icon->sprite = Sprite(isBonus ? "pass_chest_gold" : "pass_chest");
    chest.textQuantity->text = "";
    if (isBonus) {
        single.node().Get<Image>().sprite = Sprite("pass_tile_gold");
        chest.node().Get<Image>().sprite = Sprite("pass_tile_gold");
    }

    const auto info =
        face.RoundButton("m_btnToolTip" + side, theme::Blue, "icon_info", 64).At(anchor::TopRight, {8, 8});
    (isBonus ? cell.m_btnToolTipBonus : cell.m_btnToolTipFree) = info;
    const auto claimed = face.Picture("icon_tick", 110).Named("m_obj_claimed" + side).At(anchor::BottomRight, {10, -6});
    (isBonus ? cell.m_obj_claimedBonus : cell.m_obj_claimedFree) = claimed;
    const auto noti = face.Badge("!").At(anchor::TopLeft, {-4, 8});
    (isBonus ? cell.m_objNotiBonus : cell.m_objNotiFree) = noti;
    // A child of the row, not of the face, at the same x. Its centre lies at 38 - 130 = -92, under
    // the face.
    const auto claim =
        row.Button("m_btn_claim" + side, theme::Green, "Claim").Size(200, 92).At(anchor::Centre, {x, kFaceY - 130});
    (isBonus ? cell.m_btn_claimBonus : cell.m_btn_claimFree) = claim;

    (isBonus ? cell.m_passFace : cell.m_freeFace) = single;
    (isBonus ? cell.m_passChestFace : cell.m_freeChestFace) = chest;
    (isBonus ? cell.m_objBonusNormalReward : cell.m_objFreeNormalReward) = single.node();
    (isBonus ? cell.m_objBonusChestReward : cell.m_objFreeChestReward) = chest.node();
    (isBonus ? cell.m_imgPassGift : cell.m_imgFreeGift) = single.icon;
    (isBonus ? cell.m_txtPassGift : cell.m_txtFreeGift) = single.textQuantity;
    // AddLevelFace needs the box of the paid side to lay the lock over it.
    return face;
}

void AddTooltips(MasterPassCellView& cell, const kit::Box& row) {
    for (const bool isBonus : {false, true}) {
        // Unlike in AddFace, the free side has an empty suffix: m_panelToolTip against
        // m_panelToolTipBonus.
        const std::string side = isBonus ? "Bonus" : "";
        // One tooltip serves both as the panel that is switched and as the text that is written.
        // The paid one is moved 80 to the left of its face, to 310 - 80 = 230.
        const auto tip = row.Tooltip(kCollectMore, 520, anchor::Bottom)
                             .Named("m_panelToolTip" + side)
                             .At(anchor::Centre, {isBonus ? kPassX - 80 : kFreeX, 140})
                             .Hidden();
        (isBonus ? cell.m_panelToolTipBonus : cell.m_panelToolTip) = tip;
        (isBonus ? cell.m_txtToolTipDescBonus : cell.m_txtToolTipDesc) = tip;
        (isBonus ? cell.m_toolTipListBonus : cell.m_toolTipList) = AddRewardList(tip, "m_toolTipList" + side);
    }
}

void AddLevelFace(MasterPassCellView& cell, const kit::Box& root) {
    const auto row = root.Group("m_objPanelReward").Fill();
    cell.m_objPanelReward = row;
    const auto bg = row.Picture("pass_row", kCellSize).Fill({0, 8, 0, 8});
    cell.m_bg = bg;
    cell.m_sprBGNormal = Sprite("pass_row");
    cell.m_sprBGCurrent = Sprite("pass_row_current");

    const auto level = row.Group("level", Vec2{200, 300}).At(anchor::Left, {110, 0});
    const auto disc = level.Picture("disc_grey", 140).Named("m_imgLevel");
    cell.m_imgLevel = disc;
    cell.m_sprLevelNormal = Sprite("disc_grey");
    cell.m_sprLevelFinish = Sprite("disc_green");
    cell.m_txtIndex = disc.Label("1", theme::Number.Sized(64)).Size(130, 0);
    // Takes the number's place on level 0, where LoadData empties the text.
    cell.m_objLevel0 = disc.Picture("pass_key", 96).Named("m_objLevel0").Hidden();
    const auto bar = level.ProgressBar({150, 30}, theme::Green).At(anchor::Bottom, {0, 36});
    cell.m_imgProgress = bar.fill;
    cell.m_objCurrentLevel = level.Tag("Next", theme::Yellow).At(anchor::Top, {0, -6}).Hidden();

    AddFace(cell, row, false);
    const kit::Box paid = AddFace(cell, row, true);
    // Covers the whole paid face, and shows while the paid track is locked, whether the level is
    // reached or not.
    const auto lock = paid.Picture("inset_dark", Vec2{kFace, kFace}).Named("m_obj_bonusLock");
    lock.Picture("lock", 96).At(anchor::Centre, {0, 10});
    cell.m_obj_bonusLock = lock;
    AddTooltips(cell, row);
}

void AddHeaderFace(MasterPassCellView& cell, const kit::Box& root) {
    const auto header = root.Group("m_objPanelHeader").Fill();
    cell.m_objPanelHeader = header;
    header.Tag("Free", theme::Blue).Size(240, 90).At(anchor::Centre, {kFreeX, 0});
    header.Tag("Pass", theme::Yellow).Size(240, 90).At(anchor::Centre, {kPassX, 0});
    header.Picture("pass_key", 90).At(anchor::Left, {130, 0});
}

void AddBonusFace(MasterPassCellView& cell, const kit::Box& root) {
    const auto bonus = root.Group("m_objPanelBonus").Fill();
    cell.m_objPanelBonus = bonus;
    const auto plate = bonus.Picture("pass_row_current", kCellSize).Fill({0, 20, 0, 20});
    const auto column = plate.Column(theme::SmallGap).At(anchor::Centre, {-150, 0});
    column.Label("Pass bonus", theme::Heading.Sized(60));
    // The 10 and the 1000 are part of the text, here and in the tutorial, while the bar divides by
    // NUMBER_MAX_BONUS; a new rate means changing them all.
    column.Label("Every 10 keys add 1000 gold", theme::Body.Sized(40));
    const auto gold = column.IconLabel("coin", "0", theme::Value.Sized(64));
    cell.m_txtBonusGold = gold.label;
    const auto bar = column.ProgressBar({460, 56}, theme::Yellow);
    cell.m_img_bonusProgress = bar.fill;
    cell.m_txtBonusProgress = bar.label;
    const auto chest = plate.Group("chest", Vec2{300, 300}).At(anchor::Right, {-190, 0});
    chest.Glow(320);
    chest.Picture("pass_chest_gold", 260);
    cell.m_objLockBonus = chest.Picture("lock", 110).Named("m_objLockBonus").At(anchor::Centre, {80, -70});
    const auto info =
        plate.RoundButton("m_btnToolFinal", theme::Blue, "icon_info", 80).At(anchor::TopRight, {-30, -40});
    cell.m_btnToolFinal = info;
    // This text isn't rewritten later, so the cell keeps a reference to the panel only.
    cell.m_panelToolTipFinal =
        plate.Tooltip("Paid at the end of the pass, while the Pass is active", 560, anchor::Bottom)
            .Named("m_panelToolTipFinal")
            .At(anchor::TopRight, {-60, 20})
            .Hidden();
}

// Every cell gets all three faces, so it can serve any index of the list: LoadData only has to
// switch panels.
void BuildCell(Node& node) {
    const auto root = kit::Box(node).Size(kCellSize);
    auto& cell = root.Add<MasterPassCellView>();
    AddLevelFace(cell, root);
    AddHeaderFace(cell, root);
    AddBonusFace(cell, root);
}

// Runs once for each layout. Both buttons and captions go into the shared vectors, so Awake wires
// them and ShowActivated relabels them in one loop, while the parts that the popup addresses
// singly go to fields of their own layout.
void AddHeader(PopupMasterPass& popup, const kit::Box& page, bool isSecond) {
    const std::string suffix = isSecond ? "2" : "1";
    const auto header = page.Group("m_panelHeaderType" + suffix, Vec2{theme::ContentWidth, kHeaderHeight})
                            .Dock(anchor::Top, {0, -theme::SmallGap});
    header.Picture("pass_header", Vec2{theme::ContentWidth, kHeaderHeight}).Fill();
    const auto key = header.Group("key", Vec2{240, 240}).At(anchor::Left, {150, 40});
    key.Glow(260);
    key.Picture("pass_key_big", 210);
    const auto disc = key.Picture("disc_yellow", 110).At(anchor::BottomRight, {-10, 10});
    const auto level = disc.Label("1", theme::Number.Sized(56)).Size(100, 0);

    const auto middle = header.Column(theme::SmallGap).At(anchor::Centre, {90, 80});
    middle.Label("Win levels to collect keys", theme::Body.Sized(40));
    const auto bar = middle.ProgressBar({560, 70}, theme::Green);
    const auto time = middle.IconLabel("clock", "30d 00h", theme::Value.Sized(44));
    time.Backed("pill");

    const auto active = header.Button("m_btn_Active_type" + suffix, theme::Yellow, "crown", "Activate")
                            .Size(520, 130)
                            .At(anchor::Bottom, {90, 50});
    if (isSecond) active.Pulsing();
    popup.m_btn_Actives.push_back(active);
    popup.m_txtActives.push_back(active.label);
    if (isSecond) {
        popup.m_panelHeaderType2 = header;
        popup.m_btn_Active_type2 = active;
        popup.m_img_masterPassProgress_type2 = bar.fill;
        popup.m_txtMasterPassLevel_2 = level;
        popup.m_txtMasterPassProgress_2 = bar.label;
        popup.m_txtDeadlineTime_2 = time.label;
        popup.m_img_masterPassActive_2 = active.icon;
    } else {
        popup.m_panelHeaderType1 = header;
        popup.m_btn_Active_type1 = active;
        popup.m_img_masterPassProgress_type1 = bar.fill;
        popup.m_txtMasterPassLevel = level;
        popup.m_txtMasterPassProgress = bar.label;
        popup.m_txtDeadlineTime = time.label;
        popup.m_img_masterPassActive = active.icon;
    }
    // Only the state before the first showing: InitUI then picks the visible header each time.
    if (isSecond) header.Hidden();
}

void AddTutorial(PopupMasterPass& popup, const kit::PopupFrame& page) {
    // TutorialSteps also gets m_objTuts to fill, the list that ShowTut later passes on to switch
    // the steps.
    popup.m_panelTut =
        kit::TutorialSteps(page.screen,
                           {
                               {"pass_key_big", "Every level you win gives you a key."},
                               {"pass_chest", "Keys open pass levels, each with a free reward."},
                               {"pack_pass_gift", "Activate the Pass for a second reward on every level."},
                               {"coin", "Every 10 keys add 1000 gold, paid when the pass ends."},
                           },
                           popup.m_objTuts);
}

}  // namespace

Template MasterPassCellTemplate() {
    // The builder is only stored here; InitScroll gives the template to the list's delegate, which
    // needs it to make cells.
    return Template("MasterPassCell", [](Node& root) { BuildCell(root); });
}

void BuildView(PopupMasterPass& popup) {
    auto page = kit::Page(popup, "Pass", {.banner = theme::Purple, .wall = "wall_purple"});
    popup.m_btnTuts.push_back(
        page.banner.IconButton("btnTutPass", theme::Blue, "icon_question", 110).At(anchor::TopLeft, {100, -136}));
    AddHeader(popup, page, false);
    AddHeader(popup, page, true);
    popup.m_spr_passActive = Sprite("icon_check");
    popup.m_spr_passDisactive = Sprite("crown");

    // Leaves room for the header: its height of 470, one small gap above it and one below.
    const auto list = page.Group("m_listScroller").Fill({0, theme::SmallGap, 0, kHeaderHeight + 2 * theme::SmallGap});
    auto& view = list.Add<ListView>();
    view.spacing = 6;
    view.paddingEnd = theme::Gap;
    popup.m_listScroller = view;
    popup.m_cellTemplate = MasterPassCellTemplate();
    AddTutorial(popup, page);
}

}  // namespace Qelv
