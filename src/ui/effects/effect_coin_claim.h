#pragma once

#include "core/engine.h"

namespace Qelv {

/// Shows an amount arriving at a counter: a burst of small pictures scatters and flies to the counter's icon while
/// the counter counts up. Bursts are independent of each other, and each runs to its end.
class EffectCoinClaim : public Component {
public:
    /// One flying picture: a node with an Image. A plain square one when not set.
    Template effectTemplate;
    Sprite sprEffect;
    /// The most pictures in a burst.
    int numberEffect = 20;
    float allTimeSpawn = 0.3f;

    /// `posEnd` is a world position. The counter may be missing.
    void SpawnEffect(Ref<Text> txtMainMoney, Vec2 posEnd, int moneyAdd, int endMoney, Action callback = {},
                     Ref<Node> customStartPos = {});
    /// Scatters around this node instead of the start point, and slows down as it arrives.
    void SpawnEffectType2(Ref<Text> txtMainMoney, Vec2 posEnd, int moneyAdd, int endMoney, Action callback = {},
                          Ref<Node> customStartPos = {});

private:
    struct Burst;

    void Spawn(const Burst& burst, Action callback);
    Node& NewPicture(Vec3 position);
    Vec3 StartPoint(const Burst& burst) const;
    Vec3 ScatterPoint(const Burst& burst) const;
};

}  // namespace Qelv
