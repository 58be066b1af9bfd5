#pragma once

#include "core/base_behaviour.h"
#include "ui/framework/ui_doors.h"

namespace Qelv {

/// The one place where game code asks for ads. On top of the services hub it applies the game's own rules: no
/// interstitial in the first levels, a spacing that depends on what the player spends, and quest credit for rewarded
/// ads. It also hands a finished level over to its end screen, and sizes the banner strips. Any callback may be empty.
class AdsController : public BaseController<Qelv::AdsController>,
                      public IEventListener,
                      public IEventStart,
                      public IBannerSwitch {
public:
    void BehaviourStart() override;
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;

    /// An interstitial, if the player is far enough and the last one long enough ago. `closeCallback` runs exactly
    /// once, at once or after the ad; `canShowCallback` runs before it when an ad was seen. `timeCondition` is always
    /// replaced by TimeConditionFullAds. False when no ad was tried.
    bool ShowFullAdsWithTime(float timeCondition, Action closeCallback, Action canShowCallback = {},
                             const std::string& position = {});
    /// An interstitial whatever the level and the time.
    void ShowFullAds(const std::string& position, Action closeCallback);
    /// `closeCallback` grants the reward, and `skipCallback` says that no ad could be shown. Neither runs when the
    /// player closes the ad early, so don't lock a screen to wait for them.
    void ShowRewardAds(Action closeCallback, Action skipCallback = {}, bool isResetInterCD = true);

    bool IsCanShowFullAds() const;
    bool IsCanShowFullAdsWithTime(float timeCondition) const;
    /// The real seconds that must lie between two interstitials.
    float TimeConditionFullAds() const;
    /// Infinite before the first one of a run.
    float TimeFromLastFullAds() const;
    bool IsNoAds() const;

    /// From the first call on, the banner follows this and not the hub's own wishes.
    void ActiveBanner(bool isActive) override;
    void UpdateWhiteBannerSize() override;
    void LocateController() override;

    /// Opens the end screen of the level that was closed last.
    void EndLevel();

private:
    void StartNextLevel();
    /// After a daily challenge, a gated interstitial and then the next level, with the chosen day.
    void EndDailyChallenge();
};

}  // namespace Qelv
