#pragma once

#include "core/config/base_config.h"

namespace Qelv {

/// How fast lives come back, how many there are, and what a refill costs.
class LiveConfig : public BaseConfig {
public:
    /// Minutes for each life.
    int TimeToAddLive = 15;
    /// Before the upgrade.
    int LiveMax = 5;
    int GoldFullLive = 1600;

    void Fields(FieldTable& table) { RECORD_FIELDS(table, TimeToAddLive, LiveMax, GoldFullLive); }
    void Validate() const {
        Require(TimeToAddLive > 0, "TimeToAddLive", "must be above 0");
        Require(LiveMax > 0, "LiveMax", "must be above 0");
        Require(GoldFullLive >= 0, "GoldFullLive", "must not be negative");
    }
};

}  // namespace Qelv
