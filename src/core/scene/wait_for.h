#pragma once

#include "core/engine.h"

namespace Qelv {

/// The waits of a routine. They are plain values, so there is nothing to cache.
struct WaitFor {
    static Wait Seconds(float seconds) { return engine::Seconds(seconds); }
    static Wait EndOfFrame() { return engine::EndOfFrame(); }
    static Wait FixedStep() { return engine::FixedStep(); }
    static Routine Seconds(float seconds, Action callback) {
        co_await Seconds(seconds);
        Invoke(callback);
    }
};

}  // namespace Qelv
