#include "gallery/gallery.h"

namespace Qelv {

void AddBoardPictures(Gallery& /*gallery*/) {}

}  // namespace Qelv
