/*
 * Sweeps an arrow over the bar and turns its place into the multiplier and gold written on the
 * claim button. OnEnable fills the cells from the V1 or V3 tables and StartAnim sets the arrow
 * going; each tween update then runs TrackCell, which calls EnterCell when the cell changes.
 * Pausing the tween therefore holds the offer still.
 */
#include "flow/end_screens/end_game_reward.h"

#include "core/core.h"
#include "engine/canvas/layout.h"

namespace Qelv {

int EndGameReward::ClaimedGold() const {
    // In single precision, where 1.1 times 10 is 11 and not a hair above it.
    const float product = _mul * static_cast<float>(Game().goldReward);
    // Rounds up: 25 gold at 1.5 is 37.5 and gives 38.
    return CeilToInt(product);
}

const EndGameReward::Table& EndGameReward::Points() const {
    return Game().isEndGameRewardV3 ? elementsPointsV3 : elementsPointsV1;
}

void EndGameReward::OnEnable() {
    const bool isV3 = Game().isEndGameRewardV3;
    for (int i = 0; i < NUM_CELL; ++i) {
        elements[i]->flexible = (isV3 ? elementsValuesV3 : elementsValuesV1)[i];
        elementsText[i]->text = fmt::format("x{}", Points()[i]);
    }
    imgRWBG->sprite = isV3 ? spr_imgRWBGV3 : spr_imgRWBGV1;
    StartAnim();
}

void EndGameReward::StartAnim() {
    const float reach = panelReward->Size().x / 2;
    _animation.Kill();
    arrowRect->SetAnchoredPosition({0, arrowRect->AnchoredPosition().y});
    EnterCell(NUM_CELL / 2);
    // Half the bar in half the time of a full sweep. Starting the endless tween only at the left
    // edge lets its yoyo run from edge to edge.
    MoveArrow(-reach, 0.8f).OnComplete([this, reach] {
        const Ease sweep = Game().isEndGameRewardV3 ? Ease::InOutQuad : Ease::Linear;
        MoveArrow(reach, 1.6f).SetEase(sweep).SetLoops(Tween::kEndless, LoopType::Yoyo);
    });
}

Tween EndGameReward::MoveArrow(float to, float seconds) {
    // Keeps the newest tween in _animation, so that pausing or killing reaches the endless sweep
    // as well as the first run.
    return _animation = tween::MoveAnchoredX(arrowRect, to, seconds).OnUpdate([this] { TrackCell(); });
}

void EndGameReward::TrackCell() {
    // The arrow's x is measured from the bar's centre. On a width of 820, x = 200 gives about
    // 0.74, times 5 is 3.72, so cell 3. At the right edge the product is 5, which the clamp brings
    // back to cell 4.
    const float fraction = arrowRect->AnchoredPosition().x / panelReward->Size().x + 0.5f;
    const int cell = std::clamp(FloorToInt(fraction * NUM_CELL), 0, NUM_CELL - 1);
    if (cell != leftBound) EnterCell(cell);
}

void EndGameReward::EnterCell(int cell) {
    constexpr float kLitScale = 1.25f;
    tween::Scale(elementsText[leftBound], 1, 0.1f);
    tween::Scale(elementsText[cell], kLitScale, 0.1f);
    leftBound = cell;
    _mul = Points()[cell];
    textClaim->text = fmt::format("Claim x{}", _mul);
    textGold->text = std::to_string(ClaimedGold());
}

}  // namespace Qelv
