#include "gallery/gallery.h"

namespace Qelv {

void AddDebugPictures(Gallery& /*gallery*/) {}

}  // namespace Qelv
