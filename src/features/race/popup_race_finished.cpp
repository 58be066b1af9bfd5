/*
 * Shows the player's final place and pays for it once. ShowRank reads the place and its rewards;
 * the OK button then hands the rewards to the reward popup, or closes the result at once when
 * there are none. The pending flag in the saved record ties these steps together: while it is set
 * the result is owed, and Settle clears it.
 */
#include "features/race/popup_race_finished.h"

#include "core/core.h"
#include "core/player/race_save_data.h"
#include "features/race/race_config.h"
#include "features/race/race_controller.h"
#include "flow/rewards/popup_get_reward.h"
#include "services/hub/services_controller.h"
#include "tracking/contest_events.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

constexpr int kPaidPlaces = 3;

RaceSaveData& Record() {
    return Pool::Require<RaceSaveData>();
}

}  // namespace

void PopupRaceFinished::Awake() {
    BasePopup::Awake();
    SetEvent(btnOK, [this] { OnOKClick(); });
}

void PopupRaceFinished::Show() {
    BasePopup::Show();
    ShowRank();
}

void PopupRaceFinished::ShowRank() {
    try {
        const RaceSaveData& race = Record();
        m_place = race.PlaceOfPlayer();
        rewards = Race::RaceController::Config().RewardsOfPlace(m_place);
        const bool isTop = m_place <= kPaidPlaces;
        rankTxt->text = fmt::format("#{}", m_place);
        rankTxt->node().SetActive(!isTop);
        // Place 1 takes sprite 0 and place 3 takes sprite 2; at() throws for a place below 1,
        // which is caught and logged.
        if (isTop) imgRank->sprite = sprRanks.at(m_place - 1);
        SetActive(objRankTop, isTop);
        SetActive(objTxtReward, isTop);
        SetActive(objRankNormal, !isTop);
        SetActive(objTxtTryNextTime, !isTop);
        txtClaim->text = isTop ? "Claim" : "OK";
        const std::string result = isTop ? "win" : race.loseType;
        // Settle has not counted this win yet, so it is added here: 4 earlier wins and a second
        // place report 5.
        Services().PushEvent(TrackingEvent::level_race_gameover{result, m_place, race.eventWinCount + isTop});
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
    }
}

void PopupRaceFinished::Settle(int place) {
    RaceSaveData& race = Record();
    // Makes a repeated call harmless: the win is counted only while the result is owed.
    if (!race.isPendingEndEvent) return;
    race.isPendingEndEvent = false;
    if (place <= kPaidPlaces) ++race.eventWinCount;
}

void PopupRaceFinished::OnOKClick() {
    if (!Record().isPendingEndEvent) return Hide();
    if (rewards.empty()) {
        Settle(m_place);
        RaiseEvent(EventList::SAVE_DATA);
        return Hide();
    }
    try {
        PopupGetReward& reward = UI().popups->PopupGetReward();
        reward.Show(rewards,
                    WhileAlive(*this,
                               [this, &reward](bool isX2) {
                                   reward.Hide();
                                   RaiseEvent(EventList::SAVE_DATA);
                                   Hide();
                                   ReportComplete(isX2);
                               }),
                    {.position = "levelrace", .showFAOnClaim = false, .isHavex2 = true});
        // The place is copied and Settle is static, so granting does not need this popup to be
        // alive.
        reward.OnGrantedEvent = [place = m_place] { Settle(place); };
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        // If nothing was granted, the result is still owed and the side button can open it again.
        Hide();
    }
}

void PopupRaceFinished::ReportComplete(bool isX2) const {
    Services().PushEvent(TrackingEvent::level_race_complete{isX2, Record().eventWinCount});
}

}  // namespace Qelv
