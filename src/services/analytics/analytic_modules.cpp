/*
 * Turns each game event into a log line or a call on one of three SDKs, in the form that SDK
 * takes. The social and app-analytics back-ends hold events in memory while their SDK is not
 * ready, and PushCachedEvents later sends them through PushEvent again, so a held event meets the
 * same checks as a new one. The app-analytics and attribution back-ends check for unique events
 * last, after their other reasons to drop an event, because that check also writes the saved
 * record. The attribution back-end holds nothing back: an event without a token is simply dropped.
 */
#include "services/analytics/analytic_modules.h"

#include "core/core.h"
#include "platform/device/preference_store.h"
#include "platform/platform.h"
#include "platform/standins/analytics/analytics_sdks.h"
#include "services/analytics/analytic_save_data.h"
#include "services/analytics/event_table.h"
#include "services/analytics/sdk_text.h"
#include "services/interfaces/set_up_sdk_service.h"

namespace Qelv {
namespace {

using platform::IAppAnalyticsSdk;
using platform::Platform;

/// The app-analytics SDK knows three types only.
IAppAnalyticsSdk::Parameter ToSdkParameter(const AnalyticParams::Entry& entry) {
    // The branch is chosen at compile time for each type the entry can hold. Integers, bool among
    // them, go out as 64-bit integers and floating-point numbers as double; any other type is
    // passed on unchanged.
    const auto widen = [&]<class T>(const T& value) -> IAppAnalyticsSdk::Parameter {
        if constexpr (std::is_integral_v<T>) {
            return {entry.first, std::int64_t{value}};
        } else if constexpr (std::is_floating_point_v<T>) {
            return {entry.first, double{value}};
        } else {
            return {entry.first, value};
        }
    };
    return std::visit(widen, entry.second);
}

// Changes its own copy, so the caller's name keeps the spelling used for table lookups and for the
// cache. For example, "level win-3" becomes "level_win_3".
std::string ToSdkName(std::string eventName) {
    std::ranges::replace_if(
        eventName, [](char letter) { return letter == ' ' || letter == '-'; }, '_');
    return eventName;
}

}  // namespace

bool BaseAnalyticModule::CheckPushedUniqueEvent(const std::string& eventName, AnalyticDataParamType type) const {
    // Without a table, or for an event that the table does not list, nothing counts as unique and
    // the event may go out every time.
    const auto* row = eventConfig ? eventConfig->GetEventParam(eventName) : nullptr;
    if (!row || !row->param.isUnique) return false;

    auto& sent = Pool::Get<AnalyticSaveData>();
    // The record is kept for each back-end, so an event already sent by Adjust can still go out
    // once through Firebase.
    if (sent.IsPushedEvent(eventName, type)) return true;
    sent.AddData(eventName, type);
    // Raised after the record has changed, so that a listener finds the new entry in it.
    EventController::RaiseEvent(EventList::Service::ON_ADD_ANALYTIC_SAVE_DATA);
    return false;
}

void AnalyticEventMock::PushEvent(const std::string& eventName, float, const AnalyticParams& param,
                                  const platform::StoreProduct*) {
    if (!IsDisable) Log::Info("AnalyticMockEvent " + eventName + ": " + param.ToJson());
}

void AnalyticEventMock::SetUserProperty(const std::string& name, const std::string& property) {
    if (!IsDisable) Log::Info("AnalyticMock SetUserProperty: " + name + "; " + property);
}

void FBAnalyticEvent::PushCachedEvents() {
    // Without the readiness check, every held event would go through PushEvent only to land in the
    // list again.
    if (IsDisable || m_ListCachedEvents.empty() || !Platform::Current().Social().IsInitialized()) return;
    Log::Info(fmt::format("Push Facebook CachedEvents: {}", m_ListCachedEvents.size()));
    // The list is emptied before the loop starts. PushEvent may append to the same member, which
    // would invalidate the loop if it ran over the member itself.
    for (const auto& [eventName, value, param] : std::exchange(m_ListCachedEvents, {})) {
        PushEvent(eventName, value, param, nullptr);
    }
}

void FBAnalyticEvent::PushEvent(const std::string& eventName, float value, const AnalyticParams& param,
                                const platform::StoreProduct*) {
    if (IsDisable) return;
    platform::ISocialSdk& sdk = Platform::Current().Social();
    if (!sdk.IsInitialized()) {
        Log::Info("Push Facebook Event Failed: " + eventName);
        // The product is not kept, so a replayed event is pushed with a null one.
        m_ListCachedEvents.push_back({eventName, value, param});
        return;
    }
    Log::Info(fmt::format("Push Facebook Event: {}, {}: params: {}", eventName, value, param.ToJson()));
    sdk.LogAppEvent(eventName, value, param);
}

bool FirebaseAnalyticModule::IsFirebaseReady() const {
    return m_FirebaseSDK.IsReady();
}

void FirebaseAnalyticModule::PushCachedEvents() {
    if (IsDisable || !IsFirebaseReady()) return;
    if (!m_ListCachedEvents.empty())
        Log::Info(fmt::format("Push Firebase Cached Events: {}", m_ListCachedEvents.size()));
    // Events go out before the held user properties. As the member list is already empty here, an
    // event that has to be held again goes into a fresh list and is not lost.
    for (const auto& [eventName, value, param] : std::exchange(m_ListCachedEvents, {})) {
        PushEvent(eventName, value, param, nullptr);
    }
    if (!m_CacheSetProperty.empty())
        Log::Info(fmt::format("Set Firebase Cached Property: {}", m_CacheSetProperty.size()));
    // SetUserProperty erases from or writes to the member map, so the loop has to run over the map
    // that was moved out.
    for (const auto& [name, property] : std::exchange(m_CacheSetProperty, {})) SetUserProperty(name, property);
}

void FirebaseAnalyticModule::PushEvent(const std::string& eventName, float value, const AnalyticParams& param,
                                       const platform::StoreProduct*) {
    if (IsDisable) return;
    // This comes before the ignore list and the unique check. A held event is therefore not marked
    // as sent while it waits, and both checks run when it is replayed.
    if (!IsFirebaseReady()) {
        Log::Info("Push Firebase Event Failed: " + eventName);
        m_ListCachedEvents.push_back({eventName, value, param});
        return;
    }
    if (m_ListIgnoredEvent.contains(eventName)) return;
    if (CheckPushedUniqueEvent(eventName, AnalyticDataParamType::Firebase)) return;

    // An int parameter named "level" replaces the value: value 1 with level 12 is sent as 12. A
    // level stored as another type, or none at all, leaves the value alone.
    if (const int* level = std::get_if<int>(param.Find("level"))) value = static_cast<float>(*level);
    std::vector<IAppAnalyticsSdk::Parameter> parameters{{IAppAnalyticsSdk::kValueParameter, double{value}},
                                                        {IAppAnalyticsSdk::kCurrencyParameter, kRevenueCurrency}};
    std::ranges::transform(param.Entries(), std::back_inserter(parameters), ToSdkParameter);
    Log::Info(fmt::format("Push Firebase Event: {}, {}", eventName, value));
    // The name is converted only here, because the ignore list and the unique check above compare
    // the game's own spelling.
    Platform::Current().AppAnalytics().LogEvent(ToSdkName(eventName), parameters);
}

void FirebaseAnalyticModule::SetUserProperty(const std::string& name, const std::string& property) {
    if (IsDisable) return;
    if (IsFirebaseReady()) {
        // Drops an older held value, which the next PushCachedEvents would otherwise write over
        // this newer one.
        m_CacheSetProperty.erase(name);
        Platform::Current().AppAnalytics().SetUserProperty(name, property);
    } else {
        // Only the last value for each name is kept, whereas held events are all kept in order.
        m_CacheSetProperty[name] = property;
    }
}

void AdjustAnalyticModule::InitAdjust(const std::string& androidID, const std::string& iosID) {
    Platform& device = Platform::Current();
    const std::string& appToken = device.IsIos() ? iosID : androidID;
    Log::Warning("Adjust AppID: " + Masked(appToken));

    platform::IAttributionSdk& sdk = device.Attribution();
    sdk.Start({.appToken = appToken,
               .isSandbox = device.Prefs().GetInt(ADJUST_SANDBOX) == 1,
               .isLogging = false,
               .tracksPreinstall = true,
               .sendsInBackground = false,
               .buffersEvents = false,
               .opensDeferredLinks = false});
    sdk.EnableThirdPartySharing();
    Log::Warning("Adjust enable third party sharing");
    Log::Warning("Adjust Version:" + sdk.Version());
}

void AdjustAnalyticModule::PushEvent(const std::string& eventName, float value, const AnalyticParams&,
                                     const platform::StoreProduct*) {
    const auto token = DictEvent.find(eventName);
    // An event without a token leaves before the unique check, so it is not recorded as sent.
    if (IsDisable || token == DictEvent.end()) return;
    if (CheckPushedUniqueEvent(eventName, AnalyticDataParamType::Adjust)) return;

    std::string line = "Push Adjust Event:" + eventName + "__" + token->second;
    // Stays empty unless the event is listed as revenue, and the value of any other event is then
    // not sent at all.
    std::optional<platform::IAttributionSdk::Revenue> revenue;
    if (m_ListEventRev.contains(eventName)) {
        revenue = {value, kRevenueCurrency};
        line += fmt::format("__Rev:{}", value);
    }
    Platform::Current().Attribution().TrackEvent(token->second, revenue);
    Log::Info(line);
}

}  // namespace Qelv
