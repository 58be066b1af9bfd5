#pragma once

#include "services/interfaces/data_service.h"

namespace Qelv {

/// The plain store: keys and values go to the device's preference store as they are.
class LocalPrefsModule final : public IDataService {
public:
    explicit LocalPrefsModule(const IJsonService& jsonService) : IDataService(jsonService) {}

    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    int GetInt(const std::string& key, int defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void Save() override;
    bool HasKey(const std::string& key) const override;
};

}  // namespace Qelv
