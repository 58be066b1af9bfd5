#pragma once

#include "engine/records/record.h"

namespace Qelv {

/// Names one value of the remote configuration.
struct RemoteConfigData {
    /// Its key in the remote-data store.
    std::string keyName;
    std::string remoteKeyAndroid;
    std::string remoteKeyIOS;
    std::string testValue;

    void Fields(engine::FieldTable& table) { RECORD_FIELDS(table, keyName, remoteKeyAndroid, remoteKeyIOS, testValue); }
};

}  // namespace Qelv
