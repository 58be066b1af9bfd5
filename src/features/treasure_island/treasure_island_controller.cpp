/*
 * Runs the clock of a treasure-island run and keeps its whole state in the player's record.
 * StartNewEvent opens the run and deals the list of players left, which islandWinCount then
 * indexes; EndCurrentEvent clears it. A run whose time is up is dropped by BehaviourStart or lost
 * with the popup's fall in Update, but a completed one that waits for its payment is exempt from
 * both. The two home popup methods share a list of levels started without a run, which decides
 * when the island is offered again.
 */
#include "features/treasure_island/treasure_island_controller.h"

#include <algorithm>

#include "core/core.h"
#include "features/treasure_island/island_home_icon.h"
#include "features/treasure_island/popup_island.h"
#include "features/treasure_island/treasure_island_config.h"
#include "services/hub/services_controller.h"
#include "services/modules/base_game_module_utilities.h"
#include "tracking/contest_events.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

constexpr int kLastRoundPeriod = 5;

const TreasureIslandConfig& Island() {
    return *Shared::Config().treasureIslandConfig;
}

void Save() {
    RaiseEvent(EventList::SAVE_DATA);
}

/// The players of the last round of the first variant: 18 down to 14, round and round with the runs completed.
int LastRoundV1(int winEventCount) {
    // With 0 runs completed k is 1 and gives 18; with 3 it is 4 and gives 15; with 4 it is 0 and
    // gives 14; with 5 it starts again at 18.
    const int k = (winEventCount + 1) % kLastRoundPeriod;
    return k == 0 ? 14 : 19 - k;
}

/// The six rounds between the hundred and the last, each fewer than the one before.
void AppendRounds(std::vector<int>& list) {
    if (Shared::Game().isHaveTreasureIslandV2) {
        constexpr std::pair<int, int> kRanges[] = {{80, 84}, {64, 71}, {51, 60}, {41, 51}, {33, 43}, {26, 36}};
        for (const auto& [least, most] : kRanges) list.push_back(Random::Range(least, most + 1));
        return;
    }
    int players = TreasureIslandController::kPlayers;
    for (int round = 0; round < 6; ++round) {
        const float factor = Random::Range(0.75f, 0.85f);
        // The cast drops the fraction. With a factor of 0.8 each time the rounds are 80, 64, 51,
        // 40, 32 and 25.
        players = static_cast<int>(static_cast<float>(players) * factor);
        list.push_back(players);
    }
}

}  // namespace

IslandHomeIcon* TreasureIslandController::IslandHomeIcon() {
    // In this class the method's name hides the type of the same name, hence the Qelv:: in front.
    return Scene::Find<Qelv::IslandHomeIcon>(Search::IncludeInactive);
}

bool TreasureIslandController::IsWinWaiting(const PlayerSecret& player) {
    return player.islandIsJoinedEvent && player.islandWinCount >= kRounds;
}

bool TreasureIslandController::IsUnlocked() {
    return Shared::Game().isHaveTreasureIsland && Shared::PlayerData().bestLevelStuff >= Island().levelUnlock;
}

void TreasureIslandController::BehaviourStart() {
    const PlayerSecret* player = Pool::Find<PlayerSecret>();
    if (!Game().isHaveTreasureIsland || !player || !player->islandIsJoinedEvent || IsWinWaiting(*player)) return;
    if (Time::Now() < player->islandTimeEndEvent) return;
    Log::Warning("Island: the run ended while the game was closed");
    // Ends the run without showing the popup. With the joined flag cleared, Update finds nothing
    // left to do for it.
    EndCurrentEvent();
}

void TreasureIslandController::Update() {
    const PlayerSecret* found = Pool::Find<PlayerSecret>();
    if (!Game().isHaveTreasureIsland || !found || !found->islandIsJoinedEvent || IsWinWaiting(*found)) return;
    if (Time::Now() < found->islandTimeEndEvent) return;

    // The run is lost: the popup plays the fall, and the record holds it at once in case the popup is closed first.
    PlayerSecret& player = PlayerData();
    // Set before the popup opens, because the popup reads the run from the record as it opens.
    player.islandIsUpdate = true;
    player.islandLastGameResult = false;
    UI().popups->PopupIsland().ShowByItself();
    // Without this, each later Update would find the same expired run and open the popup again.
    // The wins and the player list stay in the record, unlike after EndCurrentEvent.
    player.islandIsJoinedEvent = false;
    Save();
}

void TreasureIslandController::StartNewEvent() {
    PlayerSecret& player = PlayerData();
    // If a run is already joined, only the wins and the list start over. The clock is kept: a call
    // ten hours in still leaves fourteen.
    if (!player.islandIsJoinedEvent) {
        player.islandTimeEndEvent = Time::Now().AddHours(24);
        player.islandIsJoinedEvent = true;
        ++player.islandJoinCount;
        Services().PushEvent(TrackingEvent::treasure_island_join{});
        if (Qelv::IslandHomeIcon* icon = IslandHomeIcon()) icon->UpdateState();
    }
    player.islandIsPendingQuitEvent = false;
    player.islandIsUpdate = false;
    player.islandWinCount = 0;
    DealPlayersLeft();
    Save();
}

