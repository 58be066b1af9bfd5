#include "gallery/gallery.h"

namespace Qelv {

void AddFlowPictures(Gallery& /*gallery*/) {}

}  // namespace Qelv
