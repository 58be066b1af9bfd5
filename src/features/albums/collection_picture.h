#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// One picture: a slot of the album page, or a card being turned over.
class CollectionPicture : public _BaseBehaviour {
public:
    Ref<Node> m_mainPanel, m_panelDuplicate;
    Ref<Image> m_imgView, m_imgBound;
    /// Shows the picture again on the duplicate panel.
    Ref<Image> m_imgDuplicate;
    Ref<Node> m_objNew;
    /// The card's back, and the frame of a collected picture.
    Sprite m_sprUnknow, m_sprBound;
    Sprite view;
    bool isNew = false;

    void LoadView(Sprite picture, bool isPictureNew);
    void SetShowBound(bool isShow);
    const Sprite& SpriteView() const { return view; }
    /// Grows, turns over to the picture, and for a picture drawn again shows the coins it pays.
    void PlayOpenEffect();

private:
    void ShowFace();

    Sequence m_Open;
};

/// A card of the card popup, or a slot of the album page when it has no duplicate panel.
CollectionPicture& BuildCollectionPicture(Node& node, float width, bool hasDuplicatePanel);

}  // namespace Qelv
