/*
 * Builds the node tree of a shop row and stores its parts in the fields that ItemShop later fills.
 * PlanOf turns a look into a table of positions and sizes, from which BuildCard makes the offer
 * card; the shop's row and the receipt also get a gold panel, hidden at first. No product is known
 * here, so texts start empty or as placeholders and the optional effects start hidden until
 * InitData decides. The lists of titles, prices, icons and buttons can hold parts of both panels,
 * and InitData writes to them all.
 */
#include "engine/canvas/canvas.h"
#include "shop/storefront/item_shop.h"
#include "ui/kit/kit.h"
#include "ui/widgets/reward_item.h"

namespace Qelv {
namespace {

// Enough for two rows of three or one row of six, the two column counts in the plans below.
constexpr int kRewardSlots = 6;
/// The frame of the card's picture.
constexpr Insets kRim{.left = 16, .bottom = 26, .right = 16, .top = 16};

/// Where the parts of an offer's card are, from its centre.
struct CardPlan {
    Vec2 size;
    float bandHeight;
    Vec2 art;
    // Also sizes the rays, the glow and the sparkles, so they grow with the picture.
    float artScale;
    Vec2 gold;
    float goldSize;
    Vec2 slots;
    float slotSize;
    int slotColumns;
    /// No size for a card that sells nothing.
    Vec2 button, buttonSize;
    // Zero leaves the seal switched off.
    float sealScale;
};

// clang-format off
constexpr CardPlan kWideCard{{1000, 586}, 104, {-255, 5},   0.98f, {-255, -202}, 78,  {228, 24},  134, 3, {228, -190}, {430, 132}, 0.86f};
// Six columns of 106 with gaps of 12 make 708, which around x = 128 reaches to 482, just inside
// the frame's edge at 484. A larger slot or a shift to the right would run over the frame.
constexpr CardPlan kLowCard {{1000, 390},  88, {-350, -8},  0.6f,  {-350, -128}, 54,  {128, 30},  106, 6, {128, -96},  {400, 124}, 0.72f};
constexpr CardPlan kPoster  {{920, 1400}, 132, {0, 290},    1.45f, {0, -10},     112, {0, -268},  164, 3, {0, -556},   {600, 184}, 1.25f};
constexpr CardPlan kReceipt {{920, 1190}, 132, {0, 185},    1.45f, {0, -115},    112, {0, -373},  164, 3, {},          {},         0};
// clang-format on

const CardPlan& PlanOf(ItemShopLook look) {
    using enum ItemShopLook;
    // Shop and Card both end at the wide card. They differ in their backgrounds, through
    // itemPosition, and in the gold line that only Shop gets.
    return look == Strip ? kLowCard : look == Poster ? kPoster : look == Receipt ? kReceipt : kWideCard;
}

kit::Box AddBuyButton(ItemShop& row, const kit::Box& parent, Vec2 size) {
    const auto buy = parent.AdButton("m_btnBuys", "Loading...", theme::Green).Size(size);
    // Added to lists, not set, because a shop row has two of these buttons: one on the card and
    // one on the gold line. Both receive the same price, and the panel on view decides which is
    // seen.
    row.m_btnBuys.push_back(buy);
    row.m_txtPrice.push_back(buy.label);
    row.m_objAds.push_back(buy.icon.Hidden());
    return buy;
}

/// The picture keeps its own size, so its holder does the scaling.
kit::Box AddIcon(ItemShop& row, const kit::Box& parent, std::string_view picture, float scale) {
    const auto holder = parent.Group("art", Vec2(1));
    holder->SetLocalScale(scale);
    // Callers place the holder, while ItemShop changes the size and pivot of the picture inside
    // it, so neither undoes the other.
    row.m_imgIcons.push_back(holder.Picture(picture));
    return holder;
}

void AddLight(ItemShop& row, const kit::Box& card, const CardPlan& plan) {
    const auto window = card.Group("light").Fill(kRim);
    window.Add<ClipRect>();
    // At an artScale of 0.98 this is about 608 and the first rays are about 760 across, more than
    // the wide card's height of 586. The ClipRect keeps them inside the frame.
    const float size = 620 * plan.artScale;
    window.Rays(size * 1.25f, Color::White().WithAlpha(0.6f)).At(anchor::Centre, plan.art);
    row.m_effectSuperBundle = window.Rays(size * 1.6f).At(anchor::Centre, plan.art).Hidden();
    window.Glow(size, theme::Paper).At(anchor::Centre, plan.art);
}

void AddTitle(ItemShop& row, const kit::Box& card, const CardPlan& plan) {
    // The band spans the card between the side rims: 1000 - 16 - 16 = 968 on a wide card.
    const auto band = card.Picture("offer_band_green", Vec2{plan.size.x - kRim.left - kRim.right, plan.bandHeight});
    row.m_imgTitleBG = band.Dock(anchor::Top, {0, -kRim.top});
    const auto title = band.Row(theme::SmallGap).At(anchor::Centre, {0, 6});
    // Scales emblem and text together, since the emblem goes back to its own size whenever
    // ItemShop sets its picture. A band of 88 gives a scale of about 0.71.
    title->SetLocalScale(plan.bandHeight / 124);
    row.m_imgTitle = title.Picture("shop_emblem_star");
    row.m_txtTitle.push_back(title.Label("", theme::Title.Sized(76)));
}

void AddGoods(ItemShop& row, const kit::Box& card, const CardPlan& plan) {
    constexpr float kSlotGap = 12;
    AddIcon(row, card, "treasure_chest", plan.artScale).At(anchor::Centre, plan.art);
    row.m_effectStarterPack = card.Sparkles(Vec2{420, 340} * plan.artScale).At(anchor::Centre, plan.art).Hidden();
    const auto gold = card.IconLabel("coin", "", theme::Display.Sized(plan.goldSize)).At(anchor::Centre, plan.gold);
    gold.icon.Size(Vec2(plan.goldSize * 1.1f));
    row.m_txt_rewardGold = gold.label;

    // Counts one gap for each column, so it is one gap wider than the slots need: 438 for three
    // slots of 134, which take 426. Without enough width the last column wouldn't fit.
    const float width = (plan.slotSize + kSlotGap) * static_cast<float>(plan.slotColumns);
    const auto slots =
        card.Grid(Vec2(plan.slotSize), plan.slotColumns, Vec2(kSlotGap)).Size(width, 0).At(anchor::Centre, plan.slots);
    // The full number is made whatever the product, because LoadRewards only switches existing
    // slots on and off and can't show more items than there are slots.
    for (int slot = 0; slot < kRewardSlots; ++slot) row.m_rewardItems.push_back(AddRewardItem(slots, plan.slotSize));
    row.m_objNoAdsNote = card.Label("No banners and\nno forced ads,\never again!", theme::Message)
                             .Size(width, 0)
                             .At(anchor::Centre, plan.slots)
                             .Hidden();
}

void AddSeal(ItemShop& row, const kit::Box& card, const CardPlan& plan) {
    const float scale = plan.sealScale;
    // On a narrow card it would cover the end of the title.
    const float drop = plan.size.x < theme::ContentWidth ? plan.bandHeight : 0;
    // The offset shrinks with the seal: at a scale of 0.86 it is about 64 to the left and 48 down
    // from the corner, before any drop.
    const auto holder = card.Group("seal", Vec2(1)).At(anchor::TopRight, {-74 * scale, -56 * scale - drop});
    holder->SetLocalScale(scale).SetLocalEuler({0, 0, -12}).SetActive(scale > 0);
    const auto seal = holder.Picture("shop_seal_red").Pulsing();
    // The picture and label are made even when the holder is off, because LoadRewards writes to
    // both without a check.
    row.m_imgExtraPanel = seal;
    row.m_txt_extra = seal.Label("", theme::Caption.Sized(44)).Fill({34, 38, 34, 34});
    row.m_txt_extra->style.lineSpacing = 0.82f;
}

void BuildCard(ItemShop& row, const CardPlan& plan) {
    // One node serves as the panel that InitData switches and as the background image whose sprite
    // LoadOfferArt changes.
    const auto card = kit::Box(row).Group("m_panelOffer").Backed("offer_card_green");
    row.m_panelOffer = card;
    row.m_imgPanelBG = card;
    AddLight(row, card, plan);
    AddTitle(row, card, plan);
    AddGoods(row, card, plan);
    // The receipt's plan has no button size, so its button and price lists stay empty and
    // ItemShop's loops over them do nothing.
    if (plan.buttonSize != Vec2{}) AddBuyButton(row, card, plan.buttonSize).At(anchor::Centre, plan.button);
    AddSeal(row, card, plan);
}

void BuildGoldLine(ItemShop& row) {
    // Hidden until InitData is called with the Gold layout, which shows this panel and hides the
    // card.
    const auto line = kit::Box(row).Group("m_panelGold").Backed("panel").Hidden();
    row.m_panelGold = line;
    line.Glow(250).At(anchor::Left, {135, 0});
    AddIcon(row, line, "pack_gold_1", 0.98f).At(anchor::Left, {135, 10});
    row.m_txtTitle.push_back(line.Label("", theme::Heading.Sized(72).Left()).Size(320, 0).Dock(anchor::Left, {262, 4}));
    AddBuyButton(row, line, {290, 132}).Dock(anchor::Right, {-26, 2});
    const auto bonus = line.Tag("").At(anchor::TopRight, {-370, -26});
    bonus->SetLocalEuler({0, 0, 8});
    row.m_txtGoldBonus = bonus;
}

void BuildGoldHeap(ItemShop& row) {
    const auto heap = kit::Box(row).Group("m_panelGold").Hidden();
    row.m_panelGold = heap;
    // Replaces the default height of 172, because InitData sizes the row by goldHeight in the Gold
    // layout. The heap has no bonus tag, so m_txtGoldBonus stays unset, which LoadIcon allows for.
    row.goldHeight = 640;
    heap.Showcase("", 440).At(anchor::Centre, {0, 50});
    AddIcon(row, heap, "pack_gold_1", 2.1f).At(anchor::Centre, {0, 60});
    row.m_txtTitle.push_back(heap.Label("", theme::Display).Dock(anchor::Bottom));
}

}  // namespace

ItemShop& BuildItemShop(Node& node, ItemShopLook look) {
    const CardPlan& plan = PlanOf(look);
    auto& row = node.SetSize(plan.size).Add<ItemShop>();
    row.itemPosition = look == ItemShopLook::Shop ? 0 : 1;
    // InitData sets the height again on every fill, so the plan's height has to be stored as well
    // as applied to the node.
    row.offerHeight = plan.size.y;
    row.m_sprFreeGold = Sprite("pack_gold_free");
    BuildCard(row, plan);
    if (look == ItemShopLook::Shop) BuildGoldLine(row);
    if (look == ItemShopLook::Receipt) BuildGoldHeap(row);
    return row;
}

ItemShop& AddItemShop(NodeArg parent, ItemShopLook look) {
    return BuildItemShop(parent->AddChild("itemShop"), look);
}

}  // namespace Qelv
