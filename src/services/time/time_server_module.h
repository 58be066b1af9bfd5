#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "services/interfaces/time_server.h"

namespace Qelv {

/// Asks the game's web API for the time, as far as the policy allows, and holds the last good answer. Its routines run
/// on `taskRunner`, which must own it.
class TimeServerModule final : public ITimeServer {
public:
    /// On the game API's host.
    static constexpr const char* REQUEST_URL = "/helper/get_time_utc";

    explicit TimeServerModule(engine::Component& taskRunner);

    /// The time endpoint on the host that the settings name.
    static std::string DefaultURL();

    void SetCheckType(TimeCheckType checkType) override { m_TimeCheckType = checkType; }
    void RequestTimeAuto(float delayTime, ResultCallback callback) override;
    void RequestTimeNow(ResultCallback callback) override;
    bool IsHaveTimeNow() const override { return m_IsHaveServerResult; }
    engine::DateTime GetTimeNowToLocal() const override;
    engine::DateTime GetTimeNow() const override;
    void SetServerURL(const std::string& url) override;
    /// Reports a result as the policy sees it.
    void RaiseCallbacks(const ResultCallback& callback, bool result) const;

private:
    engine::Routine RepeatRequests(ResultCallback callback);
    engine::Routine Request(ResultCallback callback);
    bool IsRequestDue() const;
    bool TakeAnswer(const std::string& body);

    std::string serverURL;
    engine::Component& m_TaskRunner;
    bool m_IsHaveServerResult = false;
    engine::DateTime m_NowToLocal;
    engine::DateTime m_Now;
    engine::RoutineHandle m_RequestTask;
    std::optional<double> m_LastRequestTime;
    float m_TimeDelayRequest = 0;
    TimeCheckType m_TimeCheckType = TimeCheckType::AllOffline;
};

}  // namespace Qelv
