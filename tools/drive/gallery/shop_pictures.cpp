#include "gallery/gallery.h"

namespace Qelv {

void AddShopPictures(Gallery& /*gallery*/) {}

}  // namespace Qelv
