#include "gallery/gallery.h"
#include "play/drawn_with_savings.h"
#include "play/play_test.h"

namespace Qelv {
namespace {

using DrawingSavingsTest = PlayTest;

// Leaving out hidden shapes, trimming pictures to their outlines, drawing opaque ones unblended and drawing what
// stands from a snapshot must change nothing that shows, on any screen of the gallery, while shading less.
TEST_F(DrawingSavingsTest, EveryPictureOfTheGalleryLooksTheSameWithAndWithoutTheSavings) {
    // Enough for a picture that stands to be drawn from its snapshot.
    constexpr int kFramesToSettle = 4;
    Start();
    double layersSaved = 0;
    int screens = 0, snapshots = 0;
    Gallery::Visit(*game, "", [&](Driver&, const std::string& name) {
        const Drawn plain = DrawWithSavings(false), saved = DrawWithSavings(true);
        ASSERT_EQ(plain.pixels.size(), saved.pixels.size()) << name;
        EXPECT_EQ(PixelsApart(plain.pixels, saved.pixels), 0) << name;
        EXPECT_LE(saved.layers, plain.layers) << name;
        const Drawn settled = DrawWithSavings(true, kFramesToSettle);
        EXPECT_EQ(PixelsApart(plain.pixels, settled.pixels), 0) << name << ", from its snapshot";
        EXPECT_LE(settled.layers, saved.layers) << name;
        snapshots += settled.layers < saved.layers;
        layersSaved += plain.layers - settled.layers;
        ++screens;
    });
    EXPECT_GT(screens, 40);
    EXPECT_GT(snapshots, screens / 2);
    EXPECT_GT(layersSaved / screens, 1);
}

}  // namespace
}  // namespace Qelv
