/*
 * Fills the debug panel with rows when the scene starts and carries out what they ask for. A row's
 * handler reads the typed value from its item, changes the shared game data, and then raises an
 * event or refreshes the view that shows the value. Values that can't be accepted are refused by
 * throwing CheatRefusal before anything is changed. The game modes add their own rows between the
 * player's cheats and the general ones. Listeners on the panel keep the UI's unlocked flag and the
 * tracking in step with the panel's state.
 */
#include "debug/cheat_code_controller.h"

#include "core/cheats/cheat_code.h"
#include "core/cheats/log_viewer.h"
#include "core/cheats/show_fps.h"
#include "core/config/game_config.h"
#include "core/core.h"
#include "features/albums/collection_controller.h"
#include "features/daily_quests/popup_daily_task_main_view.h"
#include "features/leaderboard/fake_leaderboard_controller.h"
#include "features/lucky_wheel/lucky_wheel_config.h"
#include "features/lucky_wheel/lucky_wheel_home_button.h"
#include "features/lucky_wheel/popup_lucky_wheel.h"
#include "features/pass/master_pass_config.h"
#include "features/pass/master_pass_controller.h"
#include "features/pass/master_pass_data_save.h"
#include "flow/home/screen_decoration.h"
#include "platform/platform.h"
#include "platform/standins/game_backend.h"
#include "services/backend/playfab_controller.h"
#include "services/hub/service_data.h"
#include "services/hub/services_controller.h"
#include "services/reminders/module_controller.h"
#include "services/support/built_in_tools.h"
#include "services/support/data_reset.h"
#include "tracking/debug_events.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

/// Below the header and the level's clock.
constexpr float kOverlayTopOffset = 0.3f;

// Adds the typed amount to a stored total and asks for a save. The sum is made in 64 bits, so a
// total of 2147483647 plus 1 is refused rather than wrapped, and the total keeps its old value. A
// negative amount subtracts; nothing stops the total from going below zero.
void AddTyped(int& total, const CheatCodeParam& item) {
    const std::int64_t sum = std::int64_t{total} + item.Input().Int();
    if (!std::in_range<int>(sum)) throw CheatRefusal("The total would be out of range");
    total = static_cast<int>(sum);
    RaiseEvent(EventList::SAVE_DATA);
}

// Returned by reference, so that the handlers write to the pass's own record.
MasterPassDataSave& PassRecord() {
    return Shared::MasterPassController().dataSave();
}

/// Levels past the table exist only through the premium pass.
void SetPassLevel(CheatCodeParam& item) {
    const int level = item.Input().Int();
    // The table's last index is also the highest level allowed: 31 entries give levels 0 to 30. An
    // empty table gives -1, and then every level is refused.
    const int last = static_cast<int>(Qelv::MasterPassController::dataConfig().MasterPassDayDatas.size()) - 1;
    if (level < 0 || level > last) throw CheatRefusal(fmt::format("The pass has levels 0 to {}", last));
    PassRecord().levelMasterPass = level;
    RaiseEvent(EventList::SAVE_DATA);
}

void SetLevel(CheatCodeParam& item) {
    const int level = item.Input().Int();
    if (level < 1) throw CheatRefusal("Levels start at 1");
    // The tester types levels from 1, but they are stored from 0: typing 5 stores 4.
    Shared::PlayerData().levelStuff = level - 1;
    RaiseEvent(EventList::GamePlay::STUFF_NEW_GAME_POPUP,
               {.sender = &Controllers::Get<CheatCodeController>(), .p1 = false});
}

// The text is refreshed only after AddTyped has returned; a refused amount throws past it and
// leaves the display as it was.
void AddHammers(CheatCodeParam& item) {
    AddTyped(Shared::PlayerData().currentHammer, item);
    Shared::UI().ScreenDecoration().UpdateHammerText();
}

void ToggleNoAds(CheatCodeParam& item) {
    ServicesController& hub = Shared::Services();
    hub.ActiveNoAds(!hub.Data().isNoAds);
    // Read back from the hub after the switch, so that the reward flag and the label both follow
    // the state the hub now holds.
    hub.Data().isNoAdsReward = hub.Data().isNoAds;
    item.buttonText = fmt::format("NoAds: {}", TrueOrFalse(hub.Data().isNoAds));
}

// Builds the label from the backend's present state. Both the first text of the row and the text
// after a switch come from here, so they can't drift apart.
std::string ServerLabel() {
    const bool isDevelopment = platform::Platform::Current().Backend().IsDevelopment();
    return fmt::format("Toggle Playfab Server: {}", isDevelopment ? "DEV" : "PROD");
}

