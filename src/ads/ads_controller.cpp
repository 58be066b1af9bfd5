/*
 * Turns game events into ads and the screens or levels that follow them, and puts the game's own
 * conditions before the services hub, which does the showing. Events arrive in OnEventRaise; the
 * end of a level goes straight to a result screen, while the step to a next game passes through
 * ShowFullAdsWithTime, whose closing callback raises the event that starts it.
 * TimeConditionFullAds supplies the spacing for those ads and is also handed on with rewarded
 * ones. The banner part keeps the game's wish in the hub's fields and fits the white strips to the
 * banner's height.
 */
#include "ads/ads_controller.h"

#include "core/core.h"
#include "core/utils/string_helper.h"
#include "engine/scene/made.h"
#include "features/daily_challenge/chosen_day.h"
#include "platform/device/device_info.h"
#include "services/ads/banner_ads_ui.h"
#include "services/hub/services_controller.h"
#include "shop/segments/user_segment_controller.h"
#include "ui/framework/screen_ui.h"
#include "ui/framework/ui_doors.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

namespace Play = EventList::GamePlay;

/// Among the kinds of daily quest.
constexpr int kWatchAdsQuest = 5;

/// Players who haven't paid get this spacing in their early levels, under the second interstitial rule.
constexpr int kEarlySpacingSeconds = 120;
// Both ends are included: levels 4 and 19 get the early spacing, 3 and 20 don't.
constexpr int kFirstEarlyLevel = 4, kLastEarlyLevel = 19;
constexpr float kEditorBannerPixels = 150;

}  // namespace

// Outside an editor the strips get their size when INIT_AD_DONE arrives, as the banner's height is
// asked from the ad service.
void AdsController::BehaviourStart() {
    // No ad network starts in an editor, so nothing else would size the strips there.
    if (Services().isEditor) UpdateWhiteBannerSize();
}

void AdsController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
    if (gameEvent == Play::END_LEVEL_ADS_DAILY_CHALLENGE) {
        EndDailyChallenge();
    } else if (gameEvent == Play::END_LEVEL_ADS) {
        EndLevel();
    } else if (gameEvent == Play::NEW_LEVEL_ADS) {
        StartNextLevel();
    } else if (gameEvent == EventList::Service::INIT_AD_DONE) {
        UpdateWhiteBannerSize();
    }
}

void AdsController::EndLevel() {
    if (!PlayRoot().IsClosedLevelWon()) return RaiseEvent(Play::SHOW_LEVEL_LOSE, {this});

    const bool hasChest = Game().isMilestoneLevel && Game().gameMode == GameMode::Stuff && Game().isHaveSagaMap;
    // When no chest screen is found, the level falls through to the ordinary win event, so a won
    // level still gets an end.
    if (ScreenUI* chest = hasChest ? UI().FindScreen<PopupMilestoneReward>() : nullptr) return chest->Show();
    RaiseEvent(Game().IsInDailyMode() ? Play::SHOW_LEVEL_WIN_DAILYCHALLENGE : Play::SHOW_LEVEL_WIN, {this});
}

void AdsController::EndDailyChallenge() {
    // The delay given here has no effect, since ShowFullAdsWithTime ignores its first argument.
    // The new game starts from the closing callback, so it comes with or without an ad.
    ShowFullAdsWithTime(Game().timeDelayFullAds, [] {
        // Read when the callback runs, not when the level ends, so a day chosen in between is the
        // one that is played.
        const ChosenDay& day = ChosenDay::Current();
        RaiseEvent(Play::NEW_GAME, {nullptr, true, day.choosingMonth, day.choosingDay});
    });
}

void AdsController::StartNextLevel() {
    const auto start = [] { RaiseEvent(Play::NEW_GAME); };
    // A tutorial goes on at once, without even asking the hub for an ad.
    if (PlayRoot().IsTutorialPlay()) return start();
    ShowFullAdsWithTime(0, start);
}

