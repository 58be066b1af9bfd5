#pragma once

#include <set>

#include "driver.h"

namespace Qelv {

struct MonkeyReport {
    /// The class names of the screens and popups that it came by.
    std::set<std::string> screens;
    int wins = 0;
};

/// Plays like an impatient child, by real input alone: it tries every button, taps twice and into animations, moves
/// goods well and badly, lets the clock run out, and leaves in the middle of a drag or an ad. Throws when its
/// `Watchman` sees something wrong.
MonkeyReport RunMonkey(Driver& driver, int steps);

}  // namespace Qelv
