#pragma once

#include <string>

namespace platform {

/// The identifier under which ad networks know this device.
class IAdvertisingId {
public:
    virtual ~IAdvertisingId() = default;
    /// Throws when the service is not available.
    virtual std::string Read() = 0;
};

}  // namespace platform
