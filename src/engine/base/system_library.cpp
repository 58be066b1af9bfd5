/*
 * Opens a shared library and looks up its functions, ending in a FatalError with the loader's own
 * words on failure.
 */
#include "engine/base/system_library.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include "engine/base/failure.h"

namespace engine {
namespace {

std::string LastError() {
    // Reading the error also clears it, so it is fetched once and kept.
    const char* error = dlerror();
    return error ? error : "unknown error";
}

}  // namespace

// m_Name is declared before m_Handle, so it is set when dlopen reads it.
SystemLibrary::SystemLibrary(std::string name)
    : m_Name(std::move(name)), m_Handle(dlopen(m_Name.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!m_Handle) throw FatalError(fmt::format("Cannot load {}: {}", m_Name, LastError()));
}

void* SystemLibrary::Address(const char* name) const {
    void* address = dlsym(m_Handle, name);
    if (!address) throw FatalError(fmt::format("{} has no {}: {}", m_Name, name, LastError()));
    return address;
}

}  // namespace engine
