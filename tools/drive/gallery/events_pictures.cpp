/*
 * Adds gallery pictures of the event popups for the pass, the island, the endless treasure and the
 * race. Each arrangement switches the feature on in Shared::Game() first, then brings the saved
 * data into the wanted state where needed, and only then shows the popup. The helpers start an
 * event through its own controller or save and overwrite single fields afterwards, so these steps
 * can't be swapped freely. Moments in time are set relative to Time::Now().
 */
#include "core/core.h"
#include "core/player/race_save_data.h"
#include "features/endless_treasure/endless_treasure_controller.h"
#include "features/endless_treasure/popup_endless_treasure.h"
#include "features/pass/master_pass_controller.h"
#include "features/pass/master_pass_data_save.h"
#include "features/pass/popup_master_pass.h"
#include "features/pass/popup_master_pass_purchase.h"
#include "features/race/popup_level_race.h"
#include "features/race/popup_race_finished.h"
#include "features/race/race_controller.h"
#include "features/treasure_island/popup_island.h"
#include "features/treasure_island/treasure_island_controller.h"
#include "gallery/gallery.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

/// A run at the island map after that many wins.
void JoinIsland(int wins) {
    Shared::Game().isHaveTreasureIsland = true;
    Shared::TreasureIslandController().StartNewEvent();
    PlayerSecret& player = Shared::PlayerData();
    // Set after StartNewEvent, so that nothing it writes can replace these values.
    player.islandStep = 2;
    player.islandWinCount = wins;
    // Any win makes the last game a won one, so a picture of a loss has to change this afterwards.
    player.islandLastGameResult = wins > 0;
}

/// A race under way, this many minutes in, with the player this far.
void RunRace(double minutes, int progress) {
    Shared::Game().isHaveLevelRace = true;
    Race::RaceController& race = Shared::RaceController();
    race.StartRace();
    // Moves the start back after StartRace has run: 95 minutes makes it an hour and 35 minutes
    // ago. The bots are updated last, when the new start and the player's progress are in place.
    race.raceSaveData->timeStartRace = Time::Now().AddMinutes(-minutes);
    race.raceSaveData->AddPlayerProgress(progress);
    race.UpdateProgressBot();
}

/// A pass some days in, at that level, with the first level's rewards taken.
void RunPass(int level, bool isPaid) {
    Shared::Game().isHaveMasterPass = true;
    Qelv::MasterPassController& pass = Shared::MasterPassController();
    // Joining comes before the fields below, so that they have the last word over anything it
    // sets.
    pass.JointEvent();
    MasterPassDataSave& save = pass.dataSave();
    save.deadlineDate = Time::Now().AddDays(17.4);
    save.levelMasterPass = level;
    save.numMasterPass = 1;
    save.numMasterPassBonus = 7;
    save.goldBonusMasterPass = 3000;
    save.isMasterPassBonusUnlocked = isPaid;
    // Levels are claimed by index, so 0 is the first. The paid reward is claimed only on a paid
    // pass, after the pass has been unlocked above.
    save.ClaimLevel(0, false);
    if (isPaid) save.ClaimLevel(0, true);
}

/// The endless treasure's popup, on this step of a running chain.
void ShowEndless(Driver& driver, int index) {
    Shared::Game().isHaveEndlessTreasure = true;
    EndlessTreaseDataSave& save = Shared::EndlessTreasureController().DataSave();
    // Starts the event first; the start time and the step are then overwritten, which puts the
    // player 30 hours into the chain.
    save.OpenAndStartEvent();
    save.timeStart = Time::Now().AddHours(-30);
    save.currentEndlessTreasureIndex = index;
    // The popup is shown only after the save is ready, and gets a second to settle.
    Shared::UI().popups->PopUpEndlessTreasure().Show();
    driver.Wait(1);
}

}  // namespace

void AddEventsPictures(Gallery& gallery) {
    gallery.Add("PopupMasterPass", [](Driver& driver) {
        RunPass(2, false);
        Shared::UI().popups->PopupMasterPass().Show();
        driver.Wait(1);
    });
    gallery.Add("PopupMasterPass_activated", [](Driver& driver) {
        RunPass(9, true);
        Shared::UI().popups->PopupMasterPass().Show();
        driver.Wait(1);
    });
    gallery.Add("PopupMasterPassPurchase", [](Driver& driver) {
        RunPass(2, false);
        Shared::UI().popups->PopupMasterPassPurchase().Show();
        driver.Wait(1);
    });
    gallery.Add("PopupIsland", [](Driver&) {
        // Only the feature is on and no run is started, unlike the pictures that go through
        // JoinIsland.
        Shared::Game().isHaveTreasureIsland = true;
        Shared::UI().popups->PopupIsland().Show();
    });
    gallery.Add("PopupIsland_map", [](Driver&) {
        JoinIsland(3);
        Shared::UI().popups->PopupIsland().Show();
    });
    gallery.Add("PopupIsland_win", [](Driver&) {
        JoinIsland(7);
        Shared::UI().popups->PopupIsland().Show();
    });
    gallery.Add("PopupIsland_lose", [](Driver& driver) {
        JoinIsland(2);
        Shared::PlayerData().islandIsUpdate = true;
        // JoinIsland(2) has just marked the last game as won, so the loss must be set after it and
        // before the popup shows.
        Shared::PlayerData().islandLastGameResult = false;
        Shared::UI().popups->PopupIsland().Show();
        driver.Wait(3.5f);
    });
    gallery.Add("PopUpEndlessTreasure", [](Driver& driver) { ShowEndless(driver, 0); });
    gallery.Add("PopUpEndlessTreasure_chests", [](Driver& driver) { ShowEndless(driver, 9); });
    gallery.Add("PopUpEndlessTreasure_tip", [](Driver& driver) {
        ShowEndless(driver, 5);
        // ShowEndless has already shown the popup and waited, so the list has items by now;
        // front() needs at least one.
        Shared::UI().popups->PopUpEndlessTreasure().listActiveEndlessTreasureItems.front()->panelTooltip->SetActive(
            true);
    });
    gallery.Add("PopUpEndlessTreasure_end", [](Driver& driver) { ShowEndless(driver, 26); });
    gallery.Add("PopUpEndlessTreasure_done", [](Driver& driver) {
        ShowEndless(driver, 30);
        // Adds to the second that ShowEndless already waits, two in all.
        driver.Wait(1);
    });
    gallery.Add("PopupLevelRace", [](Driver&) {
        // No race is started, so this is the popup before joining.
        Shared::Game().isHaveLevelRace = true;
        Shared::UI().popups->PopupLevelRace().Show();
    });
    gallery.Add("PopupLevelRace_running", [](Driver& driver) {
        RunRace(95, 6);
        Shared::UI().popups->PopupLevelRace().Show();
        driver.Wait(1.2f);
    });
    gallery.Add("PopupRaceFinished_first", [](Driver&) {
        RunRace(20, 10);
        // The player's finish is checked before the end of the race, so that CheckEndRace finds it
        // recorded.
        Shared::RaceController().raceSaveData->CheckPlayerFinished();
        Shared::RaceController().CheckEndRace();
        Shared::UI().popups->PopupRaceFinished().Show();
    });
    gallery.Add("PopupRaceFinished_last", [](Driver&) {
        // Long after the start and with progress of only 4, the player's finish isn't checked
        // here, just the end of the race.
        RunRace(200, 4);
        Shared::RaceController().CheckEndRace();
        Shared::UI().popups->PopupRaceFinished().Show();
    });
}

}  // namespace Qelv
