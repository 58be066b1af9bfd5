#pragma once

#include "mode_drive.h"

namespace Qelv {

/// Balloon match, as the driver plays it.
ModeDrive& BalloonDrive();

void AddBalloonPictures(Gallery& gallery);

}  // namespace Qelv
