#include "core/config/game_config.h"
#include "engine/base/run_local.h"
#include "engine/render/painter.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screenshot.h"
#include "modes/goods_sort/board/board_effects.h"
#include "play/drawn_with_savings.h"
#include "play/goods_sort/board_test.h"

namespace Qelv {
namespace {

using EffectsDrawingTest = BoardTest;

/// Whether the scene draws plain colour of this ink, over the snapshot or in it.
bool DrawsPlain(glm::u8vec4 ink) {
    const engine::DrawList& list = engine::RunLocal<engine::ScenePainter>().Paint();
    for (const auto batches :
         {list.Batches(), list.SnapshotBatches(), list.SnapshotBottomBatches(), list.SnapshotSecondBatches()}) {
        for (const engine::DrawList::Batch& batch : batches) {
            if (batch.texture != engine::kPlainTexture) continue;
            for (const engine::Vertex& vertex : batch.vertices) {
                if (glm::u8vec3(vertex.color) == glm::u8vec3(ink)) return true;
            }
        }
    }
    return false;
}

// The wand's burst is the largest of the board's flashes: its rays, glow and ring must be drawn trimmed to what shows
// of them, look as they would drawn whole, and draw nothing once they have faded.
TEST_F(EffectsDrawingTest, AWandsBurstIsDrawnTrimmedAndStopsDrawingOnceFaded) {
    Play({Sets(1), {}, {}});
    Settle();
    const Drawn plainAtRest = DrawWithSavings(false), savedAtRest = DrawWithSavings(true);

    Board().effects->Show(Shared::Config().tileHintFxTemplate, Shelf(1).node().Position(), 1);
    game->Wait(0.2f);
    const Drawn plain = DrawWithSavings(false), saved = DrawWithSavings(true);
    EXPECT_EQ(PixelsApart(plain.pixels, saved.pixels), 0);
    const double burstPlain = plain.layers - plainAtRest.layers, burstSaved = saved.layers - savedAtRest.layers;
    EXPECT_GT(burstPlain, 0.3);
    EXPECT_LT(burstSaved, 0.75 * burstPlain);

    game->Wait(1);
    EXPECT_NEAR(engine::CountShadedLayers(), savedAtRest.layers, 0.001);
}

// The frost lies over the whole board while the clock stands. Its tint between the rims is drawn in plain colour, and
// must look as the picture does, with no seam where the rims meet it.
TEST_F(EffectsDrawingTest, TheFrostsTintIsDrawnInPlainColourAndLooksAsItsPicture) {
    Play({Sets(1), {}, {}});
    Settle();
    Board().effects->SetFrost(true);
    game->Wait(1);
    const Drawn plain = DrawWithSavings(false), saved = DrawWithSavings(true);
    EXPECT_EQ(PixelsApart(plain.pixels, saved.pixels), 0);
    const engine::Painter::FlatPart* tint = engine::Painter::FlatPartOf("board_frost");
    ASSERT_NE(tint, nullptr);
    EXPECT_TRUE(DrawsPlain(tint->color));
}

}  // namespace
}  // namespace Qelv
