#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Qelv {

enum class AdsEnum { BANNER_TOP, BANNER_BOTTOM, INTERSTITIAL, REWARD };

constexpr std::string_view EnumNameList(AdsEnum) {
    return "BANNER_TOP, BANNER_BOTTOM, INTERSTITIAL, REWARD";
}

constexpr bool IsBanner(AdsEnum adsType) {
    return adsType == AdsEnum::BANNER_TOP || adsType == AdsEnum::BANNER_BOTTOM;
}

/// The result of a load or a show. A reward is earned only by a success that is no skip.
struct AdsEventArgs {
    std::string_view message;
    bool isSuccess = false;
    bool isSkip = true;

    static const AdsEventArgs FAIL, FAIL_NO_ID, FAIL_NOT_LOADED, DONE, DONE_SKIP, DONE_NO_SKIP;
};

/// May be empty.
using AdsCallback = std::function<void(const AdsEventArgs&)>;

/// A source of ads, as the services hub sees it. A callback may come before the call that it answers has returned.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    /// Describes the format's unit; empty when there is none.
    virtual std::string GetInfo(AdsEnum adsType) const = 0;
    virtual bool IsAcceptGDPR() const = 0;
    virtual void Load(AdsEnum adsType, AdsCallback loadCallback) = 0;
    virtual void Show(AdsEnum adsType, AdsCallback showCallback) = 0;
    virtual void SetOnClick(AdsEnum /*adsType*/, std::function<void()> /*clickCallback*/) {}
    virtual bool IsLoaded(AdsEnum adsType) const = 0;
    /// Banners only.
    virtual void Hide(AdsEnum /*adsType*/) {}
    /// The expected revenue of a thousand views of the ready ad.
    virtual double GetEcpm(AdsEnum /*adsType*/) const { return 0; }
    /// In screen pixels.
    virtual float GetBannerHeight() const = 0;
};

/// What an ad module knows of one full-screen format.
struct AdsStateData {
    AdsCallback onLoad, onShow;
    /// While a load is out, another one only replaces `onLoad`.
    bool isLoading = false;

    /// Hands a result to its caller on the main thread.
    static void SafeInvoke(AdsCallback callback, const AdsEventArgs& param);
    /// The same for a stored callback. It is cleared first, because it may well store the next one.
    static void Report(AdsCallback& stored, const AdsEventArgs& param);
};

/// Stands in while no ad network runs. Every show succeeds at once and pays.
class AdsMock final : public IAdsService {
public:
    explicit AdsMock(bool isTestLoaded) : m_IsTestLoaded(isTestLoaded) {}

    std::string GetInfo(AdsEnum) const override { return "AdsMock"; }
    bool IsAcceptGDPR() const override { return true; }
    void Load(AdsEnum adsType, AdsCallback loadCallback) override;
    void Show(AdsEnum adsType, AdsCallback showCallback) override;
    bool IsLoaded(AdsEnum) const override { return m_IsTestLoaded; }
    float GetBannerHeight() const override;

private:
    bool m_IsTestLoaded;
};

}  // namespace Qelv
