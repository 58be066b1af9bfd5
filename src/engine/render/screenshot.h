#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Draws the scene as it stands into a PNG of the window's size. The first call of a run opens an offscreen window.
void SaveScreenshot(const std::string& path);

/// The same picture as rows of red, green and blue bytes, top row first.
std::vector<std::uint8_t> ScreenshotPixels();

/// How many draw calls the scene takes as it stands. Needs no window.
int CountDrawCalls();
/// How many times over the pixels of the window are shaded to draw the scene as it stands. Needs no window.
///
/// Each count paints the scene as a window's frame would: the bottom of a picture that stands for a few counts is
/// drawn from its snapshot, as in a window, so counting once a frame counts what a window shades.
double CountShadedLayers();
struct DrawingCount {
    int drawCalls = 0;
    double layers = 0;
};
/// Both, from one painting.
DrawingCount CountDrawing();
/// Equal for two scenes that draw the same picture. Needs no window.
std::uint64_t PictureFingerprint();
/// The same, leaving out ambient decoration.
std::uint64_t SteadyPictureFingerprint();

}  // namespace engine