void ToggleServer(CheatCodeParam& item) {
    platform::IGameBackend& backend = platform::Platform::Current().Backend();
    backend.SetDevelopment(!backend.IsDevelopment());
    // Has to follow the switch, so that the data is loaded anew with the chosen server already
    // set.
    Controllers::Get<PlayfabController>().ReloadNewData();
    item.buttonText = ServerLabel();
}

void ToggleSegmentReadout(CheatCodeParam&) {
    // A reference to the flag itself, so the flip is stored in Game and the panel is then shown or
    // hidden to match.
    bool& isShown = Shared::Game().isShowDebugPanel;
    isShown = !isShown;
    Shared::UI().PanelDebug->SetActive(isShown);
}

void ClaimAlbum(CheatCodeParam& item) {
    auto& albums = Shared::CollectionController();
    const int index = item.Input().Int();
    // The lookup doubles as the range check: an index without an album ends here with a logged
    // error, before any picture is claimed.
    if (!albums.DataConfig().CollectionAlbumData(index)) return Log::Error(fmt::format("No album {}", index));
    for (int picture = 0; picture < CollectionController::PICTURE_PER_ALBUM; ++picture) {
        albums.DataSave().ClaimPicture(index, picture);
    }
    RaiseEvent(EventList::SAVE_DATA);
}

void SetWheelPoints(CheatCodeParam& item) {
    Shared::PlayerData().luckyWheelItemEatCount = item.Input().Int();
    // The button may be hidden or absent from the scene. A hidden one is refreshed too, so that it
    // is right when it next appears; without one, only the stored count changes.
    if (auto* button = Scene::Find<LuckyWheelHomeButton>(Search::IncludeInactive)) button->UpdateUI();
    RaiseEvent(EventList::SAVE_DATA);
}

void ResetLuckyWheel(CheatCodeParam&) {
    // Puts the day's counter back to the full number of turns in the configuration, then has the
    // popup redraw itself from it.
    Shared::PlayerData().luckyWheelInDay = Shared::Config().luckyWheelConfig->TotalTurn();
    Shared::UI().popups->PopupLuckyWheel().UpdateState();
}

std::string HelperPackLabel() {
    return fmt::format("Cheat Helper Pack {}", Shared::PlayerData().isCheatHelperPack ? "True" : "False");
}

void ToggleHelperPack(CheatCodeParam& item) {
    bool& isCheat = Shared::PlayerData().isCheatHelperPack;
    isCheat = !isCheat;
    item.buttonText = HelperPackLabel();
}

// Runs on each change of the panel's state. The unlocked flag is copied first, whatever the state
// is; showing the password prompt and showing the cheats are then reported as two different
// tracking events, while hiding reports nothing.
void OnPanelStateChange(const CheatCode& panel) {
    Shared::UI().isDebugUnlocked = panel.IsUnlocked();
    switch (panel.showCheatCodeState()) {
        case ShowCheatCodeState::ShowPasswordInput:
            return Shared::Services().PushEvent(TrackingEvent::OpenCheat{});
        case ShowCheatCodeState::ShowCheatCode:
            return Shared::Services().PushEvent(TrackingEvent::UnlockCheat{});
        case ShowCheatCodeState::Hide:
            return;
    }
}

}  // namespace

void CheatCodeController::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
    if (gameEvent == EventList::NONE) Log::Info("event none");
}

void CheatCodeController::BehaviourStart() {
    CheatCode& panel = *ModuleController::Instance().cheatCode;
    // The corners are bit flags, so that several can be active at once; here a tap in either of
    // these two counts.
    panel.positionActivate = CheatCode::TopRight | CheatCode::BotLeft;
    panel.reporter->topOffset = panel.showFps->topOffset = kOverlayTopOffset;
    // Set once here as well, because the listener added below only runs when the state changes,
    // and the panel may already be unlocked from an earlier scene.
    UI().isDebugUnlocked = panel.IsUnlocked();

    AddPlayerCheats(panel);
    // The list of modes must be filled before this runs, as it is read only here. A mode without
    // cheats of its own leaves its function unset and is skipped.
    for (const GameModeEntry& mode : modes) {
        if (mode.addCheats) mode.addCheats(panel);
    }
    panel.AddCheatCodeButton("Set LEVEL_WIN", [](CheatCodeParam&) { RaiseEvent(EventList::GamePlay::LEVEL_WIN); });
    panel.AddCheatCodeButton("Set LEVEL_LOSE", [](CheatCodeParam&) { RaiseEvent(EventList::GamePlay::LEVEL_LOSE); });
    panel.AddCheatCodeButton("test daily task",
                             [](CheatCodeParam&) { Shared::UI().popups->PopupDailyTaskMainView().Show(); });
    panel.AddCheatCodeButton("Toggle NoAds", ToggleNoAds);
    // A row that shows a state gets its present label here; its handler later rewrites the label
    // through buttonText.
    panel.AddCheatCodeButton(ServerLabel(), ToggleServer);
    panel.AddCheatCodeButton("Reset Lucky Wheel", ResetLuckyWheel);
    panel.AddCheatCodeButtonWithNumber("Add Hammer Decor", AddHammers);
    panel.AddCheatCodeButton(HelperPackLabel(), ToggleHelperPack);
    panel.AddCheatCodeButton("Show Debug info Panel", ToggleSegmentReadout);
    ListenTo(panel);
}

