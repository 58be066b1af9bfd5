/*
 * Builds the popup and the view of a single step, and fills the references that the popup's logic
 * works through. Both reward layouts are built into each step, and SetData later picks one by the
 * row. The slots, the arrows and the popup's six views share one order, which has to be kept when
 * any of them changes.
 */
#include "features/endless_treasure/popup_endless_treasure.h"
#include "ui/kit/kit.h"
#include "ui/widgets/reward_item.h"

namespace Qelv {
namespace {

constexpr Vec2 kCard{380, 340};
// Just holds the cards: the two columns span 2 * 215 + 380 = 810 of the 840 across, and the three
// rows 2 * 420 + 340 = 1180, the full height.
constexpr Vec2 kPath{840, 1180};
constexpr float kColumn = 215;
constexpr float kRow = 420;
/// The middle of the part of a card above its button.
constexpr float kUpper = 78;
/// Rewards a step can show; the table holds to it.
constexpr int kRewardViews = 4;

/// The path snakes up from the bottom left: right, up, left, up, right.
const std::vector<Vec2> kSlots{{-kColumn, -kRow}, {kColumn, -kRow}, {kColumn, 0},
                               {-kColumn, 0},     {-kColumn, kRow}, {kColumn, kRow}};

struct Arrow {
    std::string_view picture;
    Vec2 place;
};
// Arrow k stands midway between slots k and k + 1: slots 1 and 2, at (215, -420) and (215, 0),
// give (215, -210). LoadArrow hides arrows by this order.
const Arrow kArrows[] = {{"icon_right", {0, -kRow}},
                         {"icon_up", {kColumn, -kRow / 2}},
                         {"icon_left", {0, 0}},
                         {"icon_up", {-kColumn, kRow / 2}},
                         {"icon_right", {0, kRow}}};

void AddRewards(EndlessTreasureItem& item, const kit::Box& card) {
    const auto normal = card.Group("panelRewardNormal", {kCard.x - 40, 170}).At(anchor::Centre, {0, kUpper});
    item.panelRewardNormal = normal;
    const auto row = normal.Row(4).Named("panelRewawrdParents");
    item.panelRewawrdParents = row;
    // Every view starts inactive; ShowRewards turns on as many as the row has.
    for (int i = 0; i < kRewardViews; ++i) AddRewardItem(row, 112, false).SetActive(false);

    const auto chest = card.Group("panelRewardChest", {kCard.x - 40, 190}).At(anchor::Centre, {0, kUpper}).Hidden();
    item.panelRewardChest = chest;
    chest.Picture("chest_closed", 180).Tappable("btnChest");
    // The chest picture and the info button both go on this list, so a tap on either toggles the
    // tooltip.
    item.btnShowTip.push_back(chest.Get<Button>());
    item.btnShowTip.push_back(
        chest.RoundButton("btnShowTip", theme::Blue, "icon_info", 120).At(anchor::Right, {-4, 10}));

    const auto tooltip =
        card.Picture("tooltip", Vec2{kCard.x - 20, 220}).Named("panelTooltip").At(anchor::Top, {0, -8});
    item.panelTooltip = tooltip.Hidden();
    const auto grid = tooltip.Grid({106, 106}, 3, {4, 4}).Named("panelRewawrdTooltipParents");
    item.panelRewawrdTooltipParents = grid;
    for (int i = 0; i < kRewardViews; ++i) AddRewardItem(grid, 100, false).SetActive(false);
}

}  // namespace

void BuildEndlessTreasureItem(Node& root) {
    root.SetSizeDelta(kCard);
    auto& item = root.Add<EndlessTreasureItem>();
    const kit::Box card(root);
    item.panel = card.Picture("inset", kCard).Fill();
    AddRewards(item, card);
    const auto take = card.Button("btnGrantReward", theme::Green, "FREE").Size(300, 120).At(anchor::Bottom, {0, 34});
    item.btnGrantReward = take;
    item.txtPrice = take.label;
    item.matPriceUnlock = Color::Rgb(0xffffff);
    item.matPriceLock = Color::Rgb(0xd5d9e2);
    // Must carry an Image, since locking and unlocking change its alpha.
    item.imgLock = card.Picture("lock", 110).At(anchor::BottomRight, {-20, 40});
    item.imgIconCheck = card.Picture("icon_tick", 170).At(anchor::Centre, {0, 0}).Hidden();
}

void BuildView(PopUpEndlessTreasure& popup) {
    auto dialog =
        kit::Dialog(popup, "Endless Treasure", {.frame = theme::Purple, .ribbon = theme::Yellow, .width = 980});
    const auto heading = dialog.Column(theme::SmallGap).Named("panelDeadline");
    popup.panelDeadline = heading;
    const auto clock = heading.Picture("pill", Vec2{380, 96}).Row(8);
    clock.Picture("clock", 66);
    // Sample text only; the popup's Update replaces it every frame.
    popup.txtDeadlineTime = clock.Label("7d 00h", theme::Value.Sized(44));
    heading.Label("Take each treasure in turn. New ones wait beyond!", theme::Note).Size(860, 0);

    const auto area = dialog.Group("itemParent", kPath);
    popup.itemParent = area;
    // The board, arrows and end mark sit under this node, while the cards are cloned beside it
    // into itemParent. Shrinking it at the end therefore leaves the cards' own scale alone.
    const auto flow = area.Group("imgBundleFlow", kPath);
    popup.imgBundleFlow = flow;
    flow.Picture("inset_dark", kPath).Fill().Tint(Color::Rgb(0xffffff).WithAlpha(0.55f));
    for (const Arrow& arrow : kArrows) {
        popup.listObjArrow.push_back(flow.Picture(arrow.picture, 96).At(anchor::Centre, arrow.place).Tint(theme::Gold));
    }
    const auto end = flow.Column(theme::SmallGap).Named("pathEnd").At(anchor::Centre).Hidden();
    popup.m_pathEnd = end;
    end.Picture("race_flag", 150);
    end.Label("The last treasures", theme::Note).Size(kCard.x, 0);
    // Beside the board rather than inside it, so that the message can show while the board is
    // hidden.
    const auto done = area.Column().Named("txtGrantAllReward").Hidden();
    popup.txtGrantAllReward = done;
    done.Showcase("chest_opened", 360);
    done.Label("Every treasure is yours!", theme::Heading);
    done.Label("A new chain opens after three more wins.", theme::Body).Size(760, 0);

    // One slot for each of the MAX_DISPLAY_ITEM views; a shorter list would make at() throw in
    // SetupItems.
    popup.rewardPanelPosition = kSlots;
    popup.templateItem = Template("EndlessTreasureItem", BuildEndlessTreasureItem);
}

}  // namespace Qelv
