#pragma once

#include "core/base_behaviour.h"
#include "features/albums/collection_config.h"
#include "ui/kit/shown_by_tap.h"

namespace Qelv {

class RewardItem;

/// An album's card in the list: its cover, progress, reward and lock.
class CollectionAlbum : public _BaseBehaviour {
public:
    Ref<Button> m_btn, m_btnReward;
    Ref<Text> m_txtAlbumName, m_txtAlbumProgress, m_txtAlbumReward, m_txtAlbumStatus;
    Ref<Node> m_panelAlbumProgress, m_panelAlbumLock, m_panelTooltip, m_objNoti;
    Ref<Image> m_imgAlbumView, m_imgRewardView, m_imgAlbumProgress;
    std::vector<Ref<Image>> m_imgAlbumContents;
    std::vector<Ref<RewardItem>> m_toolTipRewards;
    Color m_colorLock, m_colorUnlock;
    /// Of the name, while open.
    Color m_colorName;
    CollectionAlbumData Data;

    /// Opens the album when it is open.
    void InitButtonEvent(Action OnButtonEvent);
    /// `chest` stands for a reward of several things.
    void LoadData(const CollectionAlbumData& data, const Sprite& chest);
    void SetLock(bool isLock);

protected:
    void Awake() override;
    void Update() override;

private:
    kit::ShownByTap m_tooltipShown;
};

/// The reward of an album as its card and its page show it: one thing, or a chest for several.
void ShowAlbumReward(const CollectionAlbumData& album, Image& icon, Text& amount, const Sprite& chest);

void BuildCollectionAlbum(Node& node, CollectionAlbum& album);

}  // namespace Qelv
