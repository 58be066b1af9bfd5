#pragma once

#include "core/registry/type_registry.h"

namespace Qelv {

/// The feature controllers of this run, by type. Look one up at each use: a scene load registers new ones.
class Controllers {
public:
    /// Replaces any earlier T.
    template <class T>
    static void Add(T* controller) {
        Store(TypeKey<T>(), controller, controller);
    }
    template <class T>
    static void Add(T& controller) {
        Add<T>(&controller);
    }
    /// Under an interface that the controller implements, for the parts below it that can't name its type.
    template <class I, class T>
    static void AddAs(T* controller) {
        Store(TypeKey<I>(), static_cast<I*>(controller), controller);
    }
    /// Null when there is none. T need only be declared.
    template <class T>
    static T* Find() {
        return static_cast<T*>(Registry().Find(TypeKey<T>()));
    }
    /// Throws when there is none.
    template <class T>
    static T& Get() {
        return *static_cast<T*>(Registry().Get(TypeKey<T>()));
    }

private:
    static TypeRegistry& Registry();
    static void Store(std::string_view key, void* target, const engine::Object* object);
};

}  // namespace Qelv
