#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

class ItemShop;

/// Tells how a purchase ended, and shows what it brought.
class PopupPurchased : public BasePopup {
public:
    /// In place of a product's id.
    static constexpr const char* kFailed = "failed";

    Ref<Text> textHeader;
    /// Views of their own, by product id. Any other product is shown by `itemShop`, in `objPanelOtherPack`.
    std::map<std::string, Ref<Node>> packs;
    Ref<ItemShop> itemShopNoAds, itemShop;
    Ref<Node> objPanelOtherPack;

    using BasePopup::Show;
    void Show(const std::string& packId);
    /// Stops a running level until this popup is closed, so that reading it costs no time.
    void HoldLevel();
    void Hide() override;

protected:
    void OnDisable() override { m_isHoldingLevel = false; }

private:
    bool m_isHoldingLevel = false;
};

void BuildView(PopupPurchased& popup);

}  // namespace Qelv
