#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/interfaces/json_service.h"

namespace Qelv {

/// A key-value store. Values are in memory at once and reach the disk with Save.
class IDataService {
public:
    virtual ~IDataService() = default;

    virtual void SetInt(const std::string& key, int value) = 0;
    void SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    template <class T>
    void SetObject(const std::string& key, const T& value) {
        SetString(key, jsonService.ToJson(value));
    }

    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    bool GetBool(const std::string& key, bool defaultValue) const;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    /// T is a record, a container, or a shared_ptr to one. A stored text of another shape is logged and kept under the
    /// key with ".unreadable" after it; the store's last good copy takes its place if it has one, else the default.
    template <class T>
    T GetObject(const std::string& key, T defaultValue) {
        std::optional<T> stored;
        ReadObject(key, [&](const std::string& text) { stored = jsonService.FromJson<T>(text); });
        return stored ? std::move(*stored) : std::move(defaultValue);
    }

    virtual void Save() = 0;
    /// Fetches remote values and then calls back. A store with none never calls back.
    virtual void Load(std::function<void()> /*callback*/) {}
    virtual bool HasKey(const std::string& key) const = 0;

    /// For a store whose entries are costly to make: what turns a JSON text into an entry, on any thread. Empty for
    /// others.
    virtual std::function<std::string(const std::string&)> EntryEncoder() const { return {}; }
    /// Writes an entry that EntryEncoder made.
    virtual void SetEncoded(const std::string& key, std::string entry) { SetString(key, entry); }

    /// The text stored under the key before its latest write, for stores that keep one.
    virtual std::optional<std::string> LastGoodCopy(const std::string& /*key*/) const { return std::nullopt; }
    /// Puts that copy back under the key.
    virtual void RestoreLastGoodCopy(const std::string& /*key*/) {}

protected:
    explicit IDataService(const IJsonService& jsonService) : jsonService(jsonService) {}

private:
    void ReadObject(const std::string& key, const std::function<void(const std::string& text)>& parse);
    std::string KeepUnreadable(const std::string& key, const std::string& text);

    const IJsonService& jsonService;
};

}  // namespace Qelv
