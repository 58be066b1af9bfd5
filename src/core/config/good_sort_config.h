#pragma once

#include "core/config/base_config.h"

namespace Qelv {

/// The good-sort puzzle's settings. So far only what the calendar reads.
class GoodSortConfig : public BaseConfig {
public:
    /// The gold that a calendar day other than today costs to play.
    int playGold = 300;

    void Fields(FieldTable& table) {
        RECORD_FIELDS(table, playGold);
        table.Limit(playGold, AtLeast(0));
    }
};

}  // namespace Qelv
