#pragma once

#include "ui/kit/box.h"

namespace Qelv {

/// The clip in which a chest drops in, rattles and bursts open. "idle" follows it.
inline constexpr const char* kChestOpenClip = "open";

/// Adds a treasure chest, closed. Binds as its ClipPlayer.
kit::Box AddChest(const kit::Box& parent);

}  // namespace Qelv
