/*
 * Runs the album list, the page of one album and the overlays above them. Show refreshes the list
 * through LoadAblums; a tap on a card goes through OpenAlbum to LoadAlbumView, which fills the
 * page and marks its pictures as seen. Opening a page or the tips hides the tab bar, and
 * CloseAlbumView and ShowTut(false) bring it back. ClaimAlbum works on the copy in
 * CurrentCollectionAlbumData and ties the claim to the moment the reward is granted.
 */
#include "features/albums/popup_collection.h"

#include "core/core.h"
#include "engine/input/input.h"
#include "features/albums/collection_album.h"
#include "features/albums/collection_controller.h"
#include "features/albums/collection_picture.h"
#include "flow/rewards/popup_get_reward.h"
#include "services/hub/services_controller.h"
#include "tracking/daily_events.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_navigation.h"
#include "ui/widgets/reward_item.h"

namespace Qelv {
namespace {

constexpr int kPictures = CollectionController::PICTURE_PER_ALBUM;

}  // namespace

void PopupCollection::Awake() {
    BasePopup::Awake();
    // The cards must already be in the list by now, as those added later would get no handler. The
    // album index is read at the tap, because LoadAblums gives the cards their albums only after
    // this.
    for (CollectionAlbum& card : m_collectionAlbums) {
        card.InitButtonEvent([this, &card] { OpenAlbum(card.Data.albumIndex); });
    }
    SetEvent(m_btn_closeAlbumView, [this] { CloseAlbumView(); });
    SetEvent(m_btn_ClaimAlbumView, [this] { ClaimAlbum(); });
    SetEvent(m_btnAlbumReward, [this] {
        m_panel_albumView_tooltip->SetActive(true);
        m_overlayShown.Note();
    });
    for (const Ref<Button>& button : m_btnTuts) SetEvent(button, [this] { ShowTut(true); });
}

void PopupCollection::Show() {
    BasePopup::Show();
    m_panelTut->SetActive(false);
    m_panel_AlbumView->SetActive(false);
    m_panel_pictureView->SetActive(false);
    LoadAblums();
    // Opening the list is enough to clear the home notice, even if no album is opened. It is
    // cleared before the tab bar refreshes, and then saved.
    CollectionController().DataSave().isNeedNotiHome = false;
    UI().PanelNavigation().UpdateNoti();
    RaiseEvent(EventList::SAVE_DATA);
}

void PopupCollection::Hide() {
    // Goes through the closing methods rather than just hiding the popup, since they are what
    // switch the tab bar back on.
    if (m_panel_AlbumView->ActiveSelf()) CloseAlbumView();
    if (m_panelTut->ActiveSelf()) ShowTut(false);
    BasePopup::Hide();
}

void PopupCollection::OnHideClick() {
    Hide();
    UI().PanelNavigation().SelectHomeTab();
}

void PopupCollection::Update() {
    // The overlays share one tracker, so whichever of them is open is closed by the same press.
    if (!m_overlayShown.IsClosingPress()) return;
    if (m_panelTut->ActiveSelf()) ShowTut(false);
    if (m_panel_pictureView->ActiveSelf()) m_panel_pictureView->SetActive(false);
    if (m_panel_albumView_tooltip->ActiveSelf()) m_panel_albumView_tooltip->SetActive(false);
}

void PopupCollection::GetAllAlbums() {
    m_collectionAlbums = m_panelAllAlbums->FindAllBelow<CollectionAlbum>(Search::IncludeInactive);
}

void PopupCollection::LoadAblums() {
    auto& controller = CollectionController();
    auto& albums = controller.DataConfig().albumDatas;
    int claimed = 0, pictures = 0;
    // Cards and albums are paired by position. With 6 cards and 3 albums, the last three cards are
    // hidden and skipped.
    for (std::size_t i = 0; i < m_collectionAlbums.size(); ++i) {
        CollectionAlbum& card = m_collectionAlbums[i];
        card.node().SetActive(i < albums.size());
        if (i >= albums.size()) continue;
        // Written into the config's own record before LoadData receives it, so the card gets the
        // current count.
        albums[i].UnlockedNumber = controller.DataSave().NumberClaimedPicture(albums[i]);
        card.LoadData(albums[i], sprChest);
        claimed += controller.DataSave().IsClaimedAlbum(albums[i]) ? 1 : 0;
        pictures += albums[i].UnlockedNumber;
    }
    // The picture total covers only albums that have a card: 3 albums give 3 * 9 = 27.
    const int shown = static_cast<int>(std::min(m_collectionAlbums.size(), albums.size()));
    txt_unlockedAlbum->text = fmt::format("{}/{}", claimed, albums.size());
    txt_unlockedPicture->text = fmt::format("{}/{}", pictures, kPictures * shown);
}

void PopupCollection::OpenAlbum(int albumIndex) {
    const CollectionAlbumData* album = CollectionController().DataConfig().CollectionAlbumData(albumIndex);
    if (!album) return;
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
    UI().PanelNavigation().SetActive(false);
    LoadAlbumView(*album);
}

void PopupCollection::CloseAlbumView() {
    m_panel_AlbumView->SetActive(false);
    UI().PanelNavigation().SetActive(true);
    // The list is rebuilt because opening the page has marked pictures as seen.
    LoadAblums();
}

void PopupCollection::LoadAlbumView(const CollectionAlbumData& album) {
    CollectionDataSave& save = CollectionController().DataSave();
    // A copy, so the count set on the next line leaves the caller's album untouched, and
    // ClaimAlbum still has the album after this call returns.
    CurrentCollectionAlbumData = album;
    CurrentCollectionAlbumData->UnlockedNumber = save.NumberClaimedPicture(album);
    m_panel_AlbumView->SetActive(true);
    // Loading the slots also marks collected pictures as seen, which is why the save comes after
    // the loop.
    for (int picture = 0; picture < static_cast<int>(m_img_albumItemViews.size()); ++picture) {
        LoadPictureSlot(album, picture);
    }
    RaiseEvent(EventList::SAVE_DATA);

    const CollectionAlbumData& shown = *CurrentCollectionAlbumData;
    const bool isClaimed = save.IsClaimedAlbum(shown);
    // A fill from 0 to 1 for a nine-picture album: 3 pictures give 3 / 9, about 0.33.
    img_albumViewProgress->fillAmount = static_cast<float>(shown.UnlockedNumber) / kPictures;
    SetActive(m_btn_ClaimAlbumView, shown.UnlockedNumber >= kPictures && !isClaimed);
    ShowAlbumReward(shown, img_albumRewardView, txt_albumViewProgressRun, sprChest);
    txt_albumViewProgress->text = fmt::format("{}/{}", shown.UnlockedNumber, kPictures);
    txt_albumName->text = shown.albumName;
    // The tooltip can be opened only when there is more than one reward.
    m_btnAlbumReward->interactable = shown.rewards.size() > 1;
    for (std::size_t i = 0; i < m_toolTip_rewards.size(); ++i) {
        m_toolTip_rewards[i]->node().SetActive(i < shown.rewards.size());
        if (i < shown.rewards.size()) m_toolTip_rewards[i]->SetReward(shown.rewards[i]);
    }
    m_panel_albumView_tooltip->SetActive(false);
    m_panel_albumClaimed->SetActive(isClaimed);
    m_panel_albumNotClaimed->SetActive(!isClaimed);
}

void PopupCollection::LoadPictureSlot(const CollectionAlbumData& album, int picture) {
    CollectionDataSave& save = CollectionController().DataSave();
    const auto& views = CollectionController().DataConfig().GetAlbumSpriteData(album).sprAlbumViews;
    CollectionPicture& slot = m_img_albumItemViews[picture];
    const bool collected = save.IsClaimedPicture(album.albumIndex, picture);
    // Read before IsShowPictureUpdate below sets it. That way the NEW tag shows on this opening
    // and is gone on the next.
    const bool seen = save.IsShowPicture(album.albumIndex, picture);
    // The sprite is looked up only for a collected picture; at() throws if the album has no sprite
    // at that position.
    slot.LoadView(collected ? views.at(picture) : spr_unknow, collected && !seen);
    slot.SetShowBound(collected);
    save.IsShowPictureUpdate(album.albumIndex, picture, true);
    Button* button = slot.node().Find<Button>();
    // Added only when missing, so reopening the page does not pile up buttons on a slot.
    if (!button) button = &slot.node().Add<Button>();
    const Sprite view = slot.SpriteView();
    // The slots serve all albums, so the handler of the previous load has to go; otherwise a tap
    // would also open the earlier picture. The new handler holds its own copy of the sprite.
    button->onClick.Clear();
    button->onClick.Add(*this, [this, collected, view] {
        if (collected) ShowPicture(view);
    });
    button->interactable = collected;
}

void PopupCollection::ShowPicture(const Sprite& picture) {
    img_pictureView->sprite = picture;
    m_panel_pictureView->SetActive(true);
    m_overlayShown.Note();
}

void PopupCollection::ShowTut(bool isShow) {
    constexpr float kStepSeconds = 0.1f;
    if (isShow) {
        for (std::size_t i = 0; i < m_objTuts.size(); ++i) {
            m_objTuts[i]->SetLocalScale(0);
            // The rows pop up one after another: the first starts at 0.1 s, the second at 0.2 s,
            // the third at 0.3 s, each taking 0.1 s.
            tween::Scale(m_objTuts[i], 1, kStepSeconds).SetDelay(kStepSeconds * static_cast<float>(i + 1));
        }
    }
    UI().PanelNavigation().SetActive(!isShow);
    m_panelTut->SetActive(isShow);
    if (isShow) m_overlayShown.Note();
}

void PopupCollection::ClaimAlbum() {
    if (!CurrentCollectionAlbumData) return;
    // Copied because recordClaim can call LoadAlbumView, which overwrites
    // CurrentCollectionAlbumData while the claim is still under way.
    const CollectionAlbumData album = *CurrentCollectionAlbumData;
    auto& controller = CollectionController();
    // Checked against the save rather than the button's state, so a second tap after the claim is
    // recorded does nothing.
    if (controller.DataSave().IsClaimedAlbum(album) || !controller.IsAlbumComplete(album)) return;
    RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
    SetActive(m_btn_ClaimAlbumView, false);

    // The album counts as claimed in the save that holds its reward, and not before: the single-reward layout grants
    // as it shows, the chest a moment later.
    const auto recordClaim = [this, album] {
        CollectionController().DataSave().ClaimAlbum(album);
        LoadAblums();
        // LoadAlbumView switches the page on, so without this check a claim recorded after the
        // page was closed would open it again.
        if (m_panel_AlbumView->ActiveSelf()) LoadAlbumView(album);
    };
    const bool isSingle = album.rewards.size() == 1;
    PopupGetReward& reward = UI().popups->PopupGetReward();
    const auto onClaimed = [album](bool isGetX2) {
        Shared::Services().PushEvent(TrackingEvent::collection_album_complete{album.albumIndex, isGetX2});
        Shared::UI().popups->PopupGetReward().Hide();
    };
    // Recorded before Show, since this layout grants during that call and the save made then must
    // already contain the claim.
    if (isSingle) recordClaim();
    reward.Show(album.rewards, onClaimed,
                {.position = "collection", .showFAOnClaim = false, .isHavex2 = true, .isLuckyWheel = isSingle});
    // For several rewards the claim waits for the grant. Setting the handler after Show is in time
    // because the chest grants later.
    if (!isSingle) reward.OnGrantedEvent = recordClaim;
}

}  // namespace Qelv
