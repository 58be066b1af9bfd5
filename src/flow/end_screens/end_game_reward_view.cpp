/*
 * Builds the bar as a picture holding a row of five cells and the arrow, and binds them to the
 * component. The box starts hidden, which gives the caller time to bind the two claim texts before
 * OnEnable runs and writes to them.
 */
#include "engine/canvas/layout.h"
#include "flow/end_screens/end_game_reward.h"
#include "ui/kit/kit.h"

namespace Qelv {

EndGameReward& AddMultiplierBar(NodeArg parent) {
    /// The coloured part of the picture.
    constexpr Vec2 kCells{820, 108};

    const auto box = kit::Box(parent).Picture("multiplier_v1").Named("endGameReward").Hidden();
    auto& bar = box.Add<EndGameReward>();
    bar.imgRWBG = box;
    bar.spr_imgRWBGV1 = Sprite("multiplier_v1");
    bar.spr_imgRWBGV3 = Sprite("multiplier_v3");

    const auto cells = box.Row(0).Named("panelReward").Size(kCells).At(anchor::Centre, {0, 4});
    bar.panelReward = cells;
    for (int i = 0; i < EndGameReward::NUM_CELL; ++i) {
        // Each cell starts with an even 164 of the 820 units; OnEnable later sets its flexible
        // share from the table in use.
        const auto cell = cells.Group("cell", {kCells.x / EndGameReward::NUM_CELL, kCells.y}).Grow();
        bar.elements[i] = cell;
        bar.elementsText[i] = cell.Label("", theme::Number);
    }
    bar.arrowRect = box.Picture("multiplier_arrow").Named("arrowRect").At(anchor::Centre, {0, -78});
    return bar;
}

}  // namespace Qelv
