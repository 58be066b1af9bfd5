#include "core/config/game_config.h"
#include "engine/render/draw_list.h"
#include "engine/render/screenshot.h"
#include "modes/goods_sort/board/board_effects.h"
#include "play/goods_sort/board_test.h"

namespace Qelv {
namespace {

using EffectsDrawingTest = BoardTest;
using Savings = engine::DrawList::Savings;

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

int LargestChannelApart(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int apart = 0;
    for (std::size_t i = 0; i < a.size(); ++i) apart = std::max(apart, std::abs(a[i] - b[i]));
    return apart;
}

// The wand's burst is the largest of the board's flashes: its rays, glow and ring must be drawn trimmed to what shows
// of them, look as they would drawn whole, and draw nothing once they have faded.
TEST_F(EffectsDrawingTest, AWandsBurstIsDrawnTrimmedAndStopsDrawingOnceFaded) {
    constexpr int kRounding = 2;
    Play({Sets(1), {}, {}});
    Settle();
    const Drawn plainAtRest = DrawWithSavings(false), savedAtRest = DrawWithSavings(true);

    Board().effects->Show(Shared::Config().tileHintFxTemplate, Shelf(1).node().Position(), 1);
    game->Wait(0.2f);
    const Drawn plain = DrawWithSavings(false), saved = DrawWithSavings(true);
    EXPECT_LE(LargestChannelApart(plain.pixels, saved.pixels), kRounding);
    const double burstPlain = plain.layers - plainAtRest.layers, burstSaved = saved.layers - savedAtRest.layers;
    EXPECT_GT(burstPlain, 0.3);
    EXPECT_LT(burstSaved, 0.75 * burstPlain);

    game->Wait(1);
    EXPECT_NEAR(engine::CountShadedLayers(), savedAtRest.layers, 0.001);
}

}  // namespace
}  // namespace Qelv
