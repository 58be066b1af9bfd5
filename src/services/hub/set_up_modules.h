#pragma once

#include "engine/scene/ref.h"
#include "services/interfaces/set_up_sdk_service.h"

namespace Qelv {

/// Starts the app-analytics SDK. A start that failed stays failed for the run.
class SetUpFirebaseModule final : public ISetUpSdkService, public engine::Object {
public:
    /// While a start is under way, the new callback takes the place of the waiting one.
    void Init(ResultCallback callback) override;
    SdkState GetState() const override { return m_State; }
    bool IsReady() const override { return m_State == SdkState::Initialized; }

private:
    void CheckDependencies();
    void Report();

    SdkState m_State = SdkState::NotInit;
    ResultCallback m_CallBack;
};

/// Starts the social SDK. A start that failed may be tried again.
class SetUpFacebookModule final : public ISetUpSdkService, public engine::Object {
public:
    /// Not answered when the SDK is started or starting already.
    void Init(ResultCallback callback) override;
    SdkState GetState() const override { return m_State; }
    bool IsReady() const override;

private:
    void OnAnswer(const ResultCallback& callback);

    SdkState m_State = SdkState::NotInit;
};

}  // namespace Qelv
