#pragma once

#include <functional>
#include <type_traits>

#include "core/registry/type_registry.h"

namespace Qelv {

/// The shared objects of this run, by type: groups and screens, which the scene owns, and configuration and plain
/// data, which the pool owns. Data gets replaced while the game runs, so look it up at each use.
class Pool {
public:
    /// A group or a screen.
    template <class T>
    requires std::is_base_of_v<engine::Object, T>
    static void Set(T* object) { StoreUnlessNull(TypeKey<T>(), Watch(object, object)); }
    template <class T>
    requires std::is_base_of_v<engine::Object, T>
    static void Set(T& object) { Set<T>(&object); }
    /// An interface of a group or a screen, kept until the object is destroyed: `Pool::SetAs<LevelInPlay>(*this)`.
    template <class T, class Owner>
    requires std::is_base_of_v<engine::Object, Owner> && std::is_base_of_v<T, Owner>
    static void SetAs(Owner& object) { StoreUnlessNull(TypeKey<T>(), Watch(static_cast<T*>(&object), &object)); }
    /// Plain data.
    template <class T>
    static void Set(std::shared_ptr<T> data) {
        StoreUnlessNull(TypeKey<T>(), {data.get(), {}, data});
    }
    /// Under the object's own run-time type, as in `Pool::Set(typeid(*this), this)`. A null object is stored too.
    static void Set(const std::type_info& type, engine::Object* object);

    /// Null when there is none; nothing is created. T need only be declared.
    template <class T>
    static T* Find() {
        return static_cast<T*>(Registry().Find(TypeKey<T>()));
    }
    /// Throws when there is none; nothing is created. T need only be declared.
    template <class T>
    static T& Require() {
        return *static_cast<T*>(Registry().Get(TypeKey<T>()));
    }
    /// Missing data is created with its defaults and stored; a missing group or screen throws.
    template <class T>
    static T& Get() {
        if (T* found = Find<T>()) return *found;
        if constexpr (!std::is_base_of_v<engine::Object, T>) {
            if (!Registry().entries.contains(TypeKey<T>())) Set(std::make_shared<T>());
        }
        return Require<T>();
    }
    /// Like Get, for whoever keeps the data beyond its time in the pool.
    template <class T>
    static std::shared_ptr<T> Share() {
        T& data = Get<T>();
        return std::shared_ptr<T>(Registry().entries.at(TypeKey<T>()).owned, &data);
    }

    template <class T>
    static void SetCreate(std::function<std::shared_ptr<T>()> functionCreate) {
        Factories()[TypeKey<T>()] = std::move(functionCreate);
    }
    /// A new T from its factory, or with its defaults. It isn't stored.
    template <class T>
    static std::shared_ptr<T> GetCreate() {
        const auto factory = Factories().find(TypeKey<T>());
        return factory == Factories().end() ? std::make_shared<T>() : std::static_pointer_cast<T>(factory->second());
    }

    static void ClearAll();
    static void ClearAllSingle();
    static void ClearAllCreate();

private:
    using FactoryMap = std::unordered_map<std::string_view, std::function<std::shared_ptr<void>()>>;
    struct State;

    static TypeRegistry& Registry();
    static FactoryMap& Factories();
    static TypeRegistry::Entry Watch(void* target, const engine::Object* object);
    static void Store(std::string_view key, TypeRegistry::Entry entry);
    static void StoreUnlessNull(std::string_view key, TypeRegistry::Entry entry);
};

}  // namespace Qelv
