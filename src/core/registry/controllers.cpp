/*
 * Files controllers in a registry for the run that watches them through their handles and doesn't
 * own them.
 */
#include "core/registry/controllers.h"

#include "core/engine.h"

namespace Qelv {

TypeRegistry& Controllers::Registry() {
    struct ControllerRegistry : TypeRegistry {};
    return RunLocal<ControllerRegistry>();
}

void Controllers::Store(std::string_view key, void* target, const Object* object) {
    // Null is logged but still stored, so later lookups of that type find nothing.
    if (!object) Log::Error("add null controller");
    Registry().entries[key] = {target, object ? object->GetHandle() : Handle{}, nullptr};
}

}  // namespace Qelv
