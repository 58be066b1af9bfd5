/*
 * Shows a gift of gold, asks for a full-screen ad one second later, then pays the gold and closes.
 * Show and ShowAdBreak both go through Open, which hides the header, pauses a running level and
 * starts the wait; the ad's callback runs GrantGold, whose coin effect ends by hiding the popup.
 * m_hasPausedLevel and m_hasSavedHeader remember what the opening changed, and Hide undoes only
 * that.
 */
#include "shop/midgame/popup_midgame_segment.h"

#include "ads/ads_controller.h"
#include "core/core.h"
#include "core/level/level_in_play.h"
#include "services/hub/services_controller.h"
#include "shop/catalogue/product_rules.h"
#include "shop/offers/offer_popups.h"
#include "tracking/ad_events.h"
#include "ui/effects/effect_coin_claim.h"
#include "ui/framework/tap_guard.h"
#include "ui/framework/ui_group.h"
#include "ui/header/panel_header.h"

namespace Qelv {
namespace {

constexpr int kAdBreakGold = 25;
constexpr int kLeastSegmentGold = 50, kMostSegmentGold = 99;
constexpr int kLevelsBetweenNoAdsOffers = 5;

bool IsInLevel() {
    return Shared::UI().IsShowing<ScreenInGameStuffMode>();
}

}  // namespace

void PopupMidgameSegment::Show() {
    Open(false, Random::Range(kLeastSegmentGold, kMostSegmentGold + 1), {});
}

void PopupMidgameSegment::ShowAdBreak(Action OnAdsDoneEvent) {
    // Open has the same test, but without this one a refused call would still count an ad break
    // and save the header again.
    if (IsShow) return;
    // Comes before the header is saved, because Open resets m_hasSavedHeader.
    Open(true, kAdBreakGold, std::move(OnAdsDoneEvent));
    CountAdBreak();

    // The header has one snapshot, and an open shop needs it.
    m_hasSavedHeader = !UI().IsShowing<PopupShop>();
    if (!m_hasSavedHeader) return;
    UI().PanelHeader().SaveStatus();
    if (IsInLevel()) UI().PanelHeader().ShowGoldOnly();
}

void PopupMidgameSegment::Open(bool isAdsBreak, int gold, Action onGranted) {
    if (IsShow) return;
    BasePopup::Show();
    m_isAdsBreak = isAdsBreak;
    m_goldEarn = gold;
    m_txtGold->text = fmt::format("x{}", gold);
    txtGoldHeader->text = std::to_string(PlayerData().gold);
    UI().PanelHeader().node().SetActive(false);

    m_hasSavedHeader = false;
    // A level that was paused already is not noted, so Hide does not end a pause that began
    // elsewhere.
    m_hasPausedLevel = IsInLevel() && !Level().IsPauseGame();
    if (m_hasPausedLevel) Level().OnPauseGame(true);

    // The gold is paid before the caller's action runs, so that action already sees the new total.
    const Action onAdClosed = WhileAlive(*this, [this, onGranted] {
        GrantGold();
        Invoke(onGranted);
    });
    m_waitForAd = tween::Delay(*this, 1, [isAdsBreak, onAdClosed] {
        AdsController().ShowFullAds(isAdsBreak ? "adsbreak" : "midgame", onAdClosed);
    });
    // The wait has to run out while the level is paused and when other tweens are killed, or the
    // ad would not come. OnDisable is what ends it early.
    m_waitForAd.SetUnscaled().SurviveKillAll();
}

void PopupMidgameSegment::CountAdBreak() {
    PlayerSecret& player = PlayerData();
    // Must come before the new time is stored. With 3 breaks counted yesterday, the first one
    // today sets 0 and then counts 1.
    if (DateTime::Clamped(player.adBreakLastTime).Date() != Time::Today()) player.adBreakShowToday = 0;
    ++player.adBreakShowToday;
    player.adBreakLastTime = Time::Now().Ticks();
    Services().PushEvent(TrackingEvent::sfa_adsbreak{IsInLevel(), player.adBreakShowToday});
}

void PopupMidgameSegment::GrantGold() {
    PlayerData().AddGold(m_goldEarn, m_isAdsBreak ? "adsbreak" : "");
    RefreshGoldDisplays();
    const int total = PlayerData().gold;
    // The gold is already paid, so the counter is set back for the effect: a total of 125 after a
    // gift of 25 starts at 100.
    txtGoldHeader->text = std::to_string(total - m_goldEarn);
    m_EffectCoinClaim->SpawnEffect(txtGoldHeader, Vec2(m_TransCoinIconHeader->Position()), m_goldEarn, total,
                                   [this] { OnHideClick(); });
}

// Also when a change of screen takes the popup away, past Hide.
void PopupMidgameSegment::OnDisable() {
    // Keeps the ad from opening once the popup is gone.
    m_waitForAd.Kill();
    // The UI group may be gone before the popup, so it is looked up and tested.
    if (auto* ui = Pool::Find<UIGroup>()) ui->PanelHeader().node().SetActive(true);
}

void PopupMidgameSegment::Hide() {
    if (IsHide()) return;
    BasePopup::Hide();
    if (m_hasSavedHeader) {
        UI().PanelHeader().LoadStatus();
        if (IsInLevel()) UI().PanelHeader().SetActiveIngame(true, false);
    }
    // Nothing to resume if this popup did not pause the level or the level's screen has been left.
    if (!m_hasPausedLevel || !IsInLevel()) return;

    if (IsNoAdsOfferDue()) {
        // That popup resumes the level.
        PlayerData().lastLevelMidgameSegmentShowRemoveAds = PlayerData().bestLevelStuff;
        PopupNoAds& offer = UI().popups->PopupNoAds();
        offer.Show("maingame", false);
        TapGuard::Cover(offer.node());
    } else {
        Level().OnPauseGame(false);
    }
}

bool PopupMidgameSegment::IsNoAdsOfferDue() const {
    const PlayerSecret& player = PlayerData();
    if (m_isAdsBreak || player.isNoAds) return false;
    const int lastOffer = player.lastLevelMidgameSegmentShowRemoveAds;
    // A negative value means no offer so far. After an offer at level 10 the next is due at 16,
    // since 15 - 10 is not more than 5.
    return lastOffer < 0 || player.bestLevelStuff - lastOffer > kLevelsBetweenNoAdsOffers;
}

}  // namespace Qelv
