#include "gallery/gallery.h"

namespace Qelv {

void AddUiPictures(Gallery& /*gallery*/) {}

}  // namespace Qelv
