#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// One line of a leaderboard gift's contents. It hides itself when there is none of its item.
class PanelItemRewardView : public _BaseBehaviour {
public:
    // clang-format off
    enum class ItemType {
        Gold, Hint, Undo, Shuffle, ReturnTile, Picture, Wand, Clean, Freeze, Rocket, X2Gold, AddTime, SuperWand, Card
    };
    // clang-format on

    Ref<Node> m_panel_item, m_panel_pic, m_panel_gold;
    Ref<Image> m_imgItem;
    Sprite m_sprItemUndo, m_sprItemHint, m_sprItemShuffle, m_sprItemReturnTile, m_sprWand, m_sprClean, m_sprFreeze;
    Sprite m_sprRocket, m_sprX2Gold, m_sprAddTime, m_sprSuperWand, m_sprCard;
    Ref<Text> m_txt_number;

    void SetItem(ItemType itemType, int num);
    void SetText(const std::string& text);
    void SetText(int num);
};

PanelItemRewardView& AddItemRewardView(NodeArg parent, float size = 140);

}  // namespace Qelv
