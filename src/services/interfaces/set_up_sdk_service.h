#pragma once

#include "services/interfaces/result_callback.h"

namespace Qelv {

enum class SdkState { NotInit, Initializing, Initialized, FailInit };

/// Starts one outside SDK.
class ISetUpSdkService {
public:
    virtual ~ISetUpSdkService() = default;

    /// The callback hears whether the SDK is ready.
    virtual void Init(ResultCallback callback) = 0;
    virtual SdkState GetState() const = 0;
    virtual bool IsReady() const = 0;
};

}  // namespace Qelv
