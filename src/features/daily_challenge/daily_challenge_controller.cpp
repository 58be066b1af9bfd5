#include "features/daily_challenge/daily_challenge_controller.h"

#include "core/core.h"
#include "core/player/player_secret_daily_challenge.h"
#include "services/storage/data_controller.h"

namespace Qelv {

void DailyChallengeController::BehaviourAwake() {
    auto& data = Controllers::Get<DataController>();
    auto record = data.LoadData<PlayerSecretDailyChallenge>(PLAYER_DATA_DAILYCHALLENGE_KEY);
    Pool::Set(record);
    data.SetAutoSaveObject(PLAYER_DATA_DAILYCHALLENGE_KEY, record);
}

void DailyChallengeController::BehaviourStart() {
    RaiseEvent(EventList::NONE);
}

void DailyChallengeController::BehaviourUpdate(float /*deltaTime*/) {
    // A record of last year, whether loaded or kept past New Year's midnight, would sell this year's days as done.
    if (DataDailyChallenge().SetupNewMonthChallenge()) RaiseEvent(EventList::SAVE_DATA);
}

void DailyChallengeController::SetCompletedDay(int month, int day) {
    DataDailyChallenge().months[month].days[day] = PlayerSecretDailyChallenge::kCompleted;
    RaiseEvent(EventList::SAVE_DATA);
}

void DailyChallengeController::SetWonDay(int month, int day) {
    // A day won again leaves a star still to be seen where it was.
    if (!IsCompletedDay(month, day)) {
        isShowDailyEffect = true;
        effectMonth = month;
        effectDay = day;
    }
    SetCompletedDay(month, day);
}

bool DailyChallengeController::IsCompletedDay(int month, int day) const {
    return DataDailyChallenge().IsCompletedDay(month, day);
}

}  // namespace Qelv
