#include "engine/render/screenshot.h"
#include "play/goods_sort/board_test.h"

namespace Qelv {
namespace {

using IdleFramesTest = BoardTest;
using engine::PictureFingerprint;
using engine::SteadyPictureFingerprint;

// The window draws a frame only when its picture differs from the last one, and waits for a lower rate when only
// ambient decoration (the weather, the sparkles of lucky goods) moved. So a board at rest must keep its picture but
// for that, and the first touch must change it in its own frame.
TEST_F(IdleFramesTest, ABoardAtRestDrawsOnlyItsDecorationAndADragShowsInTheFrameOfTheTouch) {
    Play({Sets(2), Sets(1, 5), {}});
    Settle();
    game->Wait(1);
    // The level's clock is the only other thing that changes, once a second.
    int changed = 0, steadyChanged = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const std::uint64_t before = PictureFingerprint(), steadyBefore = SteadyPictureFingerprint();
        game->Frame();
        changed += PictureFingerprint() != before;
        steadyChanged += SteadyPictureFingerprint() != steadyBefore;
    }
    EXPECT_LE(steadyChanged, 2);
    EXPECT_GE(changed, steadyChanged);

    const StuffItem& good = Shelf(0).ItemLayerCurrent()[0];
    const Vec3 home = good.node().Position();
    const Vec2 from = SlotPixel(Shelf(0), 0);
    const std::uint64_t atRest = SteadyPictureFingerprint();
    game->Press(from);
    game->MoveTo(from + Vec2(0, 120));
    EXPECT_NE(good.node().Position(), home);
    EXPECT_NE(SteadyPictureFingerprint(), atRest);
    const std::uint64_t held = SteadyPictureFingerprint();
    game->MoveTo(from + Vec2(40, 160));
    EXPECT_NE(SteadyPictureFingerprint(), held);
    game->Release(from);
    Settle();
}

}  // namespace
}  // namespace Qelv
