#pragma once

#include <any>
#include <concepts>
#include <map>
#include <string>

#include "core/registry/type_registry.h"

namespace Qelv {

/// Values made on first demand and kept by name, for behaviours and configurations. An empty name stands for the
/// full name of T. Asking for a stored value as another type throws.
class NamedCache {
public:
    template <class T, std::invocable Create>
    T& SingleCreateIfNotExist(Create createFunc, const std::string& customName = {}) {
        if (T* found = GetSingleCreate<T>(customName)) return *found;
        return SetSingleCreateIfNotExist<T>(createFunc(), customName);
    }
    template <class T, std::invocable Create>
    T& SingleCreateIfNotExist(const std::string& customName, Create createFunc) {
        return SingleCreateIfNotExist<T>(createFunc, customName);
    }
    template <class T>
    T& SetSingleCreateIfNotExist(T value, const std::string& customName = {}) {
        return CreateIfNotExistDictionary[KeyOf<T>(customName)].template emplace<T>(std::move(value));
    }
    /// Null when absent.
    template <class T>
    T* GetSingleCreate(const std::string& customName = {}) {
        const auto found = CreateIfNotExistDictionary.find(KeyOf<T>(customName));
        return found == CreateIfNotExistDictionary.end() ? nullptr : &std::any_cast<T&>(found->second);
    }
    template <class T>
    void SingleClear() {
        SingleClear(KeyOf<T>({}));
    }
    void SingleClear(const std::string& customName) { CreateIfNotExistDictionary.erase(customName); }
    void SingleClearCreateIfNotExist() { CreateIfNotExistDictionary.clear(); }

private:
    template <class T>
    static std::string KeyOf(const std::string& customName) {
        return customName.empty() ? FullTypeName(TypeKey<T>()) : customName;
    }

    std::map<std::string, std::any> CreateIfNotExistDictionary;
};

}  // namespace Qelv
