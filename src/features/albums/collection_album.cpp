/*
 * Fills an album's card from its data and runs its reward tooltip. LoadData copies the album into
 * Data, and the click handlers read that copy when they are clicked, so a card can be loaded again
 * without wiring its buttons anew. Update closes the tooltip that the reward button opened.
 */
#include "features/albums/collection_album.h"

#include "core/core.h"
#include "engine/input/input.h"
#include "features/albums/collection_controller.h"
#include "ui/widgets/reward_item.h"

namespace Qelv {

// A single reward of quantity 50 shows its own icon and "x50"; three rewards show the chest and
// "x1". An empty list takes the chest too, which keeps front() to lists that have an element.
void ShowAlbumReward(const CollectionAlbumData& album, Image& icon, Text& amount, const Sprite& chest) {
    const bool isSingle = album.rewards.size() == 1;
    icon.sprite = isSingle ? RewardIcon(album.rewards.front().type) : chest;
    amount.text = isSingle ? fmt::format("x{}", album.rewards.front().quantity) : "x1";
}

void CollectionAlbum::Awake() {
    m_btnReward->onClick.Add(*this, [this] {
        if (Data.rewards.size() <= 1) return;
        m_panelTooltip->SetActive(true);
        m_tooltipShown.Note();
    });
}

void CollectionAlbum::Update() {
    if (m_panelTooltip->ActiveSelf() && m_tooltipShown.IsClosingPress()) m_panelTooltip->SetActive(false);
}

// Clearing first makes a second call replace the handler; otherwise one click would run both
// actions. The lock is looked up at the click, not when the handler is added.
void CollectionAlbum::InitButtonEvent(Action OnButtonEvent) {
    m_btn->onClick.Clear();
    m_btn->onClick.Add(*this, [this, OnButtonEvent = std::move(OnButtonEvent)] {
        if (Data.IsUnlock()) OnButtonEvent();
    });
}

void CollectionAlbum::LoadData(const CollectionAlbumData& data, const Sprite& chest) {
    Data = data;
    const auto& config = CollectionController().DataConfig();
    const bool isOpen = Data.IsUnlock();
    const bool hasSeveral = Data.rewards.size() > 1;
    m_txtAlbumName->text = Data.albumName;
    m_imgAlbumView->sprite = config.GetAlbumSpriteData(Data).sprAlbumViews.front();
    ShowAlbumReward(Data, m_imgRewardView, m_txtAlbumReward, chest);
    m_btnReward->interactable = hasSeveral;
    m_txtAlbumStatus->text = fmt::format("LEVEL {}", Data.levelUnlock);
    m_txtAlbumProgress->text = fmt::format("{}/{}", Data.UnlockedNumber, CollectionController::PICTURE_PER_ALBUM);
    // The cast keeps the fraction: 3 pictures of 9 fill a third of the bar.
    m_imgAlbumProgress->fillAmount = static_cast<float>(Data.UnlockedNumber) / CollectionController::PICTURE_PER_ALBUM;
    m_panelAlbumProgress->SetActive(isOpen);
    m_txtAlbumStatus->node().SetActive(!isOpen);
    SetLock(!isOpen);
    // Goes over the slots, not the rewards, so slots left from an earlier load are hidden, and
    // rewards beyond the last slot are not shown. With a single reward every slot is hidden.
    for (std::size_t i = 0; i < m_toolTipRewards.size(); ++i) {
        const bool shows = hasSeveral && i < Data.rewards.size();
        m_toolTipRewards[i]->node().SetActive(shows);
        if (shows) m_toolTipRewards[i]->SetReward(Data.rewards[i].type, Data.rewards[i].quantity, false, false, 1);
    }
    m_panelTooltip->SetActive(false);
    m_objNoti->SetActive(false);
    // Must follow the lock and progress set above, as it overrides them: a claimed album shows its
    // status text in place of the progress. The notice is only for an album that is full but not
    // yet claimed.
    if (CollectionController().DataSave().IsClaimedAlbum(Data)) {
        m_txtAlbumStatus->text = "COMPLETED";
        m_txtAlbumStatus->node().SetActive(true);
        m_panelAlbumProgress->SetActive(false);
    } else if (Data.UnlockedNumber >= CollectionController::PICTURE_PER_ALBUM) {
        m_objNoti->SetActive(true);
    }
}

void CollectionAlbum::SetLock(bool isLock) {
    const Color tint = isLock ? m_colorLock : m_colorUnlock;
    for (Image& content : m_imgAlbumContents) content.color = tint;
    m_txtAlbumName->color = isLock ? m_colorLock : m_colorName;
    m_panelAlbumLock->SetActive(isLock);
    m_btn->interactable = !isLock;
}

}  // namespace Qelv
