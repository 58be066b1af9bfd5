#pragma once

#include "mode_drive.h"

namespace Qelv {

class GoodSortItem;
class GoodSortShelf;
class Gallery;

/// The good-sort part of the driver.
ModeDrive& GoodSortDrive();

/// Whether a good-sort level is up and takes drags.
bool IsGoodSortRunning();
/// The window pixel over a shelf, or over an item.
Vec2 GoodSortPixel(const Node& piece);
/// Starts the level of that calendar day, as the menu's replay does.
void StartGoodSortDay(Driver& driver, int month, int day);
/// The next drag that brings an item home: from its shelf to the shelf it goes to. None when the board is stuck.
struct GoodSortMove {
    GoodSortShelf* from = nullptr;
    GoodSortShelf* to = nullptr;
};
GoodSortMove NextGoodSortMove();
SolveResult SolveGoodSortLevel(Driver& driver);
void AddGoodSortPictures(Gallery& gallery);

}  // namespace Qelv
