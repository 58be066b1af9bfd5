#include "gallery/gallery.h"

namespace Qelv {

void AddKitPictures(Gallery& /*gallery*/) {}

}  // namespace Qelv
