/*
 * Stores the run's shared objects by type, with factories kept beside them in the same State.
 * Every store ends in Store(), which sets aside owned data that is being displaced, so references
 * handed out earlier stay valid. Objects of the scene are only watched.
 */
#include "core/registry/pool.h"

#include "core/engine.h"

namespace Qelv {

struct Pool::State {
    TypeRegistry instances;
    FactoryMap factories;
    /// Replaced data stays alive, since a caller further up the stack may still be working on it.
    std::vector<std::shared_ptr<void>> replaced;
};

TypeRegistry& Pool::Registry() {
    return RunLocal<State>().instances;
}

Pool::FactoryMap& Pool::Factories() {
    return RunLocal<State>().factories;
}

TypeRegistry::Entry Pool::Watch(void* target, const Object* object) {
    return {target, object ? object->GetHandle() : Handle{}, nullptr};
}

void Pool::Set(const std::type_info& type, Object* object) {
    // The type must match exactly; an object of a derived class is refused too.
    if (object && typeid(*object) != type) Fail("Pool: the object is not a " + FullTypeName(type.name()));
    // The cast to void* yields the address of the complete object, which is what a lookup casts
    // back to that exact type.
    Store(type.name(), Watch(dynamic_cast<void*>(object), object));
}

void Pool::Store(std::string_view key, TypeRegistry::Entry entry) {
    TypeRegistry::Entry& stored = Registry().entries[key];
    // Storing the same object again displaces nothing, so it isn't set aside.
    if (stored.owned && stored.target != entry.target) RunLocal<State>().replaced.push_back(stored.owned);
    stored = std::move(entry);
}

void Pool::StoreUnlessNull(std::string_view key, TypeRegistry::Entry entry) {
    // Returns before Store(), so an earlier entry survives a null.
    if (!entry.target) return Log::Error("Cannot set null object to Pool");
    Store(key, std::move(entry));
}

void Pool::ClearAll() {
    ClearAllSingle();
    ClearAllCreate();
}

void Pool::ClearAllSingle() {
    for (const auto& [key, entry] : Registry().entries) {
        // Ownership must be copied before the clear below, which would otherwise drop the pool's
        // hold on the data.
        if (entry.owned) RunLocal<State>().replaced.push_back(entry.owned);
    }
    Registry().entries.clear();
}

void Pool::ClearAllCreate() {
    Factories().clear();
}

}  // namespace Qelv
