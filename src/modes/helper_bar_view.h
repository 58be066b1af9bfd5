#pragma once

#include "ui/kit/box.h"

namespace Qelv {

/// The bar along the bottom of a level's screen, with the banner advert under it. Returns the row that holds the
/// helper buttons.
kit::Box AddHelperBar(const kit::Box& root, float height);

}  // namespace Qelv
