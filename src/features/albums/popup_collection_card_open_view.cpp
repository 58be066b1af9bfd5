/*
 * Builds the card popup, with its overlay, its grid of cards and the Next button that Show keeps
 * hidden until the cards have turned.
 */
#include "features/albums/collection_picture.h"
#include "features/albums/popup_collection_card_open.h"
#include "ui/kit/kit.h"

namespace Qelv {

void BuildView(PopupCollectionCardOpen& popup) {
    constexpr float kCardWidth = 300;
    constexpr int kColumns = 3;
    const auto overlay = kit::Overlay(popup, "New cards!");
    overlay.Rays(1500, theme::Gold.WithAlpha(0.5f)).At(anchor::Centre);
    overlay.Sparkles({900, 900}).At(anchor::Centre);
    const auto grid = overlay.Grid({kCardWidth, kCardWidth * 4 / 3}, kColumns, {40, 60}).Named("cardContainer");
    popup.cardContainer = grid;
    // Builds cards the same way as the loop below, so those SlotAt adds later match the first
    // ones.
    popup.templateCard = Template("card", [](Node& node) { BuildCollectionPicture(node, kCardWidth, true); });
    // One row is ready from the start; a batch of 5 makes SlotAt add two more cards.
    for (int i = 0; i < kColumns; ++i) {
        popup.m_imgCardOppens.push_back(&BuildCollectionPicture(grid->AddChild("card"), kCardWidth, true));
    }
    popup.m_btnNext = overlay.Button("m_btnNext", theme::Green, "Next");
}

}  // namespace Qelv