void TreasureIslandController::DealPlayersLeft() {
    PlayerSecret& player = PlayerData();
    const int last = Game().isHaveTreasureIslandV2 ? Island().DataV2For(player.islandWinEventCount).GetPlayerLastRound()
                                                   : LastRoundV1(player.islandWinEventCount);
    std::vector<int> list{kPlayers};
    AppendRounds(list);
    // Keeps the sixth round above the last. In the first variant, factors of 0.75 bring it down to
    // 17; with a last round of 18 it becomes 19, still below the 23 of the fifth.
    if (last >= list.back()) list.back() = last + 1;
    // The list now has eight entries, one for each win count from 0 to 7. Saving it is left to the
    // caller.
    list.push_back(last);
    player.islandPlayerRemainList = std::move(list);
}

// Leaves islandWinEventCount alone, since it picks the prize and the last round of the next run.
void TreasureIslandController::EndCurrentEvent() {
    PlayerSecret& player = PlayerData();
    player.islandIsUpdate = false;
    player.islandWinCount = 0;
    player.islandPlayerRemainList = std::vector<int>{};
    player.islandIsJoinedEvent = false;
    player.islandStep = 0;
    Save();
}

int TreasureIslandController::PlayerNumberRemain() const {
    const PlayerSecret& player = PlayerData();
    const std::vector<int> list = player.islandPlayerRemainList.value_or(std::vector<int>{});
    if (list.empty()) {
        Log::Error(fmt::format("Player Remain {}", player.islandWinCount));
        return 0;
    }
    // Entry 0 is the hundred before the first win. The clamp makes a count beyond the list read
    // the last round.
    return list.at(std::clamp(player.islandWinCount, 0, static_cast<int>(list.size()) - 1));
}

int TreasureIslandController::WinReward() const {
    const PlayerSecret& player = PlayerData();
    if (!player.islandPlayerRemainList || player.islandPlayerRemainList->empty()) return 0;
    // A stored list is read as it is: a last round of none pays nothing rather than dividing by it.
    const int players = player.islandPlayerRemainList->back();
    // Whole division drops the rest: 20000 among 18 pays 1111. The deal used the same
    // islandWinEventCount, so prize and player count match only while it has not moved since.
    return players > 0 ? Island().TotalRewardAmount(player.islandWinEventCount) / players : 0;
}

double TreasureIslandController::GetEndTime(std::string& outputString) const {
    outputString.clear();
    const PlayerSecret* player = Pool::Find<PlayerSecret>();
    if (!Game().isHaveTreasureIsland || !player || !player->islandIsJoinedEvent) return -1;
    const TimeSpan remain = player->islandTimeEndEvent - Time::Now();
    // The text stops at zero, but the returned seconds go on below it, so -1 alone does not tell a
    // missing run from one that ended a second ago.
    outputString = BaseGameModuleUtilities::GetDeadlineTime(std::max(remain, TimeSpan{}));
    return remain.TotalSeconds();
}

bool TreasureIslandController::isNeedShowHomePopup() {
    PlayerSecret& player = PlayerData();
    if (player.bestLevelStuff < Island().levelUnlock) return false;
    auto& list = player.islandListLevelFinishNotJoinEvent;
    // A missing list marks a player who has not been offered the island yet. Creating it here
    // makes this first offer happen once.
    if (player.bestLevelStuff == Island().levelUnlock && !list) {
        list = std::vector<int>{};
        Save();
        return true;
    }
    if (!list) list = std::vector<int>{};
    if (player.islandIsJoinedEvent) list->clear();

    bool isDue = false;
    const DateTime now = Time::Now();
    if (player.islandIsJoinedEvent) {
        // Compares calendar days, not 24 hours: a visit at 23:50 and the next at 00:10 make the
        // offer due. A stamp of 0 means no earlier visit.
        isDue = player.islandLastTimeOpenGame > 0 &&
                DateTime::Clamped(player.islandLastTimeOpenGame).Date() < now.Date() && now < player.islandTimeEndEvent;
    } else if (list->size() >= 5) {
        isDue = true;
        list->clear();
    }
    // Stamped after the comparison above, which needs the previous visit. A second visit on the
    // same day is then not due.
    player.islandLastTimeOpenGame = now.Ticks();
    Save();
    return isDue;
}

void TreasureIslandController::UpdateShowHomePopup() {
    PlayerSecret& player = PlayerData();
    auto& list = player.islandListLevelFinishNotJoinEvent;
    if (!list || player.bestLevelStuff < Island().levelUnlock || player.islandIsJoinedEvent) return;
    // Replays at the same best level count once: starts at 12, 12, 13, 14, 15 and 16 give the five
    // entries that make the next offer due.
    if (std::ranges::find(*list, player.bestLevelStuff) == list->end()) list->push_back(player.bestLevelStuff);
    Log::Warning(fmt::format("UpdateShowHomePopup {}", list->size()));
}

}  // namespace Qelv
