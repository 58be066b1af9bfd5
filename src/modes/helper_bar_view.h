#pragma once

#include <vector>

#include "ui/kit/box.h"

namespace engine {
class Particles;
}

namespace Qelv {

/// The bar along the bottom of a level's screen, with the banner advert under it. Returns the row that holds the
/// helper buttons.
kit::Box AddHelperBar(const kit::Box& root, float height);

/// The snow that falls from the top of a level's screen while its clock is frozen. It starts with none falling.
std::vector<Ref<Particles>> AddFreezeSnow(const kit::Box& root);

}  // namespace Qelv
