#pragma once

#include "core/engine.h"
#include "core/events/event_interfaces.h"
#include "core/registry/named_cache.h"
#include "core/registry/shared.h"

namespace Qelv {

/// A component that remembers what it has looked up. The caches keep a miss too: a component that wasn't there at the
/// first asking stays null.
class BaseBehaviour : public Component, public NamedCache {
public:
    template <class T>
    T* SingleGet() {
        return Cached<T>(GetDictionary, [&] { return node().template Find<T>(); });
    }
    template <class T>
    T* SingleGetChild(bool includeInactive = false) {
        const Search search = includeInactive ? Search::IncludeInactive : Search::ActiveOnly;
        return Cached<T>(GetChildDictionary, [&] { return node().template FindBelow<T>(search); });
    }
    /// Searches the whole scene; all behaviours share the answers.
    template <class T>
    static T* SingleFind() {
        return Cached<T>(FindDictionary(), [] { return Scene::Find<T>(); });
    }

    template <class T>
    void SingleClear() {
        NamedCache::SingleClear<T>();
        FindDictionary().erase(TypeKey<T>());
    }
    void SingleClear(const std::string& customName) { NamedCache::SingleClear(customName); }
    static void SingleClearFind() { FindDictionary().clear(); }

private:
    using ComponentCache = std::map<std::string_view, Ref<Component>>;

    template <class T, class LookUp>
    static T* Cached(ComponentCache& cache, LookUp lookUp) {
        const auto [entry, isNew] = cache.try_emplace(TypeKey<T>());
        if (isNew) entry->second = dynamic_cast<Component*>(lookUp());
        return dynamic_cast<T*>(entry->second.Get());
    }
    static ComponentCache& FindDictionary();

    ComponentCache GetDictionary;
    ComponentCache GetChildDictionary;
};

/// The base of most game behaviours, which reach the shared objects by name: `Game()`, `PlayerData()`, `UI()`.
class _BaseBehaviour : public BaseBehaviour, public Shared {
public:
    /// A class that overrides this keeps the other two with `using _BaseBehaviour::SetActive;`.
    virtual void SetActive(bool isActive);
    /// These two ignore a target that doesn't exist.
    virtual void SetActive(const Ref<Node>& sceneObject, bool isActive);
    virtual void SetActive(const Ref<Component>& component, bool isActive);
};

/// What nearly every controller needs: it registers under its own type and is active with its own node, as in
/// `class LiveController : public BaseController<LiveController>, public IEventListener`.
template <class Self>
class BaseController : public _BaseBehaviour, public IController, public virtual IEventBehaviour {
public:
    void LocateController() override { Controllers::Add(static_cast<Self*>(this)); }
    bool IsActive() const override { return node().ActiveSelf(); }
};

}  // namespace Qelv
