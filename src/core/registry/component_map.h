#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/engine.h"

namespace Qelv {

/// Keeps freed objects for reuse, as they were left.
template <class T>
class ComponentPool {
public:
    /// The one freed last, or a new one.
    std::unique_ptr<T> Get() {
        if (m_Pool.empty()) return std::make_unique<T>();
        auto component = std::move(m_Pool.back());
        m_Pool.pop_back();
        return component;
    }
    void Free(std::unique_ptr<T> component) { m_Pool.push_back(std::move(component)); }

private:
    std::vector<std::unique_ptr<T>> m_Pool;
};

struct IComponentMap {
    virtual ~IComponentMap() = default;
    virtual std::vector<int> GetArrayObjID() = 0;
    virtual bool IsContain(int objID) const = 0;
    virtual void Remove(int objID) = 0;
    virtual void RemoveAll() = 0;
};

/// Plain objects by id, taken from a pool and given back to it.
template <class T>
class ComponentMap : public IComponentMap {
public:
    T& AddNew(int objID) { return Add(objID, m_Pool.Get()); }
    /// Throws when the id is taken.
    T& Add(int objID, std::unique_ptr<T> component) {
        const auto [entry, isNew] = m_Map.try_emplace(objID, std::move(component));
        if (!isNew) Fail(fmt::format("The id {} is taken", objID));
        m_IsListChanged = true;
        return *entry->second;
    }
    /// Throws for an unknown id.
    T& Get(int objID) const { return *m_Map.at(objID); }
    bool IsContain(int objID) const override { return m_Map.contains(objID); }

    void Remove(int objID) override {
        auto entry = m_Map.extract(objID);
        if (!entry) return;
        m_Pool.Free(std::move(entry.mapped()));
        m_IsListChanged = true;
    }
    void RemoveAll() override {
        for (int objID : GetArrayObjID()) Remove(objID);
    }

    /// A copy, safe to walk while the map changes.
    std::vector<int> GetArrayObjID() override { return GetListObjID(); }
    const std::vector<int>& GetListObjID() {
        if (std::exchange(m_IsListChanged, false)) {
            m_ListObjID.clear();
            for (const auto& entry : m_Map) m_ListObjID.push_back(entry.first);
        }
        return m_ListObjID;
    }

private:
    std::map<int, std::unique_ptr<T>> m_Map;
    std::vector<int> m_ListObjID;
    bool m_IsListChanged = true;
    ComponentPool<T> m_Pool;
};

}  // namespace Qelv
