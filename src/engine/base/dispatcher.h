#pragma once

#include "engine/base/failure.h"

namespace engine {

/// Hands work to the main thread. An action posted on the main thread runs at once; one from another thread waits
/// for the next Pump, in posting order.
struct Dispatcher {
    static void Post(Action action);
    static void Pump();
};

}  // namespace engine
