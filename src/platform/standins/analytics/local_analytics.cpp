/*
 * Turns the calls made to three analytics SDKs into entries of one shared journal, each tagged
 * with one of the names below. The social and app-analytics classes also answer a start request
 * through ScriptedStart, whose outcome a script switches between success, failure and silence.
 * Logging never looks at that outcome, so entries are appended before the start is answered and
 * after it has failed. The attribution class has no scripted start and reports nothing back.
 */
#include "platform/standins/analytics/local_analytics.h"

#include "platform/script_registry.h"
#include "platform/standins/analytics/analytics_journal.h"

namespace platform {
namespace {

constexpr const char* kSocial = "social";
constexpr const char* kAppAnalytics = "app-analytics";
constexpr const char* kAttribution = "attribution";

}  // namespace

ScriptedStart::ScriptedStart(Platform& platform, const std::string& name) : m_Answers(platform) {
    for (const std::string_view outcome : {"ok", "fail", "silent"}) {
        // The handler keeps `this`, so a ScriptedStart must stay at its address for as long as the
        // scripts can run. The captured string_view points at a literal and stays valid.
        platform.Scripts().Add(name, std::string(outcome), [this, outcome] {
            m_Fails = outcome == "fail";
            m_Answers.SetSilent(outcome == "silent");
        });
    }
}

void ScriptedStart::Answer(std::function<void(bool)> onDone) {
    // m_Fails is read when the answer is delivered, not when it is asked for. A start requested
    // during "silent" and released by "fail" therefore reports false.
    m_Answers.Post([this, onDone = std::move(onDone)] { onDone(!m_Fails); });
}

LocalSocialSdk::LocalSocialSdk(Platform& platform, AnalyticsJournal& journal)
    : m_Journal(journal), m_Start(platform, kSocial) {}

void LocalSocialSdk::Init(std::function<void()> onDone) {
    m_Start.Answer([this, onDone = std::move(onDone)](bool isSuccess) {
        // The flag is set before onDone runs, so the callback can ask IsInitialized(). onDone
        // carries no result and is called after a failure too.
        m_IsInitialized = isSuccess;
        onDone();
    });
}

void LocalSocialSdk::ActivateApp() {
    m_Journal.Append(kSocial, "start", "activate_app", {});
}

void LocalSocialSdk::SetAdvertiserTracking(bool isEnabled) {
    m_Journal.Append(kSocial, "setting", "advertiser_tracking", {{"enabled", isEnabled}});
}

void LocalSocialSdk::SetAdvertiserIdCollection(bool isEnabled) {
    m_Journal.Append(kSocial, "setting", "advertiser_id_collection", {{"enabled", isEnabled}});
}

void LocalSocialSdk::LogAppEvent(const std::string& name, float value, const AnalyticParams& params) {
    m_Journal.Append(kSocial, "event", name, params, value);
}

void LocalSocialSdk::LogPurchase(float amount, const std::string& currency) {
    m_Journal.Append(kSocial, "purchase", "purchase", {{"currency", currency}}, amount);
}

LocalAppAnalyticsSdk::LocalAppAnalyticsSdk(Platform& platform, AnalyticsJournal& journal)
    : m_Journal(journal), m_Start(platform, kAppAnalytics) {}

void LocalAppAnalyticsSdk::CheckAndFixDependencies(std::function<void(const std::optional<std::string>&)> onDone) {
    m_Start.Answer([onDone = std::move(onDone)](bool isSuccess) {
        // An empty optional means success. The explicit type gives both branches of the
        // conditional a common type.
        onDone(isSuccess ? std::nullopt : std::optional<std::string>("Unavailable"));
    });
}

void LocalAppAnalyticsSdk::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    AnalyticParams params;
    for (const Parameter& parameter : parameters) {
        // The generic lambda is instantiated for each type the variant can hold, so params.Set
        // receives the typed value rather than text.
        std::visit([&](const auto& value) { params.Set(parameter.name, value); }, parameter.value);
    }
    m_Journal.Append(kAppAnalytics, "event", name, params);
}

void LocalAppAnalyticsSdk::SetUserProperty(const std::string& name, const std::string& property) {
    m_Journal.Append(kAppAnalytics, "property", name, {{"value", property}});
}

void LocalAttributionSdk::Start(const Options& options) {
    m_Journal.Append(kAttribution, "start", options.isSandbox ? "sandbox" : "production", {});
}

void LocalAttributionSdk::EnableThirdPartySharing() {
    m_Journal.Append(kAttribution, "setting", "third_party_sharing", {{"enabled", true}});
}

void LocalAttributionSdk::TrackEvent(const std::string& token, const std::optional<Revenue>& revenue) {
    AnalyticParams params;
    // Without revenue the entry has no revenue or currency at all, rather than an amount of 0.
    if (revenue) params = {{"revenue", revenue->amount}, {"currency", revenue->currency}};
    m_Journal.Append(kAttribution, "event", token, params);
}

void LocalAttributionSdk::TrackAdRevenue(const AdRevenue& record) {
    // The amount travels among the parameters here, unlike in LogPurchase, which passes it as the
    // entry's value.
    m_Journal.Append(kAttribution, "ad-revenue", record.source,
                     {{"revenue", record.revenue.amount},
                      {"currency", record.revenue.currency},
                      {"network", record.network},
                      {"unit", record.unit},
                      {"placement", record.placement}});
}

}  // namespace platform
