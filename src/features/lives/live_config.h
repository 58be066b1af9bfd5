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

    void Fields(FieldTable& table) {
        RECORD_FIELDS(table, TimeToAddLive, LiveMax, GoldFullLive);
        table.Limit(TimeToAddLive, Above(0)).Limit(LiveMax, Above(0)).Limit(GoldFullLive, AtLeast(0));
    }
};

}  // namespace Qelv
