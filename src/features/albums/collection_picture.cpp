/*
 * Drives a picture card that is either set directly to its face or back, or turned over with an
 * animation. LoadView has to come first, since PlayOpenEffect reads the isNew it stores to choose
 * how the card ends.
 */
#include "features/albums/collection_picture.h"

#include "core/core.h"
#include "features/albums/collection_controller.h"
#include "ui/kit/kit.h"

namespace Qelv {

void CollectionPicture::LoadView(Sprite picture, bool isPictureNew) {
    view = picture;
    isNew = isPictureNew;
    m_imgView->sprite = view;
    // Unset when the card was built without a duplicate panel, as on the album page.
    if (m_imgDuplicate) m_imgDuplicate->sprite = view;
    m_objNew->SetActive(isNew);
}

void CollectionPicture::SetShowBound(bool isShow) {
    m_imgView->node().SetActive(isShow);
    m_imgBound->sprite = isShow ? m_sprBound : m_sprUnknow;
}

void CollectionPicture::PlayOpenEffect() {
    // Cards are reused, so a sequence still running from the last batch is stopped before its
    // callbacks can change the new card. The lines below undo its end state, in which a repeat has
    // its main panel hidden.
    m_Open.Kill();
    m_panelDuplicate->SetActive(false);
    m_mainPanel->SetActive(true).SetLocalScale(1).SetLocalRotation(kNoRotation);
    m_objNew->SetActive(false);
    m_imgView->node().SetActive(false);
    m_imgBound->sprite = m_sprUnknow;
    // Grows for 1 s, turns for 0.5 s and settles for 2 s, so the duplicate panel replaces a repeat
    // after 3.5 s. The face is swapped in at 90 degrees, when the card is edge-on and the change
    // cannot be seen.
    m_Open = Sequence(*this)
                 .Append(tween::Scale(m_mainPanel, 1.2f, 1))
                 .Append(tween::RotateLocal(m_mainPanel, {0, 90, 0}, 0.5f))
                 .AppendCallback([this] { ShowFace(); })
                 .Append(tween::Scale(m_mainPanel, 1, 2))
                 .AppendCallback([this] {
                     m_panelDuplicate->SetActive(!isNew);
                     m_mainPanel->SetActive(isNew);
                 });
}

void CollectionPicture::ShowFace() {
    SetShowBound(true);
    m_objNew->SetActive(isNew);
    // Lays the card flat again at once; otherwise it would stay edge-on.
    m_mainPanel->SetLocalRotation(kNoRotation);
}

CollectionPicture& BuildCollectionPicture(Node& node, float width, bool hasDuplicatePanel) {
    // Cards are 3:4, so a width of 300 gives a height of 400.
    const Vec2 size{width, width * 4 / 3};
    const kit::Box slot = kit::Box(node).Size(size);
    CollectionPicture& picture = node.Add<CollectionPicture>();
    picture.m_sprUnknow = Sprite("album_card_back");
    picture.m_sprBound = Sprite("album_card_frame");

    const auto main = slot.Group("m_mainPanel", size);
    picture.m_mainPanel = main;
    picture.m_imgBound = main.Picture("album_card_back", size).Named("m_imgBound");
    picture.m_imgView = main.Picture("", size * 0.8f).Named("m_imgView");
    picture.m_objNew = main.Tag("NEW", theme::Red).At(anchor::TopRight, {-width * 0.12f, -20}).Hidden();

    const auto duplicate = slot.Group("m_panelDuplicate", size).Hidden();
    // Set even when the panel stays empty, because PlayOpenEffect switches it without a check.
    picture.m_panelDuplicate = duplicate;
    if (hasDuplicatePanel) {
        duplicate.Picture("album_card_frame", size).Tint(theme::Dimmed);
        picture.m_imgDuplicate = duplicate.Picture("", size * 0.8f).Tint(theme::Dimmed);
        duplicate.IconLabel("coin", fmt::format("+{}", CollectionController::GOLD_PER_DUPLICATE), theme::Number)
            .At(anchor::Centre);
    }
    return picture;
}

}  // namespace Qelv
