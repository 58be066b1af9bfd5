#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

/// One newly unlocked good, with its glow.
class UnlockItem : public _BaseBehaviour {
public:
    Ref<Image> imgIcon, imgOutline;

    void SetIcon(Sprite icon);
};

/// Shows, after a win, the goods that appear in levels from now on.
class PopupUnlockItem : public BasePopup {
public:
    Ref<Node> parentItems;
    Template templateItem;
    Ref<Button> btnNext;

    using BasePopup::Show;
    /// `items` may be null.
    void Show(const std::vector<Sprite>* items);

protected:
    void Awake() override;

private:
    void OnNextClick();
};

void BuildView(PopupUnlockItem& popup);

}  // namespace Qelv
