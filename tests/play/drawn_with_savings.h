#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/screenshot.h"

namespace Qelv {

/// This frame's picture and the layers it shades, drawn with the draw list's savings on or off.
struct Drawn {
    std::vector<std::uint8_t> pixels;
    double layers = 0;
};

/// The same picture drawn `frames` times over, as a window draws one that stands.
inline Drawn DrawWithSavings(bool areOn, int frames = 1) {
    engine::DrawList::Savings::SetOn(areOn);
    Drawn drawn;
    for (int frame = 0; frame < frames; ++frame) drawn = {engine::ScreenshotPixels(), engine::CountShadedLayers()};
    engine::DrawList::Savings::SetOn(true);
    return drawn;
}

/// The pixels in which a channel differs by more than the rounding of another path through the rasteriser to the same
/// colour.
inline int PixelsApart(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    constexpr int kRounding = 2;
    int apart = 0;
    for (std::size_t i = 0; i < a.size(); i += 3) {
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            if (std::abs(a[channel] - b[channel]) > kRounding) {
                ++apart;
                break;
            }
        }
    }
    return apart;
}

}  // namespace Qelv
