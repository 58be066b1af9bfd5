#include "engine/render/particles.h"
#include "engine/render/screenshot.h"
#include "play/goods_sort/board_test.h"

namespace Qelv {
namespace {

using IdleFramesTest = BoardTest;
using engine::PictureFingerprint;

// The window draws a frame only when its picture differs from the last one. So a board at rest must give the same
// picture frame after frame, and the first touch must change it in its own frame. The weather and the sparkles of
// lucky goods move all the time, so they are stopped here.
TEST_F(IdleFramesTest, ABoardAtRestDrawsNothingNewAndADragShowsInTheFrameOfTheTouch) {
    Play({Sets(2), Sets(1, 5), {}});
    Settle();
    for (engine::Particles& particles : Scene::FindAll<engine::Particles>()) particles.SetEnabled(false);
    game->Wait(1);
    // The level's clock is the only thing that changes, once a second.
    int changed = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const std::uint64_t before = PictureFingerprint();
        game->Frame();
        changed += PictureFingerprint() != before;
    }
    EXPECT_LE(changed, 2);

    const StuffItem& good = Shelf(0).ItemLayerCurrent()[0];
    const Vec3 home = good.node().Position();
    const Vec2 from = SlotPixel(Shelf(0), 0);
    const std::uint64_t atRest = PictureFingerprint();
    game->Press(from);
    game->MoveTo(from + Vec2(0, 120));
    EXPECT_NE(good.node().Position(), home);
    EXPECT_NE(PictureFingerprint(), atRest);
    const std::uint64_t held = PictureFingerprint();
    game->MoveTo(from + Vec2(40, 160));
    EXPECT_NE(PictureFingerprint(), held);
    game->Release(from);
    Settle();
}

}  // namespace
}  // namespace Qelv
