#include "gallery/gallery.h"

namespace Qelv {

void AddHomePictures(Gallery& /*gallery*/) {}

}  // namespace Qelv