// Falls back to the game's general delay when segments are off, their controller isn't found or
// the player has no row. For a player with a row, the early levels come first and the row's own
// delay second. With isHaveSFAv2 on, a Nonpay player at level 10 gets 120 seconds even if the row
// says 60; at level 20 the row's 60 applies.
float AdsController::TimeConditionFullAds() const {
    auto* segments = Game().isHaveUserSegment ? Controllers::Find<Qelv::UserSegmentController>() : nullptr;
    const UserSegmentData* row = segments ? segments->CurrentUserSegmentType() : nullptr;
    if (!row) return Game().timeDelayFullAds;

    const int level = PlayerData().levelStuff;
    const bool hasNotPaid = row->SegmentType == SegmentType::Nonpay || row->SegmentType == SegmentType::NA;
    if (Game().isHaveSFAv2 && hasNotPaid) {
        Log::Error(fmt::format("PlayerData.levelStuff {}", level));
        if (level >= kFirstEarlyLevel && level <= kLastEarlyLevel) return kEarlySpacingSeconds;
    }
    // A row with zero or less sets no delay of its own, so the general one is used.
    return row->SFADelayTime > 0 ? static_cast<float>(row->SFADelayTime) : Game().timeDelayFullAds;
}

bool AdsController::ShowFullAdsWithTime(float, Action closeCallback, Action canShowCallback,
                                        const std::string& position) {
    // The gate looks at bestLevelStuff, while the spacing above goes by levelStuff. The callback
    // must run here too, because callers start the next game from it.
    if (PlayerData().bestLevelStuff < Game().LevelStartSFA) {
        Invoke(closeCallback);
        return false;
    }
    return Services().ShowFullAdsWithTime(TimeConditionFullAds(), closeCallback, canShowCallback, position);
}

void AdsController::ShowFullAds(const std::string& position, Action closeCallback) {
    // Goes past both the level gate and the spacing, so a caller that wants either must use
    // ShowFullAdsWithTime.
    Services().ShowFullAds(position, std::move(closeCallback));
}

void AdsController::ShowRewardAds(Action closeCallback, Action skipCallback, bool) {
    // The quest credit is raised before the caller's callback, so it is already counted when the
    // reward is given. Both sit in the grant and are left out when the ad is skipped.
    const auto grant = [self = Ref(this), closeCallback] {
        RaiseEvent(EventList::DailyTask::UPDATE_TASK, {self, kWatchAdsQuest});
        Invoke(closeCallback);
    };
    Services().ShowRewardAds(grant, std::move(skipCallback), TimeConditionFullAds());
}

bool AdsController::IsCanShowFullAds() const {
    return Services().IsCanShowFullAds();
}

bool AdsController::IsCanShowFullAdsWithTime(float timeCondition) const {
    return Services().IsCanShowFullAdsWithTime(timeCondition);
}

float AdsController::TimeFromLastFullAds() const {
    const auto last = Services().LastFullAdsTime();
    // Infinity compares as longer than any spacing, so callers need no special case for a run
    // without an ad.
    return last ? static_cast<float>(Time::RealSinceStart() - *last) : std::numeric_limits<float>::infinity();
}

bool AdsController::IsNoAds() const {
    return PlayerData().isNoAds;
}

void AdsController::LocateController() {
    BaseController::LocateController();
    // Registers the same object under the interface as well, so that code which knows only
    // IBannerSwitch can find it.
    Controllers::AddAs<IBannerSwitch>(this);
}

void AdsController::ActiveBanner(bool isActive) {
    Log::Error(fmt::format("Custom Active Banner {}", StringHelper::GetFlag(isActive)));
    // The wish is stored before the banner is switched, so the hub's fields already agree with the
    // call below.
    Services().isCustomActiveBanner = true;
    Services().customActiveBannerStatus = isActive;
    Services().SetActiveBanner(AdsEnum::BANNER_BOTTOM, isActive);
}

void AdsController::UpdateWhiteBannerSize() {
    Log::Warning("UpdateWhiteBannerSize");
    const float bannerHeight = Services().isEditor ? kEditorBannerPixels : Services().Ads().GetBannerHeight();
    // The banner's height comes in screen pixels and the strip's in design units, hence the ratio;
    // the margin is in design units already and isn't scaled. On a screen twice as tall as the
    // design, 150 pixels become 75 units plus the margin.
    const float stripHeight = BannerAdsUI::kMargin + bannerHeight * kDesignSize.y / Screen::Height();
    const std::pair<const char*, float> measures[] = {
        {"screen DPI", platform::DeviceInfo::Dpi()},  {"bannerHeight", bannerHeight},
        {"Screen.safeArea.height", Screen::Height()}, {"screen height", Screen::Height()},
        {"canvasScaler ref height", kDesignSize.y},   {"scaleBannerHeight", stripHeight}};
    for (const auto& [label, value] : measures) Log::Warning(fmt::format("{}: {}", label, value));
    for (const auto& strip : Made<BannerAdsUI>::All()) strip->SetSize(stripHeight);
}

}  // namespace Qelv
