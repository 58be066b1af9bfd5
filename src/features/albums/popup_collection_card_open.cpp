/*
 * Shows a batch of drawn cards, holds the player until they have turned over, then pays for the
 * repeats. Show fills the slots and starts a delay that reveals Next; OnNext hides the popup and
 * runs nextAction, which leads to PayDuplicates and from there to the caller's callback.
 */
#include "features/albums/popup_collection_card_open.h"

#include "core/core.h"
#include "features/albums/collection_controller.h"
#include "features/albums/collection_picture.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"

namespace Qelv {

void PopupCollectionCardOpen::Awake() {
    BasePopup::Awake();
    SetEvent(m_btnNext, [this] { OnNext(); });
}

void PopupCollectionCardOpen::Show(std::vector<Sprite> sprs, std::vector<bool> newList, Action onClaimDone) {
    OnClaimDoneEvent = std::move(onClaimDone);
    totalCoinEarn = 0;
    SetActive(m_btnNext, false);
    // Slots are kept between batches, so after 5 cards a batch of 2 would otherwise leave three
    // old ones on screen.
    for (CollectionPicture& slot : m_imgCardOppens) slot.node().SetActive(false);
    for (std::size_t i = 0; i < sprs.size(); ++i) {
        CollectionPicture& slot = SlotAt(i);
        // newList needs an entry for each sprite; at() throws on a shorter list.
        slot.LoadView(sprs[i], newList.at(i));
        slot.node().SetActive(true);
        slot.PlayOpenEffect();
        if (!newList[i]) totalCoinEarn += CollectionController::GOLD_PER_DUPLICATE;
    }
    BasePopup::Show();
    nextAction = [this] { PayDuplicates(); };
    // Stops a delay left from an earlier Show, which could reveal Next too soon. The 4.5 s outlast
    // the 3.5 s card animation.
    m_ShowNext.Kill();
    m_ShowNext = tween::Delay(*this, kNextSeconds, [this] { SetActive(m_btnNext, true); });
}

CollectionPicture& PopupCollectionCardOpen::SlotAt(std::size_t index) {
    while (m_imgCardOppens.size() <= index) {
        m_imgCardOppens.push_back(templateCard.Instantiate(cardContainer.Get()).Get<CollectionPicture>());
    }
    return m_imgCardOppens[index];
}

void PopupCollectionCardOpen::OnHideClick() {
    if (m_btnNext->node().ActiveSelf()) OnNext();
}

void PopupCollectionCardOpen::OnNext() {
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
    Hide();
    // Emptied as it is run, so a second press cannot pay or call back again.
    Invoke(std::exchange(nextAction, {}));
}

void PopupCollectionCardOpen::PayDuplicates() {
    // What is owed covers an earlier popup that was put away unpaid, too.
    const int gold = CollectionController::PayDuplicateGold();
    // The gold is already credited here; the effect only shows it. The callback is taken out of
    // the member first, so it can open this popup again without losing the new one.
    const Action done = [callback = std::exchange(OnClaimDoneEvent, {})] {
        UI().PanelHeader().UpdateGold();
        Invoke(callback);
    };
    RaiseEvent(EventList::GamePlay::FAKE_EFFECT_ADD_GOLD, {this, gold, done});
}

}  // namespace Qelv
