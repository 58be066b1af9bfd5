/*
 * Registers the tile-match pictures with the gallery, each as a name and a callback that brings
 * the game into the state to be shown. The callbacks share one order: set the switches and player
 * data, start the level through EnterTiles, then tap tiles or open a popup. The switches come
 * first so that the level starts with them on, and the taps come last because they need a board in
 * play.
 */
#include "core/config/game_config.h"
#include "core/core.h"
#include "gallery/gallery.h"
#include "modes/game_play_group.h"
#include "modes/tile_match/drive/tile_match_bot.h"
#include "modes/tile_match/play/tile_match_group.h"
#include "modes/tile_match/screens/popup_confirm_quit.h"
#include "modes/tile_match/screens/popup_hidden_tiles_tut.h"
#include "modes/tile_match/screens/popup_unlock_helper.h"
#include "modes/tile_match/screens/screen_in_game.h"

namespace Qelv {
namespace {

TileMatchGroup& Board() {
    return Pool::Require<TileMatchGroup>();
}

/// Starts tile-match level `level` as its first play.
void EnterTiles(Driver& driver, int level) {
    // The level and the play counter are both written before NEW_GAME is raised, so that the start
    // finds them.
    Shared::PlayerData().level = level;
    DealNextStartAsFirstPlay();
    RaiseEvent(EventList::GamePlay::NEW_GAME);
    driver.WaitUntil([] { return IsTileLevelShown() && Board().isPlaying; }, 5);
}

/// Taps this many open tiles, the first of each face, so that the tray fills without clearing.
void FillTray(Driver& driver, int count) {
    // One entry for each tile tapped here. Earlier tray tiles aren't counted, so the tray should
    // be empty at the start.
    std::vector<int> faces;
    for (int tapped = 0; tapped < count; ++tapped) {
        const auto& rules = *Board().Board();
        for (int tile : rules.Board()) {
            const int face = rules.TileAt(tile).placed.id;
            // A face is taken at most twice, as a third would complete a triple and clear it. Open
            // faces 3 3 3 5 with a count of 3 give taps on 3, 3 and 5.
            if (!rules.IsOpen(tile) || std::ranges::count(faces, face) >= 2) continue;
            faces.push_back(face);
            driver.TapAt(TilePixel(tile));
            driver.Wait(0.4f);
            // The tap changes the list being walked, so the walk ends here and the next round
            // begins afresh. A round that finds no fitting tile taps nothing, and the tray then
            // ends up with fewer than `count`.
            break;
        }
    }
}

/// The first level with this kind of board, switched on.
void EnterWith(Driver& driver, bool Game::*flag, int level) {
    // The member pointer lets one helper serve any bool switch of Game.
    Shared::Game().*flag = true;
    EnterTiles(driver, level);
}

}  // namespace

void AddTileMatchPictures(Gallery& gallery) {
    gallery.Add("ScreenInGame", [](Driver& driver) {
        EnterTiles(driver, 20);
        FillTray(driver, 4);
    });
    gallery.Add("ScreenInGame_crowdedTray", [](Driver& driver) {
        EnterTiles(driver, 40);
        // With seven slots, six uncleared tiles leave one free, so the tray looks crowded but the
        // level isn't lost.
        FillTray(driver, 6);
    });
    gallery.Add("ScreenInGame_largest", [](Driver& driver) { EnterTiles(driver, 100); });
    for (const int version : {0, 1}) {
        // The callback holds its own copy of `version`, since the loop variable is gone once this
        // function returns.
        gallery.Add(version == 1 ? "ScreenInGame_tutorialVersion1" : "ScreenInGame_tutorial",
                    [version](Driver& driver) {
                        Shared::Game().levelDifficultyVer = version;
                        Shared::Game().isTutorial = true;
                        Shared::GamePlay().isTutorialLevel = true;
                        EnterTiles(driver, 1);
                    });
    }
    gallery.Add("ScreenInGame_ice", [](Driver& driver) { EnterWith(driver, &Game::haveLockMode, 15); });
    gallery.Add("ScreenInGame_stacks", [](Driver& driver) { EnterWith(driver, &Game::haveLevelStack, 12); });
    gallery.Add("ScreenInGame_extraSlot", [](Driver& driver) {
        Shared::Game().haveAddSlot = Shared::Game().haveAddSlotV2 = true;
        EnterTiles(driver, 20);
        FillTray(driver, 3);
    });
    gallery.Add("ScreenInGame_extraSlotBought", [](Driver& driver) {
        Shared::Game().haveAddSlot = Shared::Game().haveAddSlotV2 = true;
        EnterTiles(driver, 20);
        // Acts on the board in play, so it has to follow EnterTiles.
        Board().OnExtraSlotUnlocked();
        FillTray(driver, 5);
    });
    gallery.Add("ScreenInGame_blind", [](Driver& driver) {
        Shared::Game().isHaveBlindLevel = true;
        EnterTiles(driver, 22);
    });
    // The level where shuffle unlocks brings its popup by itself; its claim leads on to the tooltip.
    gallery.Add("PopupUnlockHelper", [](Driver& driver) {
        Shared::PlayerData().unlockHelperStepDatas.clear();
        Shared::PlayerData().sagaMapLevel = Shared::Config().UnLockLevelShuffle();
        EnterTiles(driver, Shared::Config().UnLockLevelShuffle());
        // Nothing here calls Show: the start of the level raises the popup, so its data is set
        // before EnterTiles and the callback waits for it to appear.
        driver.WaitUntil([] { return Pool::Require<PopupUnlockHelper>().IsShow; }, 3);
        driver.Wait(1);
    });
    gallery.Add("ScreenInGame_helperTooltip", [](Driver& driver) {
        Shared::Game().isDebugButton = true;
        Shared::PlayerData().unlockHelperStepDatas.clear();
        Shared::PlayerData().sagaMapLevel = Shared::Config().UnLockLevelShuffle();
        EnterTiles(driver, Shared::Config().UnLockLevelShuffle());
        driver.WaitUntil([] { return Pool::Require<PopupUnlockHelper>().IsShow; }, 3);
        driver.Wait(1);
        // The button is found by its node name, so the popup must be up before this tap.
        driver.Tap("buttonClaim");
        driver.Wait(1.5f);
    });
    gallery.Add("PopupHiddenTilesTut", [](Driver& driver) {
        EnterTiles(driver, 20);
        Pool::Require<PopupHiddenTilesTut>().Show();
        // Outlasts the popup's own button delay, so that the button is in the picture.
        driver.Wait(PopupHiddenTilesTut::kButtonDelay + 0.5f);
    });
    gallery.Add("PopupConfirmQuit", [](Driver& driver) {
        EnterTiles(driver, 20);
        Pool::Require<PopupConfirmQuit>().Show();
    });
    gallery.Add("ScreenInGame_returnArea", [](Driver& driver) {
        Shared::Game().isHaveTileReturn = true;
        EnterTiles(driver, 20);
        // Tile return has nothing to park while the tray is empty. It takes up to three tiles, and
        // these three fill the first row of an empty area.
        FillTray(driver, 3);
        Pool::Require<ScreenInGame>().OnClickTileReturn(false);
    });
}

}  // namespace Qelv
