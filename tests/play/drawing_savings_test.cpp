#include "gallery/gallery.h"
#include "play/drawn_with_savings.h"
#include "play/play_test.h"

namespace Qelv {
namespace {

using DrawingSavingsTest = PlayTest;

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
