/*
 * Shows one reward as a picture with a count. Gold and Picture have nodes of their own, while the
 * other types share one image whose sprite is looked up in kItemArt. AddItemRewardView loads the
 * sprites through the same table that SetItem reads, so a new item type needs a field and a row
 * there.
 */
#include "flow/rewards/panel_item_reward_view.h"

#include "ui/kit/kit.h"

namespace Qelv {
namespace {

using View = PanelItemRewardView;
using enum View::ItemType;

struct ItemArt {
    View::ItemType type;
    Sprite View::*field;
    std::string_view picture;
};

// A type without a row leaves the shared image as it was, which does no harm for Gold and Picture
// because SetItem hides that image for them.
constexpr ItemArt kItemArt[] = {
    {Hint, &View::m_sprItemHint, "helper_bulb"},
    {Undo, &View::m_sprItemUndo, "helper_undo"},
    {Shuffle, &View::m_sprItemShuffle, "helper_shuffle"},
    {ReturnTile, &View::m_sprItemReturnTile, "helper_return"},
    {Wand, &View::m_sprWand, "helper_hint"},
    {Clean, &View::m_sprClean, "helper_clean"},
    {Freeze, &View::m_sprFreeze, "helper_freeze"},
    {Rocket, &View::m_sprRocket, "helper_rocket"},
    {X2Gold, &View::m_sprX2Gold, "booster_gold"},
    {AddTime, &View::m_sprAddTime, "booster_time"},
    {SuperWand, &View::m_sprSuperWand, "booster_wand"},
    {Card, &View::m_sprCard, "cards"},
};

}  // namespace

void PanelItemRewardView::SetItem(ItemType itemType, int num) {
    m_panel_gold->SetActive(itemType == Gold);
    m_panel_pic->SetActive(itemType == Picture);
    m_panel_item->SetActive(itemType != Gold && itemType != Picture);
    for (const ItemArt& art : kItemArt) {
        if (art.type == itemType) m_imgItem->sprite = this->*art.field;
    }
    SetText(fmt::format("x{}", num));
    // A count of 0 still writes "x0", but the view is then hidden.
    SetActive(num > 0);
}

void PanelItemRewardView::SetText(const std::string& text) {
    m_txt_number->text = text;
}

// Writes the bare number, "5" where SetItem would write "x5". Unlike the string overload, it also
// shows or hides the view.
void PanelItemRewardView::SetText(int num) {
    SetText(std::to_string(num));
    SetActive(num > 0);
}

PanelItemRewardView& AddItemRewardView(NodeArg parent, float size) {
    const auto box = kit::Box(parent).Group("itemReward", Vec2(size));
    auto& view = box.Add<View>();
    for (const ItemArt& art : kItemArt) view.*art.field = Sprite(art.picture);

    const auto item = box.Picture("", size * 0.85f).Named("m_panel_item");
    // Both fields refer to one node, so switching the panel off hides the image with it.
    view.m_panel_item = item;
    view.m_imgItem = item;
    view.m_panel_gold = box.Picture("coin", size * 0.85f).Hidden();
    view.m_panel_pic = box.Picture("album", size * 0.85f).Hidden();
    view.m_txt_number = box.Label("", theme::Number.Sized(size * 0.3f)).At(anchor::Bottom, {0, size * 0.1f});
    return view;
}

}  // namespace Qelv
