#pragma once

#include "platform/standins/advertising_id.h"

namespace platform {

class Platform;

/// An advertising id made up once and kept in advertising_id.txt. Scripted as "advertising-id": ok, fail.
class LocalAdvertisingId final : public IAdvertisingId {
public:
    explicit LocalAdvertisingId(Platform& platform);
    std::string Read() override;

private:
    Platform& m_Platform;
    bool m_IsAvailable = true;
};

}  // namespace platform
