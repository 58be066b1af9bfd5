#pragma once

#include "mode_drive.h"

namespace Qelv {

/// Goods sort and its blind days, as the driver plays them.
ModeDrive& GoodsSortDrive();

// One for each file of pictures in this folder.
void AddBoardPictures(Gallery& gallery);
void AddGoodsSortPictures(Gallery& gallery);

}  // namespace Qelv
