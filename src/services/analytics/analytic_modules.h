#pragma once

#include <map>
#include <set>
#include <vector>

#include "services/analytics/analytic_backend.h"

namespace Qelv {

class ISetUpSdkService;
enum class AnalyticDataParamType;

/// An event that waits for a back-end's SDK.
struct AnalyticEventData {
    std::string eventName;
    float value = 1;
    AnalyticParams param;
};

/// What the back-ends share: the event table, and the check that sends a unique event once for each install.
class BaseAnalyticModule : public IAnalyticEvent {
public:
    using IAnalyticEvent::Init;
    void Init(const AdjustAnalyticEventConfig* adjustAnalyticEventConfig) override {
        eventConfig = adjustAnalyticEventConfig;
    }

protected:
    /// True when the event is unique and this back-end has sent it. Otherwise a unique event is marked as sent now,
    /// before it is, so that a failure inside the SDK can't make it go twice.
    bool CheckPushedUniqueEvent(const std::string& eventName, AnalyticDataParamType type) const;

private:
    const AdjustAnalyticEventConfig* eventConfig = nullptr;
};

/// Writes every event and user property to the log.
class AnalyticEventMock final : public BaseAnalyticModule {
public:
    void PushEvent(const std::string& eventName, float value, const AnalyticParams& param,
                   const platform::StoreProduct* product) override;
    void SetUserProperty(const std::string& name, const std::string& property) override;
};

/// The social back-end. It sends every event as it is, unique or not, and keeps them until its SDK has started.
class FBAnalyticEvent final : public BaseAnalyticModule {
public:
    void PushCachedEvents() override;
    void PushEvent(const std::string& eventName, float value, const AnalyticParams& param,
                   const platform::StoreProduct* product) override;

private:
    std::vector<AnalyticEventData> m_ListCachedEvents;
};

/// The app-analytics back-end. It sends typed parameters and user properties, and keeps both until its SDK is ready.
class FirebaseAnalyticModule final : public BaseAnalyticModule {
public:
    FirebaseAnalyticModule(const ISetUpSdkService& firebaseSDK, std::set<std::string> listIgnore)
        : m_FirebaseSDK(firebaseSDK), m_ListIgnoredEvent(std::move(listIgnore)) {}

    bool IsFirebaseReady() const;
    void PushCachedEvents() override;
    void PushEvent(const std::string& eventName, float value, const AnalyticParams& param,
                   const platform::StoreProduct* product) override;
    void SetUserProperty(const std::string& name, const std::string& property) override;

private:
    const ISetUpSdkService& m_FirebaseSDK;
    std::set<std::string> m_ListIgnoredEvent;
    std::vector<AnalyticEventData> m_ListCachedEvents;
    std::map<std::string, std::string> m_CacheSetProperty;
};

/// The attribution back-end. It sends only the events that have a token, without their parameters.
class AdjustAnalyticModule final : public BaseAnalyticModule {
public:
    static constexpr const char* ADJUST_SANDBOX = "ADJUST_SAND_BOX";

    /// From event name to token.
    std::map<std::string, std::string> DictEvent;

    /// The events whose value is revenue.
    void SetListEventRev(std::set<std::string> listEventRev) { m_ListEventRev = std::move(listEventRev); }
    /// Starts the SDK with the app token of the running platform.
    void InitAdjust(const std::string& androidID, const std::string& iosID);
    void PushEvent(const std::string& eventName, float value, const AnalyticParams& param,
                   const platform::StoreProduct* product) override;

private:
    std::set<std::string> m_ListEventRev;
};

}  // namespace Qelv
