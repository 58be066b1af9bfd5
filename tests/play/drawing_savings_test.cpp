#include "engine/render/draw_list.h"
#include "engine/render/screenshot.h"
#include "gallery/gallery.h"
#include "play/play_test.h"

namespace Qelv {
namespace {

using DrawingSavingsTest = PlayTest;
using Savings = engine::DrawList::Savings;

/// A channel may differ by this much where the same colour is reached by another path through the rasteriser.
constexpr int kRounding = 2;

struct Drawn {
    std::vector<std::uint8_t> pixels;
    double layers = 0;
};

Drawn DrawWithSavings(bool areOn) {
    Savings::SetOn(areOn);
    Drawn drawn{engine::ScreenshotPixels(), engine::CountShadedLayers()};
    Savings::SetOn(true);
    return drawn;
}

int PixelsApart(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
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

// Leaving out hidden shapes, trimming pictures to their outlines and drawing opaque ones unblended must change
// nothing that shows, on any screen of the gallery, while shading less.
TEST_F(DrawingSavingsTest, EveryPictureOfTheGalleryLooksTheSameWithAndWithoutTheSavings) {
    Start();
    double layersSaved = 0;
    int screens = 0;
    Gallery::Visit(*game, "", [&](Driver&, const std::string& name) {
        const Drawn plain = DrawWithSavings(false), saved = DrawWithSavings(true);
        ASSERT_EQ(plain.pixels.size(), saved.pixels.size()) << name;
        EXPECT_EQ(PixelsApart(plain.pixels, saved.pixels), 0) << name;
        EXPECT_LE(saved.layers, plain.layers) << name;
        layersSaved += plain.layers - saved.layers;
        ++screens;
    });
    EXPECT_GT(screens, 40);
    EXPECT_GT(layersSaved / screens, 0.5);
}

}  // namespace
}  // namespace Qelv
