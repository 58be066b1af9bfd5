/*
 * Queues actions from other threads under a mutex until Pump runs them.
 */
#include "engine/base/dispatcher.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Set during static initialization, which takes place on the main thread.
const std::thread::id s_MainThread = std::this_thread::get_id();
std::mutex s_Mutex;
std::vector<Action> s_Posted;

}  // namespace

void Dispatcher::Post(Action action) {
    if (std::this_thread::get_id() == s_MainThread) return Invoke(std::move(action));
    const std::lock_guard lock(s_Mutex);
    s_Posted.push_back(std::move(action));
}

void Dispatcher::Pump() {
    std::unique_lock lock(s_Mutex);
    const std::vector<Action> due = std::exchange(s_Posted, {});
    // Released before the actions run, so other threads can post meanwhile; what they add waits
    // for the next Pump.
    lock.unlock();
    for (const Action& action : due) Guard("a posted action", [&] { Invoke(action); });
}

}  // namespace engine
