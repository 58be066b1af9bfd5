#pragma once

#include "engine/base/failure.h"
#include "services/interfaces/set_up_sdk_service.h"

namespace Qelv {

/// Holds the place of an SDK that may not be started yet. It is never ready.
class SetUpSdkMock final : public ISetUpSdkService {
public:
    void Init(ResultCallback callback) override { engine::Invoke(callback, false); }
    SdkState GetState() const override { return SdkState::FailInit; }
    bool IsReady() const override { return false; }
};

}  // namespace Qelv
