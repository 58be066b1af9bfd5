#pragma once

#include "driver.h"

namespace Qelv {

/// Proves that the game is not stuck: from wherever it stands, gets a new level started and lifts a good in it, with
/// nothing but real input and patience. It pays nothing and asks for no ad, and waits for a life if it must. Throws,
/// with what is on the screen, when it finds no way.
void ReachNewLevel(Driver& driver);

/// The same, but a level that is already running will do.
void ReachLevel(Driver& driver);

}  // namespace Qelv
