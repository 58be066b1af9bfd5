#pragma once

#include "ui/kit/box.h"

namespace Qelv {

enum class Mood { Cheering, Sad };

/// Adds the shop's dog, this tall. Binds as its ClipPlayer, which has "start" and loops "idle" by itself.
kit::Box AddMascot(const kit::Box& parent, Mood mood, float height);

}  // namespace Qelv
