#include "gallery/gallery.h"

namespace Qelv {

void AddAdsPictures(Gallery& /*gallery*/) {}

}  // namespace Qelv
