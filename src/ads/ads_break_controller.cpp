/*
 * Decides, as the game loses and regains focus, whether a returning player gets an ad break.
 * Losing focus notes the time and adds the stretch just played to a running sum; regaining it
 * weighs the time away and that sum against two minimums. A break sets the sum back to zero, while
 * a refusal keeps it and only starts a new stretch.
 */
#include "ads/ads_break_controller.h"

#include "ads/ads_controller.h"
#include "core/core.h"
#include "core/utils/string_helper.h"
#include "shop/midgame/popup_midgame_segment.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

constexpr double kMinSecondsAway = 30;
constexpr double kMinSecondsPlayed = 60;

}  // namespace

void AdsBreakController::OnApplicationFocus(bool focus) {
    Log::Error(fmt::format("focus {}", StringHelper::GetFlag(focus)));
    if (focus) {
        StartRoutine(CheckAfterReturn());
    } else {
        DoCheckAdsBreak(false);
    }
}

Routine AdsBreakController::CheckAfterReturn() {
    // The return is judged one real second after the focus comes back, so that second counts as
    // time away.
    co_await RealSeconds(1);
    DoCheckAdsBreak(true);
}

void AdsBreakController::DoCheckAdsBreak(bool focus) {
    try {
        if (CouldShowAd()) focus ? OnReturn() : OnLeave();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

bool AdsBreakController::CouldShowAd() {
    // These conditions guard leaving as well as returning, so while they fail neither the clock
    // nor the sum is touched.
    if (!Game().isHaveAdsBreak || PlayerData().bestLevelStuff < Game().LevelStartSFA) return false;
    const Qelv::AdsController& ads = AdsController();
    return !ads.IsNoAds() && ads.IsCanShowFullAdsWithTime(ads.TimeConditionFullAds());
}

void AdsBreakController::OnLeave() {
    m_tmp_timePause = Time::Now();
    // Adds only the latest stretch. With 40 seconds played, a short absence and 25 more played,
    // the sum is 65 and passes the minimum of 60.
    secFromLastAdsBreak += (Time::Now() - m_tmp_timeShowAdsBreak).TotalSeconds();
}

void AdsBreakController::OnReturn() {
    const double away = (Time::Now() - m_tmp_timePause).TotalSeconds();
    Log::Error(fmt::format("sec {}.from last {}", away, secFromLastAdsBreak));

    const bool isBlocked = UI().IsShowing<PopupPurchased>() || UI().IsShowing<PopupLoading>();
    if (away < kMinSecondsAway || secFromLastAdsBreak < kMinSecondsPlayed || isBlocked) {
        // The stretch restarts here but the sum stays, so short visits add up to the minute.
        m_tmp_timeShowAdsBreak = Time::Now();
        return;
    }
    showAdBreak(WhileAlive(*this, [this] {
        // The new stretch begins when the break is over, so time spent in it doesn't count as
        // play.
        m_tmp_timeShowAdsBreak = Time::Now();
        secFromLastAdsBreak = 0;
    }));
}

void AdsBreakController::ShowPopup(Action onDone) {
    UI().popups->PopupMidgameSegment().ShowAdBreak(std::move(onDone));
}

}  // namespace Qelv
