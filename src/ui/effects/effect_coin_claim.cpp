/*
 * Runs coin bursts that count a money text up to its new amount. Both public calls pack their
 * arguments into a Burst and go through Spawn, which puts two moves per picture, the scatter and
 * the flight to the counter, into one Sequence. The pictures come from ObjectPool and go back
 * together when that Sequence completes.
 */
#include "ui/effects/effect_coin_claim.h"

namespace Qelv {

struct EffectCoinClaim::Burst {
    Ref<Text> counter;
    Vec2 posEnd{};
    int moneyAdd = 0, endMoney = 0;
    Ref<Node> customStartPos;
    bool isType2 = false;

    void Show(int amount) const {
        if (counter) counter->text = std::to_string(amount);
    }
};

void EffectCoinClaim::SpawnEffect(Ref<Text> txtMainMoney, Vec2 posEnd, int moneyAdd, int endMoney, Action callback,
                                  Ref<Node> customStartPos) {
    Spawn({txtMainMoney, posEnd, moneyAdd, endMoney, customStartPos, false}, std::move(callback));
}

void EffectCoinClaim::SpawnEffectType2(Ref<Text> txtMainMoney, Vec2 posEnd, int moneyAdd, int endMoney, Action callback,
                                       Ref<Node> customStartPos) {
    Spawn({txtMainMoney, posEnd, moneyAdd, endMoney, customStartPos, true}, std::move(callback));
}

void EffectCoinClaim::Spawn(const Burst& burst, Action callback) {
    // With nothing to add the callback still runs, at once, and the counter is left alone. This
    // also keeps the upper bound of the clamp below at 1 or more.
    if (burst.moneyAdd < 1) return Invoke(callback);

    // No more pictures than units of money: an amount of 3 flies as 3 pictures, so each stands for
    // at least 1.
    const int count = std::clamp(numberEffect, 1, burst.moneyAdd);
    const int startMoney = burst.endMoney - burst.moneyAdd;
    const Vec3 landing{burst.posEnd, node().Position().z};
    burst.Show(startMoney);

    const Sequence flight(*this);
    std::vector<Ref<Node>> pictures;
    for (int i = 0; i < count; ++i) {
        const Ref<Node> picture = pictures.emplace_back(NewPicture(StartPoint(burst)));
        // With 20 pictures and the default allTimeSpawn, the first scatters for 0.2 s and the last
        // for 0.77 s, which staggers their departures.
        const float scatterTime = 0.2f + 2 * i * allTimeSpawn / count;
        // The division drops the remainder: 50 over 20 pictures counts 2 for each, so the last
        // landing shows 40 of the 50. The closing Show(endMoney) makes up the rest. The burst is
        // captured by value because the caller's temporary is gone by the time a picture lands.
        const auto land = [burst, picture, shown = startMoney + burst.moneyAdd / count * (i + 1)] {
            burst.Show(shown);
            picture->SetActive(false);
        };
        const Tween toCounter = tween::Move(picture, landing, 0.1f + 0.025f * i).OnComplete(land);
        flight.Insert(0, tween::Move(picture, ScatterPoint(burst), scatterTime).SetEase(Ease::Linear));
        flight.Insert(scatterTime, toCounter.SetEase(burst.isType2 ? Ease::OutQuad : Ease::Linear));
    }
    // Screens wait for the callback, so a level's start must not cut the flight short.
    flight.SurviveKillAll().OnComplete([burst, pictures, callback] {
        for (Node& picture : pictures) ObjectPool::Return(picture);
        burst.Show(burst.endMoney);
        Invoke(callback);
    });
}

Node& EffectCoinClaim::NewPicture(Vec3 position) {
    if (!effectTemplate) effectTemplate = Template("coin", [](Node& coin) { coin.SetSize({96, 96}).Add<Image>(); });
    Node& picture = ObjectPool::Take(effectTemplate, &node());
    picture.Get<Image>().sprite = sprEffect;
    return picture.SetPosition(position);
}

Vec3 EffectCoinClaim::StartPoint(const Burst& burst) const {
    return burst.customStartPos ? burst.customStartPos->Position() : Vec3{0, -1, node().Position().z};
}

Vec3 EffectCoinClaim::ScatterPoint(const Burst& burst) const {
    const float reach = burst.customStartPos ? 50 : 150;
    const Vec3 offset{Random::Cosmetic().Range(-reach, reach), Random::Cosmetic().Range(-reach, reach), 0};
    const Pose& pose = node().WorldPose();
    // A custom start comes before isType2, so both types then scatter within 50 of that node along
    // each axis.
    if (burst.customStartPos) return StartPoint(burst) + pose.Direction(offset);
    if (burst.isType2) return pose.Point(offset);
    // The shift by reach keeps the scatter above the start point: y runs from 0 to 300 instead of
    // from -150 to 150.
    return StartPoint(burst) + pose.Direction(offset + Vec3{0, reach, 0});
}

}  // namespace Qelv
