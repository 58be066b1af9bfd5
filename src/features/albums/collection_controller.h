#pragma once

#include "features/albums/collection_config.h"
#include "features/albums/collection_data_save.h"
#include "services/modules/base_game_module_controller.h"
#include "ui/framework/ui_doors.h"

namespace Qelv {

/// The picture albums: which are open, the cards that rewards pay and the albums' own rewards. Cards are drawn and
/// saved at once; the gold for those drawn again is owed with them and paid once the player has seen the cards.
class CollectionController : public BaseGameModuleController<CollectionDataSave, CollectionConfig>,
                             public IEventAwake,
                             public IEventStart,
                             public ICollectionTab {
public:
    /// Goods-sort levels passed before the albums open.
    static constexpr int UnlockLevel = 24;
    static constexpr int PICTURE_PER_ALBUM = 9;
    static constexpr int GOLD_PER_DUPLICATE = 50;

    void LocateController() override { Controllers::Add(this); }
    std::string KEY_DATA_SAVE() const override { return "CollectionController.DATA_SAVE"; }
    std::string KEY_PATH_CONFIG() const override { return "Config/CollectionConfig"; }
    bool IsActive() const override { return true; }

    bool IsUnlock() override;
    bool IsNeedNotiHome() override;
    /// An open album has a picture not yet seen, or is full and its reward not taken.
    bool IsNeedNoti();
    bool IsAlbumComplete(const CollectionAlbumData& album);

    /// Draws cards from the open albums (or the first album, when none is open), records them and shows them. The
    /// callback runs once the player has seen them; with the albums switched off, at once.
    void CollectNewCards(int numberCard, Action OnClaimDoneEvent, std::string action);
    /// Takes the gold owed for cards drawn again, and credits it.
    static int PayDuplicateGold();

    void BehaviourAwake() override;
    void BehaviourStart() override;

private:
    struct Card {
        const CollectionAlbumData* album;
        int picture;
    };
    Card DrawCard(const std::vector<const CollectionAlbumData*>& candidates);
    /// The drawn cards' pictures, and which of them are new.
    struct Claimed {
        std::vector<Sprite> images;
        std::vector<bool> isNew;
    };
    /// Draws and records the cards, owing the gold for those drawn again; the caller saves.
    Claimed ClaimCards(int numberCard, const std::string& action);
    std::vector<const CollectionAlbumData*> CandidateAlbums();
};

}  // namespace Qelv
