/*
 * Answers what giving up a level would cost, from the game's feature flags, the saved player data
 * and the controllers for lives and the island. The functions hold no state, so each call reflects
 * the present moment.
 */
#include "modes/goods_sort/offers/stakes.h"

#include "core/core.h"
#include "features/lives/live_controller.h"
#include "features/treasure_island/treasure_island_controller.h"
#include "flow/level_start/popup_start_level.h"
#include "ui/framework/ui_group.h"

namespace Qelv::StuffMode {

bool IsLifeAtStake() {
    return Shared::LiveController().IsLifeAtStake();
}

// A streak of zero counts as none, so nobody is warned of losing it.
bool HasWinStreak() {
    return Shared::Game().IsHaveWinStreak() && Shared::PlayerData().WinStreak() > 0;
}

bool IsStreakAtStake() {
    return Shared::Game().isHaveLive && HasWinStreak();
}

bool IsOnIslandRun() {
    return Shared::Game().isHaveTreasureIsland && Shared::PlayerData().islandIsJoinedEvent;
}

// The total of 7 is fixed in this text and not read from a setting.
std::string IslandWinsText() {
    return fmt::format("{}/7", Shared::PlayerData().islandWinCount);
}

std::string IslandShareText() {
    return std::to_string(Shared::TreasureIslandController().WinReward());
}

void RecordLostIslandGame() {
    Shared::PlayerData().islandLastGameResult = false;
    Shared::PlayerData().islandIsUpdate = true;
}

void TakeLife() {
    Shared::LiveController().UseLive();
}

void StopBoosterClaim() {
    Shared::UI().popups->PopupStartLevel().ForceQuitGame();
}

}  // namespace Qelv::StuffMode
