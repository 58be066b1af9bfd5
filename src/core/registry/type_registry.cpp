/*
 * Resolves type keys to objects and turns keys into readable names for errors. The map holds its
 * keys as views, so their text must outlive the entry, as typeid names do.
 */
#include "core/registry/type_registry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/base/failure.h"

namespace Qelv {

void* TypeRegistry::Find(std::string_view key) const {
    const auto found = entries.find(key);
    if (found == entries.end()) return nullptr;
    const Entry& entry = found->second;
    // Owned data needs no handle check. A watched target counts only while its handle is alive.
    return entry.owned || (entry.target && entry.handle.IsAlive()) ? entry.target : nullptr;
}

void* TypeRegistry::Get(std::string_view key) const {
    void* target = Find(key);
    if (!target) engine::Fail("No " + FullTypeName(key) + " is registered");
    return target;
}

std::string FullTypeName(std::string_view key) {
    const std::string mangled(key);
    // The demangler allocates its result with malloc, hence std::free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, nullptr), &std::free);
    // A key that can't be demangled comes back unchanged.
    return name ? name.get() : mangled;
}

}  // namespace Qelv
