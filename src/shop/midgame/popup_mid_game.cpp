/*
 * Runs the half-way break in one of two forms, plain or for a blind level. Show picks the form, a
 * title and the gold; each button wired in Awake then makes an ad call, and the callback of that
 * call finishes the job and hides the popup. The drawn amount waits in _rewardGold until GrantGold
 * pays it.
 */
#include "shop/midgame/popup_mid_game.h"

#include "ads/ads_controller.h"
#include "core/core.h"
#include "core/level/level_in_play.h"
#include "core/random/random_single_object.h"
#include "services/hub/services_controller.h"
#include "tracking/ad_events.h"
#include "tracking/level_events.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

constexpr int kLeastGold = 12, kMostGold = 19;

}  // namespace

void PopupMidGame::Awake() {
    BasePopup::Awake();
    // All three buttons go through this one lambda, so the common click event is raised before the
    // button's own action.
    const auto wire = [this](const Ref<Button>& button, void (PopupMidGame::*onClick)()) {
        SetEvent(button, [this, onClick] {
            RaiseEvent(EventList::GamePlay::ON_CLICK_BUTTON);
            (this->*onClick)();
        });
    };
    wire(btnLetPlay, &PopupMidGame::OnLetPlayClick);
    wire(btnBlindModeReveal, &PopupMidGame::OnRevealClick);
    wire(btnBlindModeNoThanks, &PopupMidGame::OnNoThanksClick);
}

void PopupMidGame::OnDestroy() {
    // Show hands this list to the static picker, so it is taken out there before the popup and its
    // list are gone.
    RandomSingleObject<std::string>::Remove(lstContentTitle);
}

void PopupMidGame::Show() {
    BasePopup::Show();
    UI().UpdateGold();
    UI().SetActiveGroupGold(true);

    const LevelInPlay* level = Shared::LevelOfMode(GameMode::TripleTile);
    // `level` may be null, so it is tested before the question about hidden tiles; without a level
    // the plain form shows.
    const bool isBlind = Game().isBlindLevel() && !Game().IsInDailyMode() && level && level->IsHaveHiddenTile();
    for (Node& part : {panelNormal, panelNormalContent}) part.SetActive(!isBlind);
    for (Node& part : {panelBlindMode, panelBlindModeContent}) part.SetActive(isBlind);

    txtTitle->text = RandomSingleObject<std::string>::GetRandom(lstContentTitle);
    Services().PushEvent(TrackingEvent::ShowMidgame{});
    // Drawn once per showing and kept, so that the sum paid is the sum shown.
    _rewardGold = Random::Range(kLeastGold, kMostGold + 1);
    txtGold->text = fmt::format("x{}", _rewardGold);
}

void PopupMidGame::OnLetPlayClick() {
    AdsController().ShowFullAdsWithTime(Game().timeDelayFullAds, WhileAlive(*this, [this] { GrantGold(); }));
    Services().PushEvent(TrackingEvent::ClickBtnClaimMidGame{});
}

void PopupMidGame::GrantGold() {
    // The callback may come when the popup is already hidden, and then nothing is paid.
    if (IsHide()) return;
    UI().SetActiveGroupGold(true);
    // Refreshed before the gold is added, so the counter starts from the total without the reward.
    UI().UpdateGold();
    PlayerData().AddGold(_rewardGold);
    const Action fadeCounter = [] { UI().SetActiveGroupGoldFade(false, 0.3f); };
    RaiseEvent(EventList::GamePlay::FAKE_EFFECT_ADD_GOLD, {this, _rewardGold, fadeCounter});
    Hide();
}

void PopupMidGame::OnRevealClick() {
    AdsController().ShowRewardAds(WhileAlive(*this, [this] {
        // Looked up again, since the level seen in Show may be gone by the time the ad ends.
        if (LevelInPlay* level = Shared::LevelOfMode(GameMode::TripleTile)) level->BlindModeReveal();
        Hide();
    }));
    Services().PushEvent(TrackingEvent::ShowRewardAdsBlindModeReveal{});
}

void PopupMidGame::OnNoThanksClick() {
    AdsController().ShowFullAdsWithTime(Game().timeDelayFullAds, WhileAlive(*this, [this] { Hide(); }));
    Services().PushEvent(TrackingEvent::ClickBtnLetPlay{});
}

}  // namespace Qelv
