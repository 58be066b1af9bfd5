/*
 * Flies a reusable set of coins from one point to another in a single Sequence per burst. The
 * short ShowEffect takes its end points from the two nodes that BuildView places, and BuildView
 * also sets the template from which the coins are made.
 */
#include "ui/effects/effect_coin_group.h"

#include "core/events/event_controller.h"
#include "ui/kit/kit.h"

namespace Qelv {

void EffectCoinGroup::ShowEffect(int addNumber, int coinNumber) {
    ShowEffect(addNumber, coinNumber, coinMoveFromT->Position(), coinMoveToT->Position());
}

void EffectCoinGroup::ShowEffect(int addNumber, int coinNumber, Vec3 posFrom, Vec3 posTo) {
    constexpr float kStagger = 0.02f;
    const float spreadTime = 0.3f * timeFly;

    tween::Kill(TWEEN_ID());
    while (std::ssize(m_ListCoin) < coinNumber) m_ListCoin.push_back(coinTemplate.Instantiate(&node()));
    for (Node& coin : m_ListCoin) coin.SetPosition(posFrom).SetActive(false);

    const Sequence burst(*this);
    for (int i = 0; i < coinNumber; ++i) {
        Node& coin = m_ListCoin[i]->SetActive(true);
        const Vec3 spot = posFrom + Vec3{Random::Cosmetic().InsideUnitCircle() * spawnRadius, 0};
        const Tween flight = tween::Move(coin, posTo, timeFly).OnComplete([&coin] { coin.SetActive(false); });
        burst.Insert(0, tween::Move(coin, spot, spreadTime).SetEase(Ease::InQuart));
        // With the default timeFly the spread takes 0.15 s. The first coin leaves at 0.17 s and
        // the tenth at 0.35 s.
        burst.Insert(spreadTime + kStagger * (i + 1), flight.SetEase(Ease::InQuart));
    }
    // The same moment as the first landing, 0.67 s by default. It runs even when coinNumber is 0.
    burst.InsertCallback(spreadTime + timeFly + kStagger, [this, addNumber] { Invoke(actionAddGold, addNumber); });
    burst.SetId(TWEEN_ID()).SurviveKillAll().OnComplete([] { RaiseEvent(EventList::SAVE_DATA); });
}

void BuildView(EffectCoinGroup& group) {
    const auto sheet = kit::Screen(group);
    group.coinTemplate = Template("coin", [](Node& coin) { kit::Box(coin).Picture("coin", 96); });
    group.coinMoveFromT = sheet.Group("coinMoveFromT", Vec2(1));
    group.coinMoveToT = sheet.Group("coinMoveToT", Vec2(1)).At(anchor::Top, {0, -theme::HeaderHeight / 2});
}

}  // namespace Qelv
