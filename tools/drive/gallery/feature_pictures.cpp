/*
 * Registers pictures of the album, lucky wheel and daily challenge popups. Registering only stores
 * the arrangements: each one runs later, in a game started for that entry, so it can change flags
 * and player data without putting them back. The album pictures share a path that claims some
 * pictures, shows the navigation panel and taps its way in, while the wheel and challenge popups
 * are shown directly once their data is set.
 */
#include "core/config/game_config.h"
#include "core/core.h"
#include "features/albums/collection_controller.h"
#include "features/albums/popup_collection.h"
#include "features/daily_challenge/daily_challenge_controller.h"
#include "features/daily_challenge/popup_daily_challenge.h"
#include "features/lucky_wheel/popup_lucky_wheel.h"
#include "features/lucky_wheel/popup_unlock_lucky_wheel.h"
#include "gallery/gallery.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_navigation.h"

namespace Qelv {
namespace {

/// Some of the open albums' pictures, and the first album whole.
void CollectSome() {
    Shared::Game().isHaveCollection = true;
    auto& albums = Shared::CollectionController();
    // Album 1 gets each of its pictures, album 2 only numbers 0, 3, 6 and so on, so that one album
    // looks finished and the other partly filled.
    for (int picture = 0; picture < CollectionController::PICTURE_PER_ALBUM; ++picture) {
        albums.DataSave().ClaimPicture(1, picture);
        if (picture % 3 == 0) albums.DataSave().ClaimPicture(2, picture);
    }
}

void OpenAlbums(Driver& driver) {
    CollectSome();
    Shared::UI().PanelNavigation().Show();
    driver.Wait(0.5f);
    driver.TapWhenReady("m_btnCollection");
}

}  // namespace

void AddFeaturePictures(Gallery& gallery) {
    gallery.Add("PopupCollection", OpenAlbums);
    gallery.Add("PopupCollection_album", [](Driver& driver) {
        OpenAlbums(driver);
        driver.Wait(1);
        driver.TapWhenReady("m_btn");
    });
    gallery.Add("PopupCollection_tutorial", [](Driver& driver) {
        OpenAlbums(driver);
        driver.TapWhenReady("btnTut");
    });
    gallery.Add("PopupCollectionCardOpen", [](Driver& driver) {
        CollectSome();
        // Nothing here calls Show, so the picture depends on this call bringing up the card popup.
        // With the gallery's own 1.5 seconds it is taken about 5.5 seconds later.
        Shared::CollectionController().CollectNewCards(3, {}, "gallery");
        driver.Wait(4);
    });
    gallery.Add("PopupLuckyWheel", [](Driver&) {
        Shared::Game().isHaveLuckyWheel = true;
        Shared::PlayerData().luckyWheelItemEatCount = 75;
        Shared::UI().popups->PopupLuckyWheel().Show();
    });
    gallery.Add("PopupLuckyWheel_empty", [](Driver&) {
        Shared::PlayerData().luckyWheelItemEatCount = 12;
        Shared::UI().popups->PopupLuckyWheel().Show();
    });
    gallery.Add("PopupUnlockLuckyWheel", [](Driver&) { Shared::UI().popups->PopupUnlockLuckyWheel().Show({}); });
    gallery.Add("PopupDailyChallenge", [](Driver&) {
        // Days 2 and 3 and days 5 and 6 are neighbours, while 9 stands alone, so the calendar
        // shows both runs and gaps.
        for (const int day : {2, 3, 5, 6, 9}) Shared::DailyChallenge().SetCompletedDay(3, day);
        Shared::UI().popups->PopupDailyChallenge().Show();
    });
}

}  // namespace Qelv
