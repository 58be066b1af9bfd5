#pragma once

#include "features/albums/collection_config.h"
#include "ui/framework/base_popup.h"
#include "ui/kit/shown_by_tap.h"

namespace Qelv {

class CollectionAlbum;
class CollectionPicture;
class RewardItem;

/// The albums behind the tab bar: a list of album cards, and the page of one album with its nine pictures and the
/// claim of its reward.
class PopupCollection : public BasePopup {
public:
    Ref<Text> txt_unlockedAlbum, txt_unlockedPicture;
    Ref<Node> m_panel_AlbumView, m_panelTut;
    std::vector<Ref<Button>> m_btnTuts;
    std::vector<Ref<Node>> m_objTuts;
    Ref<Node> m_panel_pictureView;
    Ref<Image> img_pictureView;
    Ref<Node> m_panelAllAlbums;
    std::vector<Ref<CollectionAlbum>> m_collectionAlbums;
    std::vector<Ref<CollectionPicture>> m_img_albumItemViews;
    Ref<Button> m_btn_closeAlbumView, m_btn_ClaimAlbumView;
    Sprite spr_unknow;
    Ref<Image> img_albumViewProgress, img_albumRewardView;
    Ref<Text> txt_albumViewProgress, txt_albumName, txt_albumViewProgressRun;
    Ref<Button> m_btnAlbumReward;
    Ref<Node> m_panel_albumView_tooltip;
    std::vector<Ref<RewardItem>> m_toolTip_rewards;
    Ref<Node> m_panel_albumClaimed, m_panel_albumNotClaimed;
    std::optional<CollectionAlbumData> CurrentCollectionAlbumData;
    Sprite sprChest;

    void Show() override;
    /// However the albums close, a page or the tips that hid the tab bar give it back.
    void Hide() override;
    /// Closed by its own button, the page hands the tab bar back to Home.
    void OnHideClick() override;
    void LoadAblums();
    void LoadAlbumView(const CollectionAlbumData& album);
    void ShowTut(bool isShow);
    /// Collects the album cards under their panel, hidden ones too.
    void GetAllAlbums();

protected:
    void Awake() override;
    void Update() override;

private:
    void OpenAlbum(int albumIndex);
    void CloseAlbumView();
    void ClaimAlbum();
    void ShowPicture(const Sprite& picture);
    void LoadPictureSlot(const CollectionAlbumData& album, int picture);

    /// The tips, the picture and the reward's tooltip, which a press anywhere puts away.
    kit::ShownByTap m_overlayShown;
};

void BuildView(PopupCollection& popup);

}  // namespace Qelv
