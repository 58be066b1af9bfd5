/*
 * Draws album cards for rewards, records them in the save data and keeps account of the gold owed
 * for repeats. CollectNewCards and the start-up path both go through ClaimCards, which takes its
 * albums from CandidateAlbums, marks the pictures as claimed and adds to cardDuplicateGold;
 * PayDuplicateGold later empties that debt into the player's gold. ClaimCards does not save, so
 * its callers raise SAVE_DATA once the cards and the debts agree.
 */
#include "features/albums/collection_controller.h"

#include "core/core.h"
#include "core/player/owed_payments.h"
#include "features/albums/popup_collection_card_open.h"
#include "services/hub/services_controller.h"
#include "tracking/daily_events.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_navigation.h"

namespace Qelv {

void CollectionController::BehaviourAwake() {
    Pool::SetAs<ICollectionTab>(*this);
    // Read now, so that a broken table stops the start rather than a reward.
    DataConfig();
}

void CollectionController::BehaviourStart() {
    // Cards granted by a reward whose popup was never left go straight into the albums.
    if (Game().isHaveCollection && OwedPayments().cardsToDraw > 0) {
        // The count is zeroed before the draw, so the cards and the cleared debt reach the same
        // save. This block also runs before the gold check below, so repeats drawn here are paid
        // in the same start.
        ClaimCards(std::exchange(OwedPayments().cardsToDraw, 0), "owed");
        RaiseEvent(EventList::SAVE_DATA);
    }
    // Cards whose popup was never left.
    if (OwedPayments().cardDuplicateGold > 0) PayDuplicateGold();
}

bool CollectionController::IsUnlock() {
    return PlayerData().levelStuff >= UnlockLevel && Game().isHaveCollection;
}

bool CollectionController::IsNeedNotiHome() {
    return Game().isHaveCollection && DataSave().isNeedNotiHome;
}

bool CollectionController::IsAlbumComplete(const CollectionAlbumData& album) {
    // Counting entries is enough because ClaimPicture stores a picture only once: nine entries are
    // nine different pictures.
    return DataSave().NumberClaimedPicture(album) >= PICTURE_PER_ALBUM;
}

bool CollectionController::IsNeedNoti() {
    if (!Game().isHaveCollection) return false;
    CollectionDataSave& save = DataSave();
    for (const CollectionAlbumData& album : DataConfig().albumDatas) {
        // A locked album can still hold cards, as CandidateAlbums falls back to the first one.
        // Those raise no notice here until the album opens.
        if (!album.IsUnlock()) continue;
        for (int picture = 0; picture < PICTURE_PER_ALBUM; ++picture) {
            if (save.IsClaimedPicture(album.albumIndex, picture) && !save.IsShowPicture(album.albumIndex, picture)) {
                return true;
            }
        }
        if (IsAlbumComplete(album) && !save.IsClaimedAlbum(album)) return true;
    }
    return false;
}

std::vector<const CollectionAlbumData*> CollectionController::CandidateAlbums() {
    std::vector<const CollectionAlbumData*> open;
    for (const CollectionAlbumData& album : DataConfig().albumDatas) {
        if (album.IsUnlock()) open.push_back(&album);
    }
    // DrawCard needs at least one candidate, since it indexes the list with at(). The fallback in
    // turn needs a config with at least one album. The pointers refer to the config's own list and
    // hold only while that list is left unchanged.
    if (open.empty()) open.push_back(&DataConfig().albumDatas.front());
    return open;
}

CollectionController::Card CollectionController::DrawCard(const std::vector<const CollectionAlbumData*>& candidates) {
    // The album is drawn first and the picture second, with no look at what is already claimed, so
    // repeats are expected.
    const CollectionAlbumData* album = candidates.at(Random::Range(0, static_cast<int>(candidates.size())));
    const auto& pictures = DataConfig().GetAlbumSpriteData(*album).sprAlbumViews;
    return {album, Random::Range(0, static_cast<int>(pictures.size()))};
}

CollectionController::Claimed CollectionController::ClaimCards(int numberCard, const std::string& action) {
    CollectionDataSave& save = DataSave();
    const auto candidates = CandidateAlbums();
    Claimed claimed;
    int duplicates = 0;
    for (int i = 0; i < numberCard; ++i) {
        const Card card = DrawCard(candidates);
        const int albumIndex = card.album->albumIndex;
        claimed.images.push_back(DataConfig().GetAlbumSpriteData(*card.album).sprAlbumViews.at(card.picture));
        Log::Error(fmt::format("Claimed {}_{}", albumIndex, card.picture));
        // Must be read before ClaimPicture, after which the card would look like a repeat. A
        // picture drawn twice in one batch is new the first time and a repeat the second. With 3
        // cards of which 2 are repeats, 2 * 50 = 100 gold is added to the debt.
        const bool isNew = !save.IsClaimedPicture(albumIndex, card.picture);
        claimed.isNew.push_back(isNew);
        if (isNew) save.isNeedNotiHome = true;
        duplicates += isNew ? 0 : 1;
        save.ClaimPicture(albumIndex, card.picture);
        Services().PushEvent(
            TrackingEvent::collection_claim{action, fmt::format("{}_{}", albumIndex, card.picture + 1)});
    }
    // Owed in the same save as the cards, so that a game closed before the cards are seen still pays.
    OwedPayments().cardDuplicateGold += duplicates * GOLD_PER_DUPLICATE;
    return claimed;
}

void CollectionController::CollectNewCards(int numberCard, Action OnClaimDoneEvent, std::string action) {
    if (!Game().isHaveCollection) return Invoke(OnClaimDoneEvent);

    // These are the cards a reward granted, if it did: drawn now, they are no longer owed.
    int& owed = OwedPayments().cardsToDraw;
    // Never goes below zero: with 2 cards owed and 3 drawn the debt becomes 0, and a draw that was
    // not owed leaves it at 0.
    owed = std::max(0, owed - numberCard);
    Claimed claimed = ClaimCards(numberCard, action);
    UI().popups->PopupCollectionCardOpen().Show(std::move(claimed.images), std::move(claimed.isNew),
                                                std::move(OnClaimDoneEvent));
    UI().PanelNavigation().UpdateNoti();
    RaiseEvent(EventList::SAVE_DATA);
}

int CollectionController::PayDuplicateGold() {
    // Emptying the debt as it is read keeps a second call from paying again; that call gets 0. The
    // credit and the cleared debt go into one save.
    const int gold = std::exchange(Shared::OwedPayments().cardDuplicateGold, 0);
    Shared::PlayerData().AddGold(gold, "collection");
    RaiseEvent(EventList::SAVE_DATA);
    return gold;
}

}  // namespace Qelv
