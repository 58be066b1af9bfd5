#pragma once

#include <array>
#include <optional>
#include <set>

#include "platform/standins/ads/mediation_sdk.h"
#include "platform/standins/ads/test_ad_views.h"
#include "platform/standins/held_answers.h"

namespace platform {

/// An ad network with three test ads of its own, which it really shows. A full-screen one takes all input and freezes
/// game time, as on a phone.
///
/// Scripted as "ads": ok, no-fill, fail (shows fail), silent (starts and loads aren't answered), watched and
/// closed-early (full-screen ads end that way by themselves, unseen), revenue DOLLARS (for each impression).
/// Scripted as "consent": applies (the default), unknown, does-not-apply.
class LocalMediationSdk final : public IMediationSdk {
public:
    explicit LocalMediationSdk(Platform& platform);

    /// Once a frame, also while game time is frozen.
    void Update();

    AdNotices& Notices(AdFormat format) override { return m_Notices.at(static_cast<int>(format)); }
    void SetSdkKey(const std::string&) override {}
    void SetVerboseLogging(bool) override {}
    void SetHasUserConsent(bool) override {}
    void SetExtraParameter(const std::string&, const std::string&) override {}
    void SetUnitExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void SetLocalExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void Start(const std::vector<std::string>& units) override;
    bool IsInitialized() const override { return m_IsInitialized; }
    std::string DebugReport() const override;
    std::string CountryCode() const override { return "ZZ"; }

    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit) override;

    void CreateBanner(const std::string& unit, BannerPosition position) override;
    void SetBannerBackground(const std::string&, engine::Color color) override { m_Banner.background = color; }
    void ShowBanner(const std::string&) override { m_Banner.isWanted = true; }
    void HideBanner(const std::string&) override { m_Banner.isWanted = false; }
    float AdaptiveBannerHeight(float /*width*/) const override { return kBannerPoints; }
    float ScreenDensity() const override;

private:
    enum class Outcome { Ok, NoFill, FailShow, Silent, Watched, ClosedEarly };
    struct Showing {
        AdFormat format;
        std::string unit;
        double startTime;
    };
    struct Banner {
        std::string unit;
        BannerPosition position = BannerPosition::BottomCentre;
        engine::Color background;
        bool isWanted = false, isFilled = false, isPaid = false;
        double refreshTime = 0;
    };

    void AddScripts();
    std::optional<std::string> LoadError() const;
    void Close();
    void EndShow(bool isWatched);
    void UpdateBanner();
    void LoadBanner();
    void PayRevenue(AdFormat format, const std::string& unit);

    Platform& m_Platform;
    HeldAnswers m_Answers;
    Outcome m_Outcome = Outcome::Ok;
    ConsentDialogState m_ConsentState = ConsentDialogState::Applies;
    std::optional<double> m_Revenue;
    std::array<AdNotices, 3> m_Notices;
    std::set<std::string> m_Loaded;
    std::optional<Showing> m_Showing;
    bool m_IsInitialized = false;
    int m_ShowCount = 0;
    Banner m_Banner;
    engine::Ref<FullScreenAdView> m_FullScreenView;
    engine::Ref<BannerAdView> m_BannerView;
};

}  // namespace platform