void CheatCodeController::AddPlayerCheats(CheatCode& panel) {
    panel.AddCheatCodeButton(kResetLabel, [](CheatCodeParam&) { ResetPlayerData(); });
    panel.AddCheatCodeButton(kResetKeepingAbLabel, [](CheatCodeParam&) { ResetPlayerDataWithoutChangeAb(); });
    panel.AddCheatCodeButtonWithNumber("Set Level", SetLevel, PlayerData().levelStuff);
    panel.AddCheatCodeButtonWithNumber("Collection Claim Album", ClaimAlbum);
    panel.AddCheatCodeButtonWithNumber("Set Win Streak",
                                       [](CheatCodeParam& item) { PlayerData().SetWinStreak(item.Input().Int()); });
    AddLeaderboardCheats(panel);
    panel.AddCheatCodeButtonWithNumber("Set LuckyWheel", SetWheelPoints);
    AddPassCheats(panel);
    const auto setSpeed = [](CheatCodeParam& item) { Game().moveSpeedItem = item.Input().Float(); };
    panel.AddCheatCodeButtonWithNumber("Set MoveItemSpeed", setSpeed, Game().moveSpeedItem);
    panel.AddCheatCodeButtonWithNumber("Add Gold", [](CheatCodeParam& item) { AddTyped(PlayerData().gold, item); });
}

void CheatCodeController::AddPassCheats(CheatCode& panel) {
    panel.AddCheatCodeButtonWithNumber(
        "Add Master Pass Key", [](CheatCodeParam& item) { AddTyped(PassRecord().numMasterPass, item); },
        PassRecord().numMasterPass);
    panel.AddCheatCodeButtonWithNumber("Set Master Pass Level", SetPassLevel, PassRecord().levelMasterPass);
}

// Adds the star rows only when the leaderboard exists and has a user record. Otherwise the rows
// are left out, since both handlers and the starting value need that record.
void CheatCodeController::AddLeaderboardCheats(CheatCode& panel) {
    auto* leaderboard = Controllers::Find<FakeLeaderboard::FakeLeaderboardController>();
    if (!leaderboard || !leaderboard->dataSave || !leaderboard->dataSave->userData) return;
    // Finds the record again at each press instead of keeping a reference from the start, so the
    // handlers work on the record that is current by then. The explicit int& matters: without it
    // the lambda would return a copy, and the changes would be lost.
    const auto trophies = []() -> int& { return FakeLeaderboardController().dataSave->userData->star; };
    panel.AddCheatCodeButtonWithNumber("Add Star", [trophies](CheatCodeParam& item) {
        AddTyped(trophies(), item);
        UI().UpdateStar();
    });
    panel.AddCheatCodeButtonWithNumber(
        "SET Star",
        [trophies](CheatCodeParam& item) {
            // Replaces the total, so unlike AddTyped it has no sum to check and must ask for the
            // save itself.
            trophies() = item.Input().Int();
            RaiseEvent(EventList::SAVE_DATA);
            UI().UpdateStar();
        },
        leaderboard->dataSave->userData->star);
}

/// The panel outlives the scene; these listeners end with this controller, so a scene load doesn't double them.
void CheatCodeController::ListenTo(CheatCode& panel) {
    // The fields of Game are offered for editing when the panel opens. The second function raises
    // the event that makes the game apply the edited values.
    panel.onCheatCodeOpen.Add(*this, [&panel] {
        panel.AddCheatCodeFromObject(
            "Game", [] { return FieldsOf(Game()); }, [] { RaiseEvent(EventList::GamePlay::APPLY_AB_TEST); });
    });
    panel.onCheatCodeStateChange.Add(*this, [&panel] { OnPanelStateChange(panel); });
}

}  // namespace Qelv
