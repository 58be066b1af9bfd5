/*
 * Runs the offer made when the clock has run out. Show tells the player how much time is on offer,
 * taken from the config of the mode being played. OnContinueEvent reports an accepted offer, adds
 * that time and lets the board run again, while OnCloseCountTimeEvent records a refusal and the
 * reason for the loss.
 */
#include "modes/goods_sort/offers/popup_out_of_time.h"

#include "core/config/good_sort_config.h"
#include "core/core.h"
#include "features/daily_challenge/chosen_day.h"
#include "modes/colour_sort/board/good_sort_group.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "modes/goods_sort/tracking/goods_sort_events.h"
#include "services/hub/services_controller.h"
#include "tracking/ad_events.h"

namespace Qelv {

void PopupOutOfTime::Show() {
    PopupCountTime::Show();
    const bool isGoodSort = Game().gameMode == GameMode::GoodSort;
    const float seconds = isGoodSort ? Config().goodSortConfig->addTime : Config().stuffModeConfig->outOfTimeAddTime;
    // Kept as a fraction: 90 seconds give 1.5 and "minutes", and exactly 60 seconds give the
    // singular.
    const float minutes = seconds / 60;
    textHelperContinue->text = fmt::format("Add {} {} and continue?", minutes, minutes == 1 ? "minute" : "minutes");
}

void PopupOutOfTime::OnContinueEvent(bool isAds) {
    // A Stuff continue is reported however it was paid for; in the other modes only one paid by ad
    // is.
    if (Game().gameMode == GameMode::Stuff) {
        // A continue bought with gold saw no ad.
        if (isAds) Services().PushEvent(TrackingEvent::reward_ads_general{"continue"});
        ReportContinue(HelperType::StuffAddTime, isAds);
    } else if (isAds) {
        ChosenDay::Current().ReportAd("continue");
        Services().PushEvent(TrackingEvent::reward_ads_general{"dailychallenge"});
    }
    if (Game().gameMode == GameMode::GoodSort) Shared::GoodSortGroup().ResumeGameAddTime();
    if (!Game().IsStuffGame()) return;
    // The clock shows whole seconds, rounded down.
    StuffMode::Board().UseHelperAddTime(Config().stuffModeConfig->outOfTimeAddTime + 1);
    // The pause ends after the time is added, so the board does not resume on an empty clock. With
    // 60 seconds configured it gets 61, and UpdateTime still shows 01:00 just after play resumes.
    StuffMode::Board().OnPauseGame(false);
}

void PopupOutOfTime::OnCloseCountTimeEvent() {
    Game().gameLoseType = GameLoseType::OutOfTime;
    Services().PushEvent(TrackingEvent::SSM_RewardAdsContinue{HelperType::StuffAddTime, 0});
}

}  // namespace Qelv
