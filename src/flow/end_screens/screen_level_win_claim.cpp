// Multiplying the level's gold for a rewarded ad, after which the screen leaves by itself.

#include "ads/ads_controller.h"
#include "core/core.h"
#include "features/daily_challenge/chosen_day.h"
#include "features/leaderboard/fake_leaderboard_controller.h"
#include "flow/end_screens/end_game_reward.h"
#include "flow/end_screens/screen_level_win.h"
#include "modes/goods_sort/tracking/goods_sort_events.h"
#include "services/hub/services_controller.h"
#include "tracking/ad_events.h"
#include "tracking/level_events.h"

namespace Qelv {

// The bonus and the multiplier are read once the bar has stopped and are captured by value, so the
// bar can run again during the ad without changing what is paid. With a goldReward of 50 and 150
// on the bar, the bonus is 100.
void ScreenLevelWin::OnClickGetX2() {
    Services().PushEvent(TrackingEvent::Game_over_interaction{true, "x3gold"});
    endGameReward->StopAnim();
    const int bonus = endGameReward->ClaimedGold() - Game().goldReward;
    const float mul = endGameReward->Mul();
    const Action goOn = [this] { endGameReward->ResumeAnim(); };
    AdsController().ShowRewardAds(WhileAlive(*this, [=, this] { OnClaimEarned(bonus, mul); }), WhileAlive(*this, goOn));
    // An ad that is closed early calls nobody back. Game time stands while one plays.
    After(0.5f, goOn);
}

// The exchange lets the first call through and drops repeats, so one showing can't pay the bonus
// twice. CollectThen reads the same flag later and skips its own flights.
void ScreenLevelWin::OnClaimEarned(int bonus, float mul) {
    if (std::exchange(m_isClaimedGold, true)) return;
    const int total = Game().goldReward + bonus;
    Services().PushEvent(TrackingEvent::reward_ads_general{"x3_gold"});
    RaycastBtns(false);
    if (IsDailyChallenge()) {
        ChosenDay::Current().ReportAd("endreward");
        Services().PushEvent(TrackingEvent::reward_ads_general{"dailychallenge"});
    }
    // Just the bonus is added here, while the total is for the coin flight, the label and
    // tracking: with a goldReward of 50 and a bonus of 100, 100 is added and 150 flies.
    PlayerData().AddGold(IsDailyChallenge() ? bonus : std::max(bonus, 0), "endgame", true);
    RaiseEvent(EventList::SAVE_DATA);

    // The landing of the coins is what moves the player on. The piggy bank and the hammer play
    // alongside and nothing waits for them.
    PlayCoinEffect(total, [this] { AfterClaim(); });
    PlayPiggyEffect();
    HandleGetHammerReward();
    ReportClaim(total, mul);
    HandleAfterClaimX3(total);
}

void ScreenLevelWin::ReportClaim(int total, float mul) {
    if (!IsGoodsSort()) {
        const int totalStar = Game().isHaveLeaderboard ? FakeLeaderboardController().Trophies() : 0;
        return Services().PushEvent(TrackingEvent::GetX2GoldReward{.star = m_numStar, .totalStar = totalStar});
    }
    Services().PushEvent(TrackingEvent::SSM_RewardAdsGetX2Gold{Game().goldReward});
    Services().PushEvent(TrackingEvent::ra_x3gold{total, fmt::format("x{}", mul)});
}

// The label swells by 0.3 over its current scale, changes its text at the peak and shrinks back,
// so the new amount appears while the eye is on it.
void ScreenLevelWin::HandleAfterClaimX3(int rewardGold) {
    const float scale = coinTxt->node().LocalScale().x;
    Sequence(*this)
        .Append(tween::Scale(coinTxt, scale + 0.3f, 0.4f).SetEase(Ease::InQuad))
        .AppendCallback([this, rewardGold] { coinTxt->text = fmt::format("x{}", rewardGold); })
        .Append(tween::Scale(coinTxt, scale, 0.25f))
        .SurviveKillAll();
    for (const auto& button : {btnNext, btnGetX2, btnGetX2Decor}) SetActive(button, false);
    endGameReward->SetActive(false);
}

// The cases are in order of priority. The lucky wheel's popup takes playOn along, while the
// decoration unlock is tested ahead of the ad and opened after it.
void ScreenLevelWin::AfterClaim() {
    constexpr float kPause = 0.2f;
    if (IsGoodsSort()) return AfterGoodsSortClaim();
    if (IsDailyChallenge()) return ShowInterstitial([this] { OpenDailyChallenge(); });

    const Action playOn = [this] { ShowInterstitial([this] { StartTileMatch(kPause); }); };
    if (OpensLuckyWheelUnlock(playOn)) return;
    if (IsDecorationUnlockDue()) return ShowInterstitial([this] { OpensDecorationUnlock(); });
    if (!StopsAtLeaderboard()) playOn();
}

// The bonus may have made the next level affordable, so the price is worked out again before the
// buttons take touches. A price of 0 shows neither the lock nor the gold.
void ScreenLevelWin::AfterGoodsSortClaim() {
    const bool canPay = ShowNextPrice();
    const bool isFree = NextLevelPrice() == 0;
    m_objNextLock->SetActive(!isFree && !canPay);
    m_objNextGold->SetActive(!isFree && canPay);
    RaycastBtns(true);
    if (StopsAtLeaderboard() || CheckUnlockItem()) return;
    if (Game().isHaveDecoration) return RaiseEventDelay(0.2f, EventList::GamePlay::SHOW_DECO);
    StartBestLevel();
}

}  // namespace Qelv
