/*
 * Keeps one pointer per slot, filled on first request and destroyed in reverse order of creation.
 * Slot numbers outlast a clear, so the next request makes a fresh value in the same slot.
 */
#include "engine/base/run_local.h"

#include <utility>
#include <vector>

namespace engine::detail {
namespace {

struct Storage {
    std::vector<void*> values;
    /// In the order of creation.
    std::vector<std::pair<std::size_t, void (*)(void*)>> created;
};

// Never destroyed, so that it is still there for whatever ends last.
Storage& GetStorage() {
    static auto* storage = new Storage();
    return *storage;
}

}  // namespace

std::size_t NewRunLocalSlot() {
    GetStorage().values.push_back(nullptr);
    return GetStorage().values.size() - 1;
}

void* RunLocalAt(std::size_t slot, void* (*create)(), void (*destroy)(void*)) {
    Storage& storage = GetStorage();
    if (!storage.values[slot]) {
        // Creating a value may ask for other run-locals; those are listed first and so destroyed
        // after it.
        void* value = create();
        storage.values[slot] = value;
        storage.created.emplace_back(slot, destroy);
    }
    return storage.values[slot];
}

void ClearRunLocals() {
    Storage& storage = GetStorage();
    while (!storage.created.empty()) {
        const auto [slot, destroy] = storage.created.back();
        // Unlisted and emptied before it is destroyed, so a destructor that asks for this slot
        // gets a new value, which the loop then clears too.
        storage.created.pop_back();
        destroy(std::exchange(storage.values[slot], nullptr));
    }
}

}  // namespace engine::detail
