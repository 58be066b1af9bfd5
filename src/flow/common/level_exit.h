#pragma once

#include "core/engine.h"

namespace Qelv {

/// Shows where the player is between levels: the saga map, or else the home screen.
void ShowHub();
/// Goes there from a level that was left or never begun, a moment later, taking no taps meanwhile. `caller` owns the
/// wait.
void LeaveForHub(const Object& caller);

}  // namespace Qelv
