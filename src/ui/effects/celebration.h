#pragma once

// The festive pieces that the end screens share. Those that move bind as a ClipPlayer with "start" and "idle".

#include "ui/kit/box.h"

namespace Qelv {

/// Covers the screen with a wall that takes the taps. Binds as its Image.
kit::Box AddPartyWall(const kit::Box& screen);
/// Turning rays over a glow.
kit::Box AddSpotlight(const kit::Box& parent, float size);
/// A string of flags across the screen.
kit::Box AddBunting(const kit::Box& screen, float fromTop);
/// Words on an arch, whose letters drop in one by one and then ripple.
kit::Box AddDancingWords(const kit::Box& parent, std::string_view words, float size);
/// Groceries that burst out from the middle and float in a ring.
kit::Box AddGoodsRing(const kit::Box& parent, Vec2 radius);
/// Three stars that slam down in turn.
kit::Box AddStars(const kit::Box& parent);
/// Confetti that keeps drifting down over the screen.
kit::Box AddConfettiDrift(const kit::Box& screen);

}  // namespace Qelv
