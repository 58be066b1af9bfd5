/*
 * Registers named gallery entries, each with a function that brings the game into the state to be
 * pictured. Most of them go through EnterLevel, which starts a level by event and taps a few
 * balloons, and the win and lose entries add EndLevel on top. The popup and map entries set up
 * their state directly where no played board is needed.
 */
#include "core/core.h"
#include "gallery/gallery.h"
#include "modes/balloon/board/balloon.h"
#include "modes/balloon/board/group_balloon.h"
#include "modes/balloon/drive/balloon_bot.h"
#include "modes/balloon/drive/balloon_drive.h"
#include "modes/balloon/screens/popup_continue_balloon.h"
#include "modes/balloon/screens/popup_play_balloon.h"
#include "modes/balloon/screens/screen_in_game_balloon.h"

namespace Qelv {
namespace {

using namespace MatchBalloon;

GroupBalloon& Board() {
    return Pool::Require<GroupBalloon>();
}

/// A balloon level under way, with a few balloons in the tray.
void EnterLevel(Driver& driver, int level, int taps) {
    RaiseEvent(EventList::GamePlay::NEW_GAME_BALLOON, {nullptr, level});
    driver.WaitUntil([] { return Board().IsTapOpen(); });
    for (int tap = 0; tap < taps; ++tap) {
        // Each round waits for the board to open again, so that rounds aren't used up while it
        // refuses taps.
        driver.WaitUntil([] { return Board().IsTapOpen(); });
        for (const Ref<Balloon>& balloon : Board().listBalloon) {
            // A round that finds no balloon in reach taps nothing, so `taps` is the most that can
            // land in the tray, not a promise.
            if (!IsInReach(*balloon)) continue;
            driver.TapAt(PixelOf(*balloon));
            break;
        }
    }
    driver.Wait(1);
}

// Both ways of losing finish with the same EndGame call; isByTime only adds the steps before it,
// and they must come first to be in place when the level ends.
void EndLevel(Driver& driver, bool isWin, bool isByTime) {
    EnterLevel(driver, 4, 2);
    if (isByTime) {
        // The clock run out, and its offer declined.
        ScreenInGameBalloon& screen = Pool::Require<ScreenInGameBalloon>();
        screen.continueBonusTime = -1;
        screen.Continue();
        screen.Stop();
        Pool::Require<PopupContinueBalloon>().Show(LoseReason::Time);
        Pool::Require<PopupContinueBalloon>().Hide();
    }
    Board().EndGame(isWin);
    driver.Wait(3);
}

}  // namespace

void AddBalloonPictures(Gallery& gallery) {
    gallery.Add("ScreenInGameBalloon", [](Driver& driver) { EnterLevel(driver, 12, 4); });
    gallery.Add("ScreenInGameBalloon_groups", [](Driver& driver) { EnterLevel(driver, 26, 0); });
    gallery.Add("PopupPlayBalloon", [](Driver&) { Pool::Require<PopupPlayBalloon>().Show(22); });
    // The popup is shown directly with its reason, so neither a full tray nor a clock run out has
    // to be played for.
    gallery.Add("PopupContinueBalloon_slots", [](Driver& driver) {
        EnterLevel(driver, 8, 3);
        Pool::Require<PopupContinueBalloon>().Show(LoseReason::Slots);
    });
    gallery.Add("PopupContinueBalloon_time", [](Driver& driver) {
        EnterLevel(driver, 8, 3);
        Pool::Require<PopupContinueBalloon>().Show(LoseReason::Time);
    });
    gallery.Add("ScreenLevelWinBalloon", [](Driver& driver) { EndLevel(driver, true, false); });
    gallery.Add("ScreenLevelWinBalloon_plain", [](Driver& driver) {
        // Set before the level starts, so that it already holds when the win is reached.
        Shared::Game().isHaveDecoration = false;
        EndLevel(driver, true, false);
    });
    gallery.Add("ScreenLevelLoseBalloon", [](Driver& driver) { EndLevel(driver, false, false); });
    gallery.Add("ScreenLevelLoseBalloon_time", [](Driver& driver) { EndLevel(driver, false, true); });
    // The map's markers: two balloon levels done, the next one open and the one after it locked.
    gallery.Add("ScreenMapSaga_balloon", [](Driver& driver) {
        driver.SkipToLevel(18);
        // The flags and the list are filled before the event is raised, so that whatever answers
        // it finds them ready.
        Shared::Game().isHaveSagaMap = Shared::Game().isHaveBalloonMode = true;
        Shared::PlayerData().listCompleteBalloonLevel = {1, 2};
        RaiseEvent(EventList::GamePlay::SHOW_SAGA_MAP);
    });
}

}  // namespace Qelv
