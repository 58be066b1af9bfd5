#pragma once

#include <map>

#include "driver.h"

namespace Qelv {

/// Looks at a running game now and then for what must never be, though nothing has crashed: a debt, a level paid
/// twice, a clock that runs unseen or stands for no reason.
class Watchman {
public:
    explicit Watchman(const Driver& driver) : m_Driver(driver) {}

    /// Throws, naming the rule that is broken.
    void Look();

private:
    const Driver& m_Driver;
    /// The game time since which each rule has been found broken at every look.
    std::map<std::string_view, double> m_BrokenSince;
};

}  // namespace Qelv
