#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/signal.h"

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded };
enum class BannerPosition { TopCentre, BottomCentre };
enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

/// One paid showing of an ad.
struct AdImpression {
    /// In US dollars.
    double revenue = 0;
    std::string networkName, adUnitId, placement, adFormat;
};

/// What the mediation SDK tells about the ads of one format. The texts of the failures are error code names.
struct AdNotices {
    engine::Signal<> loaded, hidden, rewardEarned, clicked, expanded, collapsed;
    engine::Signal<const std::string&> loadFailed, displayFailed;
    engine::Signal<const std::string& /*adUnitId*/, const AdImpression&> revenuePaid;
};

/// The ad-mediation SDK. Every notice comes on a later frame than the request that it answers.
class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    /// Answers every Start.
    engine::Signal<ConsentDialogState> started;
    virtual AdNotices& Notices(AdFormat format) = 0;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetVerboseLogging(bool isVerbose) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetUnitExtraParameter(const std::string& unit, const std::string& key, const std::string& value) = 0;
    /// Like a unit's extra parameter, but it stays on the device.
    virtual void SetLocalExtraParameter(const std::string& unit, const std::string& key, const std::string& value) = 0;
    virtual void Start(const std::vector<std::string>& units) = 0;
    virtual bool IsInitialized() const = 0;
    /// What its mediation debugger has to say, for a tester.
    virtual std::string DebugReport() const = 0;
    virtual std::string CountryCode() const = 0;

    /// For the two full-screen formats. A show ends in `displayFailed` or `hidden`; a reward comes before `hidden`.
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Show(AdFormat format, const std::string& unit) = 0;

    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void SetBannerBackground(const std::string& unit, engine::Color color) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    /// In density-independent points, for a banner of that width; -1 is the whole screen.
    virtual float AdaptiveBannerHeight(float width) const = 0;
    /// Screen pixels to a point.
    virtual float ScreenDensity() const = 0;
};

}  // namespace platform
