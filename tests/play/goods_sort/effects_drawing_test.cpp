#include "core/config/game_config.h"
#include "engine/render/screenshot.h"
#include "modes/goods_sort/board/board_effects.h"
#include "play/drawn_with_savings.h"
#include "play/goods_sort/board_test.h"

namespace Qelv {
namespace {

using EffectsDrawingTest = BoardTest;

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

}  // namespace
}  // namespace Qelv
