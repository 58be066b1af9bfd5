#pragma once

#include <vector>

#include "core/engine.h"

namespace Qelv::MatchBalloon {

class PointBalloonConfig;

/// The editing scene's generator of the places where balloons may hang: rings of random points round `pointStart`,
/// at least 1 apart and inside the box, that the designer sees as markers, moves by hand, reads back and saves into
/// the place table. The game itself never builds one.
class CreateBoard : public Component {
public:
    /// The table that SaveData writes.
    PointBalloonConfig* pointsRandom = nullptr;
    Ref<Node> pointStart;
    /// The marker shown at each point, under this component's node.
    Template ball;
    Vec3 pointsRoot{};
    std::vector<Vec3> listPointResult;
    /// Half the width and half the depth of the area the rings cover.
    float width = 0;
    float height = 0;
    float radius = 1;
    /// Attempts per ring, and the fewest points a generation ends with.
    int maxPoint = 10;
    std::vector<Ref<Node>> listBalloon;

    /// Points accepted only inside this square of the box, x and z.
    static constexpr float kBound = 3;
    static constexpr float kMinDistance = 1;
    /// Every proposal hangs at this height.
    static constexpr float kHeight = 6;
    /// Sweeps from the first ring outwards, after which a generation that is still short gives up.
    static constexpr int kMaxSweeps = 100;

    void CreatBoardCircle();
    void ShowCircle();
    void ResetDataPoint();
    void SaveData();

private:
    /// Rings from the current radius outwards while they fit the area; false when not one fits.
    bool Sweep();
    void Ring(float ringRadius);
    bool Accepts(Vec3 proposal) const;
};

}  // namespace Qelv::MatchBalloon
