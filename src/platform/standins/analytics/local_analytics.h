#pragma once

#include "platform/standins/analytics/analytics_sdks.h"
#include "platform/standins/held_answers.h"

namespace platform {

class AnalyticsJournal;

/// The start of an analytics stand-in, scripted under the stand-in's name: ok, fail, silent.
class ScriptedStart {
public:
    ScriptedStart(Platform& platform, const std::string& name);
    void Answer(std::function<void(bool isSuccess)> onDone);

private:
    HeldAnswers m_Answers;
    bool m_Fails = false;
};

/// Writes app events and purchases to the journal as "social", which is also its name for scripts.
class LocalSocialSdk final : public ISocialSdk {
public:
    LocalSocialSdk(Platform& platform, AnalyticsJournal& journal);

    void Init(std::function<void()> onDone) override;
    bool IsInitialized() const override { return m_IsInitialized; }
    std::string Version() const override { return "local"; }
    std::string AppId() const override { return Platform::ApplicationId(); }
    void ActivateApp() override;
    void SetAdvertiserTracking(bool isEnabled) override;
    void SetAdvertiserIdCollection(bool isEnabled) override;
    void LogAppEvent(const std::string& name, float value, const AnalyticParams& params) override;
    void LogPurchase(float amount, const std::string& currency) override;

private:
    AnalyticsJournal& m_Journal;
    ScriptedStart m_Start;
    bool m_IsInitialized = false;
};

/// Writes events and user properties to the journal as "app-analytics", which is also its name for scripts.
class LocalAppAnalyticsSdk final : public IAppAnalyticsSdk {
public:
    LocalAppAnalyticsSdk(Platform& platform, AnalyticsJournal& journal);

    void CheckAndFixDependencies(std::function<void(const std::optional<std::string>&)> onDone) override;
    std::string AppId() const override { return Platform::ApplicationId(); }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& property) override;

private:
    AnalyticsJournal& m_Journal;
    ScriptedStart m_Start;
};

/// Writes event tokens and ad revenue to the journal as "attribution". The app token is a secret and stays out of it.
class LocalAttributionSdk final : public IAttributionSdk {
public:
    explicit LocalAttributionSdk(AnalyticsJournal& journal) : m_Journal(journal) {}

    void Start(const Options& options) override;
    void EnableThirdPartySharing() override;
    std::string Version() const override { return "local"; }
    void TrackEvent(const std::string& token, const std::optional<Revenue>& revenue) override;
    void TrackAdRevenue(const AdRevenue& record) override;

private:
    AnalyticsJournal& m_Journal;
};

}  // namespace platform
