#pragma once

#include <cstddef>

namespace engine {
namespace detail {

std::size_t NewRunLocalSlot();
void* RunLocalAt(std::size_t slot, void* (*create)(), void (*destroy)(void*));
void ClearRunLocals();

}  // namespace detail

/// The one T of the current run, made on first use and dropped when the Runtime ends. It takes the place of a
/// static variable, so that a process can start the game again from nothing.
template <class T>
T& RunLocal() {
    static const std::size_t slot = detail::NewRunLocalSlot();
    return *static_cast<T*>(detail::RunLocalAt(
        slot, []() -> void* { return new T(); }, [](void* value) { delete static_cast<T*>(value); }));
}

}  // namespace engine
