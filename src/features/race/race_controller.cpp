/*
 * Owns the saved race record and moves it on, by the player's wins and by the clock.
 * BehaviourAwake has to come first: it loads the record and puts it and the config in the Pool,
 * where Config and the race views find them. OnWinGame advances the player, brings the bots up to
 * date and schedules CheckEndRace, while BehaviourLateUpdate calls it when time runs out.
 * CheckEndRace closes the race, saves and, on the home screen, queues the result. Outside a race,
 * wins go to CountTowardsOffer instead.
 */
#include "features/race/race_controller.h"

#include "core/core.h"
#include "core/player/race_save_data.h"
#include "features/race/button_level_race.h"
#include "features/race/popup_level_race.h"
#include "features/race/popup_race_finished.h"
#include "features/race/race_config.h"
#include "services/hub/services_controller.h"
#include "services/modules/base_game_module_utilities.h"
#include "services/storage/data_controller.h"
#include "ui/framework/ui_doors.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
class ScreenDecoration;
}

namespace Qelv::Race {
namespace {

constexpr float kSecondsBeforeEndCheck = 1.5f;
constexpr int kWinsBetweenOffers = 8;

void Save() {
    RaiseEvent(EventList::SAVE_DATA);
}

bool IsAtHome() {
    return Shared::UI().IsShowing<ScreenDecoration>();
}

}  // namespace

const RaceConfig& RaceController::Config() {
    return Pool::Require<RaceConfig>();
}

bool RaceController::IsUnlock() const {
    // OnWinGame runs before the best level is raised, hence the one less: with unlockLevel 5, a
    // best level of 4 is enough.
    return Game().isHaveLevelRace && PlayerData().bestLevelStuff >= Config().unlockLevel - 1;
}

ButtonLevelRace* RaceController::homeButton() {
    return Scene::Find<ButtonLevelRace>(Search::IncludeInactive);
}

void RaceController::BehaviourAwake() {
    DataController& data = Controllers::Get<DataController>();
    raceSaveData = data.LoadData<RaceSaveData>(RACE_DATA_SECRET);
    Pool::Set(raceSaveData);
    data.SetAutoSaveObject(RACE_DATA_SECRET, raceSaveData);
    Pool::Set(Shared::Config().raceConfig);
}

void RaceController::BehaviourStart() {
    // Comes before the feature switch is read, so a race whose time ran out while the app was
    // closed is ended even with the feature off.
    CheckEndRace();
    if (!Game().isHaveLevelRace) return;
    PopupLevelRace& popup = UI().popups->PopupLevelRace();
    popup.GetRandomLstAvatar();
    popup.LoadLastRank();
}

void RaceController::BehaviourLateUpdate(float /*deltaTime*/) {
    if (!Game().isHaveLevelRace || !raceSaveData || !Pool::Find<PlayerSecret>()) return;
    RaceSaveData& race = *raceSaveData;
    if (race.IsNewDate()) {
        // The date is reset before the popup opens, so the new day is handled once and not on
        // every frame.
        race.ResetNewDate();
        Save();
        if (race.isRaceOn) UI().popups->PopupLevelRace().ShowByItself();
    }
    // The flag waits until the home screen is clear of popups, so progress won in a level is still
    // shown on return. It is cleared even when the button is hidden, so the effect does not come
    // up late.
    if (race.isPlayerUpdated && IsAtHome() && !UI().IsShowPopups()) {
        if (ButtonLevelRace* button = homeButton(); button && button->node().ActiveInHierarchy()) {
            button->PlayAddEffect();
        }
        race.isPlayerUpdated = false;
    }
    // Only the time limit is polled here; finishers are looked for by the check that follows a win
    // and by the one at start.
    if (race.isRaceOn && IsOutOfTime()) CheckEndRace();
}

void RaceController::BehaviourPauseApp(bool isPause) {
    if (!isPause || !raceSaveData) return;
    raceSaveData->saveData = Time::Now();
    // Written directly and not through the save event, because an app in the background can be
    // ended without another callback.
    Services().DataSecure().SetObject(RACE_DATA_SECRET, raceSaveData);
    Services().SaveData();
}

void RaceController::OnWinGame() {
    if (!raceSaveData || !Game().isHaveLevelRace) return;
    RaceSaveData& race = *raceSaveData;
    if (!race.isRaceOn) return CountTowardsOffer();
    Log::Error("Race : On Win Game");
    race.isPlayerUpdated = true;
    // The player's step and finish are settled before the bots move, so a bot that reached the
    // flag since the last update is dealt with after the player.
    race.AddPlayerProgress(1);
    race.CheckPlayerFinished();
    UpdateProgressBot();
    Save();
    // A second win within the delay restarts it, so quick wins lead to one check. The callback
    // looks the controller up again instead of holding a pointer to it.
    m_endCheck.Kill();
    m_endCheck = tween::Delay(*this, kSecondsBeforeEndCheck, [] {
        if (auto* controller = Controllers::Find<RaceController>()) controller->CheckEndRace();
    });
    // Runs on real time, so a paused or slowed game does not hold the check back.
    m_endCheck.SetUnscaled();
}

/// Every eighth win outside a race brings the offer back; one due and not taken before the next win is dropped.
void RaceController::CountTowardsOffer() {
    if (!IsUnlock()) return;
    int& count = raceSaveData->numPendingOpenEvent;
    // The first win sets 7 and the next seven bring it down to 0, which is stored as -2 to mark an
    // offer as due on the eighth. The ninth win finds -2 and starts again from 7.
    if (count == 0 || count == -2) {
        count = kWinsBetweenOffers - 1;
    } else if (count >= 1) {
        --count;
        if (count == 0) count = -2;
    }
    Save();
}

void RaceController::UpdateHomeUI() {
    ButtonLevelRace* button = homeButton();
    if (!button) return;
    const bool isShown = IsUnlock();
    button->node().SetActive(isShown);
    if (isShown) button->UpdateUI();
}

void RaceController::StartRace() {
    RaceSaveData& race = *raceSaveData;
    // A result still owed or a race still running blocks the start; going on would overwrite the
    // record either one needs.
    if (race.isPendingEndEvent || race.isRaceOn) return;
    race.timeStartRace = Time::Now();
    race.isPlayerUpdated = false;
    // Counted before the draw, because GetListBot takes the number of the race now starting and
    // treats 1 as the first.
    race.AddRaceCount();
    race.StartRace(Config().GetListBot(race.raceCount));
    Save();
    if (!Game().isHaveLevelRace) return;
    UI().popups->PopupLevelRace().LoadLastRank();
    UpdateHomeUI();
}

void RaceController::UpdateProgressBot() {
    if (!raceSaveData || !raceSaveData->isRaceOn) return;
    RaceSaveData& race = *raceSaveData;
    // Progress is worked out from the start time on each call, so it does not depend on how often
    // this runs, and time spent with the app closed counts.
    const double elapsed = (Time::Now() - race.timeStartRace).TotalMinutes();
    for (CandidateSave& entry : race.candicates) {
        // A bot that has its place is left alone, so later calls cannot change that place.
        if (!entry.isBot || entry.rankFinished > 0) continue;
        const BotData* row = Config().GetBotData(entry.id);
        if (!row) continue;
        double sum = 0;
        for (const BotSpeed& band : row->speeds) {
            for (int level = band.minLevel; level <= band.maxLevel; ++level) {
                sum += band.minPerLevel;
                // With levels 1-2 at 5 minutes and 3-10 at 10, the sums run 5, 10, 20; after 17
                // minutes the bot stands at level 2. The break leaves just this band, but minutes
                // are above zero, so the sum keeps growing and no later band passes either.
                if (elapsed < sum) break;
                entry.progress = level;
            }
        }
        if (entry.progress == MAX_RACE_LEVEL) entry.rankFinished = race.GetRankFinished();
    }
}

void RaceController::CheckEndRace() {
    if (!raceSaveData || !raceSaveData->isRaceOn) return;
    // The bots are moved first, so the tests below see where everyone stands now and not at the
    // last win.
    UpdateProgressBot();
    RaceSaveData& race = *raceSaveData;
    const bool isOutOfTime = IsOutOfTime();
    if (!isOutOfTime && !race.IsAllCandicateFinished() && !race.IsPlayerFinished()) return;
    // Time takes precedence: a race that is both over its limit and finished is recorded as
    // "time".
    race.loseType = isOutOfTime ? "time" : "rank";
    UI().popups->PopupLevelRace().Hide();
    race.EndRace();
    Save();
    if (IsAtHome()) QueueResultAtHome();
    UpdateHomeUI();
}

bool RaceController::IsOutOfTime() const {
    return Time::Now() - raceSaveData->timeStartRace >= totalTimeRace;
}

/// The result stays owed in the record until it is paid; queueing it only shows it.
void RaceController::QueueResultAtHome() {
    Popups& popups = UI().popups;
    popups.PopupStack().AddPopup(popups.PopupRaceFinished());
    popups.PopupStack().ShowPopup();
}

void RaceController::AddPlayerProgress(int amount) {
    // The flag makes BehaviourLateUpdate play the button's effect. Unlike OnWinGame, this moves no
    // bots and schedules no check for the end.
    if (amount > 0) raceSaveData->isPlayerUpdated = true;
    raceSaveData->AddPlayerProgress(amount);
    raceSaveData->CheckPlayerFinished();
    Save();
}

std::string RaceController::GetDeadlineTime() const {
    if (!raceSaveData || !raceSaveData->isRaceOn) return "";
    const TimeSpan remain = raceSaveData->timeStartRace + totalTimeRace - Time::Now();
    // Held at zero, so a race past its limit but not yet ended shows no negative time.
    return BaseGameModuleUtilities::GetDeadlineTime(std::max(remain, TimeSpan{}));
}

void RaceController::DebugTimeStart() const {
    Log::Error("timeStartRace: " + ToJson(raceSaveData->timeStartRace));
    Log::Error(fmt::format("time passes: {}", (Time::Now() - raceSaveData->timeStartRace).TotalMinutes()));
}

}  // namespace Qelv::Race
