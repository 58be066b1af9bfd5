/*
 * Asks an HTTP address for a Unix time and stores the answer as a local and a UTC instant.
 * RequestTimeAuto starts a loop that checks each frame whether a request is due and then calls
 * RequestTimeNow; this starts Request, which waits for the reply, lets TakeAnswer store it and
 * reports through RaiseCallbacks. Each new request first clears the flag of the held answer, so
 * the getters use the device clock until a good reply sets it again.
 */
#include "services/time/time_server_module.h"

#include "core/engine.h"
#include "core/utils/parse_number.h"
#include "platform/device/http_client.h"
#include "platform/device/settings.h"
#include "platform/platform.h"

namespace Qelv {

namespace {

/// Nothing for an instant that the calendar cannot hold here.
std::optional<DateTime> LocalTimeOf(std::int64_t unixSeconds) {
    const std::int64_t epoch = DateTime::UnixEpoch().Ticks() / kTicksPerSecond;
    // Tested in whole seconds, before the multiplication below, so that a huge number cannot
    // overflow it.
    if (unixSeconds < -epoch || unixSeconds > DateTime::kMaxTicks / kTicksPerSecond - epoch) return std::nullopt;
    const std::int64_t local = (epoch + unixSeconds) * kTicksPerSecond + Time::UtcOffset().ticks;
    // The time zone's offset can still push an instant near either end out of the calendar.
    if (local < 0 || local > DateTime::kMaxTicks) return std::nullopt;
    return DateTime(local, DateKind::Local);
}

}  // namespace

TimeServerModule::TimeServerModule(Component& taskRunner) : serverURL(DefaultURL()), m_TaskRunner(taskRunner) {}

std::string TimeServerModule::DefaultURL() {
    return platform::Platform::Current().Settings().gameApiHost + REQUEST_URL;
}

void TimeServerModule::RequestTimeAuto(float delayTime, ResultCallback callback) {
    m_TimeDelayRequest = delayTime;
    m_TaskRunner.StartRoutine(RepeatRequests(std::move(callback)));
}

void TimeServerModule::RequestTimeNow(ResultCallback callback) {
    // One request at a time. The callback of a call refused here is never invoked.
    if (m_RequestTask.IsRunning()) return;
    m_LastRequestTime = Time::RealSinceStart();
    m_IsHaveServerResult = false;
    // Nothing is sent under this policy: the callback hears success at once, and the getters give
    // the device clock.
    if (m_TimeCheckType == TimeCheckType::AllOffline) return RaiseCallbacks(callback, true);
    m_RequestTask = m_TaskRunner.StartRoutine(Request(std::move(callback)));
}

DateTime TimeServerModule::GetTimeNowToLocal() const {
    return m_IsHaveServerResult ? m_NowToLocal : Time::Now();
}

DateTime TimeServerModule::GetTimeNow() const {
    return m_IsHaveServerResult ? m_Now : Time::Now();
}

void TimeServerModule::SetServerURL(const std::string& url) {
    serverURL = url;
    Log::Info("Set server url: " + url);
}

void TimeServerModule::RaiseCallbacks(const ResultCallback& callback, bool result) const {
    // A failure reaches the caller as false only under AllOnline.
    Invoke(callback, result || m_TimeCheckType != TimeCheckType::AllOnline);
}

Routine TimeServerModule::RepeatRequests(ResultCallback callback) {
    while (true) {
        co_await NextFrame();
        // The callback is copied for each round, since the loop needs it again.
        if (IsRequestDue()) Guard("the time request", [&] { RequestTimeNow(callback); });
    }
}

bool TimeServerModule::IsRequestDue() const {
    // Due at once when nothing was requested yet. The delay counts from the start of the last
    // request, not from its reply, and a direct RequestTimeNow restarts it too.
    return !m_LastRequestTime || Time::RealSinceStart() - *m_LastRequestTime >= m_TimeDelayRequest;
}

Routine TimeServerModule::Request(ResultCallback callback) {
    const double sentAt = Time::SinceStart();
    const auto reply = platform::Platform::Current().Http().Get(serverURL);
    while (!reply->isDone) co_await NextFrame();

    Log::Info(fmt::format("time run:{:.3f}", Time::SinceStart() - sentAt));
    if (!reply->Succeeded()) Log::Info("Error get time server: " + reply->error);
    RaiseCallbacks(callback, reply->Succeeded() && TakeAnswer(reply->body));
}

bool TimeServerModule::TakeAnswer(const std::string& body) {
    Log::Info("TimeServer: " + body);
    const auto seconds = ParseWholeText<std::int64_t>(body);
    const auto local = seconds ? LocalTimeOf(*seconds) : std::nullopt;
    // Text that is not a number and a time outside the calendar both end here, with the flag still
    // false.
    if (!local) {
        Log::Info("error to long");
        return false;
    }
    m_NowToLocal = *local;
    m_Now = local->ToUtc();
    Log::Info("Time Server now:" + m_Now.ToIso());
    Log::Info("Time Server to Local now:" + m_NowToLocal.ToIso());
    m_IsHaveServerResult = true;
    return true;
}

}  // namespace Qelv
