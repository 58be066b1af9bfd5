#include "gallery/gallery.h"

namespace Qelv {

void AddGoodsSortPictures(Gallery& /*gallery*/) {}

}  // namespace Qelv
