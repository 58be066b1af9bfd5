#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/ref.h"

namespace Qelv {

/// The key of T in a TypeRegistry, equal to `typeid(T).name()`. It is cut from the pointer type's name ("P" and the
/// class name), because that works where T is only declared.
template <class T>
std::string_view TypeKey() {
    return typeid(T*).name() + 1;
}

/// One object for each type, behind Controllers and Pool. An entry either owns its object or watches one that the
/// scene owns, and then reads empty once that is destroyed.
class TypeRegistry {
public:
    struct Entry {
        void* target = nullptr;
        engine::Handle handle;
        std::shared_ptr<void> owned;
    };

    void* Find(std::string_view key) const;
    /// Throws, naming the type, when there is none.
    void* Get(std::string_view key) const;

    std::unordered_map<std::string_view, Entry> entries;
};

/// The readable name, with its namespaces, of a type's key.
std::string FullTypeName(std::string_view key);

}  // namespace Qelv
