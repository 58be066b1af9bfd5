#pragma once

#include <array>

#include "core/base_behaviour.h"

namespace engine {
class LayoutElement;
}

namespace Qelv {

/// The multiplier bar of the win screen. An arrow sweeps over five cells, and the cell under it says what a rewarded
/// ad would multiply the level's gold by.
class EndGameReward : public _BaseBehaviour {
public:
    static constexpr int NUM_CELL = 5;
    using Table = std::array<float, NUM_CELL>;

    Ref<Text> textClaim, textGold;
    Ref<Node> panelReward, arrowRect;
    Ref<Image> imgRWBG;
    Sprite spr_imgRWBGV1, spr_imgRWBGV3;
    std::array<Ref<LayoutElement>, NUM_CELL> elements;
    std::array<Ref<Text>, NUM_CELL> elementsText;
    /// Values are the cells' relative widths, which only shape the picture; points are their multipliers.
    Table elementsValuesV1{1, 1, 1, 1, 1}, elementsPointsV1{1.5f, 2, 3, 2, 1.5f};
    Table elementsValuesV3{1, 1, 1, 1, 1}, elementsPointsV3{2, 3, 5, 3, 2};

    /// What the level gives in all if it is claimed now.
    int ClaimedGold() const;
    float Mul() const { return _mul; }

    /// From the middle cell.
    void StartAnim();
    void StopAnim() { _animation.Pause(); }
    void ResumeAnim() { _animation.Resume(); }

protected:
    void OnEnable() override;
    void OnDisable() override { _animation.Kill(); }

private:
    const Table& Points() const;
    Tween MoveArrow(float to, float seconds);
    void TrackCell();
    void EnterCell(int cell);

    Tween _animation;
    /// The index of the arrow's cell.
    int leftBound = NUM_CELL / 2;
    float _mul = 3;
};

/// Adds the bar and its arrow. Its owner binds `textClaim` and `textGold`, which belong on the claim button.
EndGameReward& AddMultiplierBar(NodeArg parent);

}  // namespace Qelv
