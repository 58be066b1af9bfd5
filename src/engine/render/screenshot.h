#pragma once

#include <string>

namespace engine {

/// Draws the scene as it stands into a PNG of the window's size. The first call of a run opens an offscreen window.
void SaveScreenshot(const std::string& path);

/// How many draw calls the scene takes as it stands. Needs no window.
int CountDrawCalls();

}  // namespace engine
