#pragma once

// The parts of the engine that nearly all game code uses, under the game's own namespace.

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/run_local.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/records/record.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"

namespace engine {
class ClipPlayer;
class ListView;
class Particles;
class ScrollView;
class SpriteRenderer;
}  // namespace engine

namespace Qelv {
using namespace engine;
}
