#pragma once

#include "ui/framework/base_popup.h"

namespace Qelv {

class CollectionPicture;

/// Turns over the album cards that a reward drew. It can be left only once they have all been seen, and then pays
/// the gold for those drawn again.
class PopupCollectionCardOpen : public BasePopup {
public:
    static constexpr float kNextSeconds = 4.5f;

    Ref<Button> m_btnNext;
    /// Only grows: a slot is added for each card beyond those there are.
    std::vector<Ref<CollectionPicture>> m_imgCardOppens;
    Template templateCard;
    Ref<Node> cardContainer;
    Action OnClaimDoneEvent;
    int totalCoinEarn = 0;
    Action nextAction;

    using BasePopup::Show;
    void Show(std::vector<Sprite> sprs, std::vector<bool> newList, Action onClaimDone);
    /// Only once Next shows.
    void OnHideClick() override;

protected:
    void Awake() override;

private:
    CollectionPicture& SlotAt(std::size_t index);
    void OnNext();
    void PayDuplicates();

    Tween m_ShowNext;
};

void BuildView(PopupCollectionCardOpen& popup);

}  // namespace Qelv
