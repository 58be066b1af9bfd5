#pragma once

#include "services/interfaces/data_service.h"

namespace Qelv {

/// The encrypted store, which holds the player's records. SecurityLocalPrefs has its format.
class SecureLocalPrefsModule : public IDataService {
public:
    explicit SecureLocalPrefsModule(const IJsonService& jsonService) : IDataService(jsonService) {}

    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    int GetInt(const std::string& key, int defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void Save() override;
    bool HasKey(const std::string& key) const override;
    std::function<std::string(const std::string&)> EntryEncoder() const override;
    void SetEncoded(const std::string& key, std::string entry) override;
    std::optional<std::string> LastGoodCopy(const std::string& key) const override;
    void RestoreLastGoodCopy(const std::string& key) override;

protected:
    std::string m_KeyPrefix;
};

/// The encrypted store for runs inside an editor. Its entries are kept apart, so it never touches a real save.
class EditorSecurePrefsModule final : public SecureLocalPrefsModule {
public:
    explicit EditorSecurePrefsModule(const IJsonService& jsonService) : SecureLocalPrefsModule(jsonService) {
        m_KeyPrefix = "Editor/";
    }
};

}  // namespace Qelv
