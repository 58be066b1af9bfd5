/*
 * Registers the good-sort pictures with the gallery, each as a name and a function that brings the
 * game to the state to be shown. Every function first goes through EnterLevel, which starts a
 * day's level and plays some moves; most then tap a button, call the board directly or let the
 * solver finish the level.
 */
#include "core/core.h"
#include "gallery/gallery.h"
#include "modes/colour_sort/board/good_sort_group.h"
#include "modes/colour_sort/board/good_sort_pieces.h"
#include "modes/colour_sort/drive/good_sort_drive.h"

namespace Qelv {
namespace {

GoodSortGroup& Board() {
    return Pool::Require<GoodSortGroup>();
}

/// A level of that day under way, a few items brought home.
void EnterLevel(Driver& driver, int month, int day, int moves) {
    StartGoodSortDay(driver, month, day);
    GoodSortDrive().PlayMoves(driver, moves);
    driver.Wait(0.5f);
}

}  // namespace

void AddGoodSortPictures(Gallery& gallery) {
    gallery.Add("ScreenInGameGoodSort", [](Driver& driver) { EnterLevel(driver, 3, 20, 3); });
    gallery.Add("ScreenInGameGoodSort_small", [](Driver& driver) { EnterLevel(driver, 1, 5, 1); });
    gallery.Add("ScreenInGameGoodSort_full", [](Driver& driver) { EnterLevel(driver, 2, 31, 0); });
    gallery.Add("ScreenInGameGoodSort_freeze", [](Driver& driver) {
        EnterLevel(driver, 3, 12, 2);
        // The tap runs the button's own handler, so it freezes only with a helper in stock. The
        // flourish has grown by 0.3 s and shrinks from 1.1 s, so 0.8 s finds it at full size.
        driver.Tap("btnAddTime");
        driver.Wait(0.8f);
    });
    gallery.Add("ScreenInGameGoodSort_unlocked", [](Driver& driver) {
        EnterLevel(driver, 3, 12, 2);
        Board().specialShelf->UnlockShelf();
        driver.Wait(0.2f);
    });
    gallery.Add("PopupOutOfSlots_goodsort", [](Driver& driver) {
        EnterLevel(driver, 3, 12, 1);
        Board().OnGameOver(GoodSortLoseType::OutOfSlot);
    });
    gallery.Add("PopupOutOfTime_goodsort", [](Driver& driver) {
        EnterLevel(driver, 3, 12, 1);
        Board().OnGameOver(GoodSortLoseType::OutOfTime);
    });
    gallery.Add("ScreenLevelWin_goodsort", [](Driver& driver) {
        EnterLevel(driver, 1, 2, 0);
        SolveGoodSortLevel(driver);
        driver.Wait(2);
    });
}

}  // namespace Qelv
