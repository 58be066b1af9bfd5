#pragma once

#include "core/base_behaviour.h"

namespace Qelv {

/// A burst of coins between two world positions: they spread, fly one after another, and then the game is saved.
/// A new burst ends the one before.
class EffectCoinGroup : public _BaseBehaviour, public IGroup {
public:
    Template coinTemplate;
    float spawnRadius = 0.8f;
    float timeFly = 0.5f;
    Ref<Node> coinMoveFromT, coinMoveToT;
    /// Called with the amount as the first coin lands.
    std::function<void(int)> actionAddGold;

    void LocateGroup() override { Pool::Set(this); }
    void ShowEffect(int addNumber, int coinNumber = 10);
    void ShowEffect(int addNumber, int coinNumber, Vec3 posFrom, Vec3 posTo);
    void ShowTest() { ShowEffect(0, 10); }
    std::string TWEEN_ID() const { return tween::Id("EffectCoin", node()); }

private:
    std::vector<Ref<Node>> m_ListCoin;
};

void BuildView(EffectCoinGroup& group);

}  // namespace Qelv
