#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/standins/analytics/analytic_params.h"

namespace platform {

/// The social network's SDK, which takes app events and purchases. Answers come on a later frame.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    /// Ask IsInitialized in the callback to learn whether it worked.
    virtual void Init(std::function<void()> onDone) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::string Version() const = 0;
    virtual std::string AppId() const = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTracking(bool isEnabled) = 0;
    virtual void SetAdvertiserIdCollection(bool isEnabled) = 0;
    virtual void LogAppEvent(const std::string& name, float value, const AnalyticParams& params) = 0;
    virtual void LogPurchase(float amount, const std::string& currency) = 0;
};

/// The app-analytics SDK. Answers come on a later frame.
class IAppAnalyticsSdk {
public:
    static constexpr const char* kValueParameter = "value";
    static constexpr const char* kCurrencyParameter = "currency";

    struct Parameter {
        std::string name;
        std::variant<std::int64_t, double, std::string> value;
    };

    virtual ~IAppAnalyticsSdk() = default;
    /// Answers with what is wrong, or with nothing when the SDK may be used.
    virtual void CheckAndFixDependencies(std::function<void(const std::optional<std::string>& problem)> onDone) = 0;
    virtual std::string AppId() const = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& property) = 0;
};

/// The attribution SDK, which knows events only by their tokens.
class IAttributionSdk {
public:
    struct Options {
        std::string appToken;
        bool isSandbox = false;
        bool isLogging = true;
        bool tracksPreinstall = false;
        bool sendsInBackground = true;
        bool buffersEvents = true;
        bool opensDeferredLinks = true;
    };
    struct Revenue {
        double amount = 0;
        std::string currency;
    };
    struct AdRevenue {
        std::string source;
        Revenue revenue;
        std::string network, unit, placement;
    };

    virtual ~IAttributionSdk() = default;
    virtual void Start(const Options& options) = 0;
    virtual void EnableThirdPartySharing() = 0;
    virtual std::string Version() const = 0;
    virtual void TrackEvent(const std::string& token, const std::optional<Revenue>& revenue) = 0;
    virtual void TrackAdRevenue(const AdRevenue& record) = 0;
};

}  // namespace platform
