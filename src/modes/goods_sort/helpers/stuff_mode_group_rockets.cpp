// The rocket, which removes goods, and the clean-up, which turns them into another kind.

#include <algorithm>
#include <cmath>

#include "core/core.h"
#include "modes/goods_sort/board/board_effects.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/screens/screen_in_game_stuff_mode.h"
#include "modes/goods_sort/shelves/i_stuff_container.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

constexpr float kRocketFlight = 1.5f, kRocketSeconds = 2.6f;
// Counted from the same moment too: the goods change at 1 second and the helper ends a tenth
// later, when the change is done.
constexpr float kFireworkFlight = 1, kCleanUpSeconds = 1.1f;

/// Writes where the good is now, since its shelf may be moving.
Vec3 Locate(StuffItemVirtualData& good) {
    // The good must still be on a shelf, since its parent is followed unchecked; HomeIn tests that
    // first.
    good.pos = good.parent->SlotPosition(good);
    return good.pos;
}

/// Flies a missile from where it is to the middle of a good, nose first.
void HomeIn(Node& missile, const GoodRecord& good, float seconds, Ease ease) {
    // Holds its own copy of the record, while the start stays fixed. The target is read anew at
    // each step, so the missile still ends on a good whose shelf moves.
    const auto step = [&missile, good, start = missile.Position()](float progress) {
        // Without a shelf there is no target, and the missile keeps its last place.
        if (!good->parent) return;
        const Vec3 way = Locate(*good) + Vec3{0, 0.6f, 0} - start;
        // The nose points up at angle 0, hence the 90 degrees taken off: a way straight up gives
        // 90 - 90 = 0, one to the right gives 0 - 90 = -90.
        missile.SetPosition(start + way * progress).SetEuler({0, 0, std::atan2(way.y, way.x) * 180 / kPi - 90});
    };
    // Turns the missile towards its good at once, before the tween's first step.
    step(0);
    tween::Value(missile, 0, 1, seconds, step).SetEase(ease);
}

// Starts either at x = 8 or -8 with a random height, or at y = 12 or -12 with a random x.
Vec3 RocketStart() {
    Generator& chance = Random::Cosmetic();
    const bool isFromSide = chance.Range(0, 2) == 0;
    const float edge = chance.Range(0, 2) == 0 ? 1 : -1;
    const float along = static_cast<float>(chance.Range(-5, 5));
    return isFromSide ? Vec3{8 * edge, along, 1} : Vec3{along, 12 * edge, 1};
}

/// Each once, in the order of their first good.
std::vector<Ref<IStuffContainer>> ShelvesOf(const GoodRecords& goods) {
    std::vector<Ref<IStuffContainer>> shelves;
    for (const GoodRecord& good : goods) {
        if (std::count(shelves.begin(), shelves.end(), good->parent) == 0) shelves.push_back(good->parent);
    }
    return shelves;
}

}  // namespace

void StuffModeGroup::UseRocket(Action OnDoneEvent) {
    BeginHelper();
    const Action launch = [=, this] {
        // The goods are picked only now, after the button's effect, so the choice fits the board
        // as it is at launch.
        GoodRecords goods;
        std::vector<int> kinds;
        GetItemsForHelperCleanUpOrRocket(goods, kinds);
        DoUseRocket(goods, [=, this] {
            CheckOutOfSlot();
            Invoke(OnDoneEvent);
        });
        // DoUseRocket has already begun a helper of its own, so the count goes from 2 to 1 here
        // and IsHinting stays set until the rockets are through.
        EndHelper();
    };
    UI().ScreenInGameStuffMode().PlayUseHelperUI(RewardType::RocketStuff, ForThisLevel(launch));
}

void StuffModeGroup::DoUseRocket(const GoodRecords& itemGots, Action OnDoneEvent) {
    BeginHelper();
    for (const GoodRecord& good : itemGots) {
        Node& rocket = effects->Show(Config().rocketItemVfxTemplate, RocketStart(), kRocketFlight);
        tween::Scale(rocket.SetLocalScale(0), 1, 0.3f);
        HomeIn(rocket, good, kRocketFlight, Ease::InQuad);
    }
    // The gold is noted at launch. Each hit raises m_goldEarn, so the totals shown with the coins
    // are worked out from this fixed number instead.
    Later(kRocketFlight, [this, itemGots, goldBefore = m_goldEarn] {
        for (int order = 0; order < std::ssize(itemGots); ++order) OnRocketHit(itemGots[order], order, goldBefore);
        // After all the hits, and once for each shelf, since one shelf may have lost several
        // goods.
        for (IStuffContainer& shelf : ShelvesOf(itemGots)) shelf.CheckNullLayer();
        if (!itemGots.empty()) BoardEffects::PlayClearFeedback(50);
    });
    Later(kRocketSeconds, [=, this] {
        OnEatScore(nullptr, 0, false, false, 3);
        Invoke(OnDoneEvent);
        EndHelper();
    });
}

void StuffModeGroup::OnRocketHit(const GoodRecord& good, int order, int goldBefore) {
    // Read before the good is removed; the effect, the coin and the lucky wheel all start from
    // here.
    const Vec3 place = Locate(*good);
    effects->Show(Config().clearRocketItemVfxTemplate, place + Vec3{0, 1, -1}, 1);
    // With the balance on, only hits 0, 3 and 6 of nine pay. Hit 3 shows the total for 3 / 3 + 1 =
    // 2 coins; with it off, the same hit shows the total for 4.
    const int goodsPerCoin = Game().isHaveEndgameRewardBalance ? 3 : 1;
    if (order % goodsPerCoin == 0) {
        m_goldEarn += GoldEarnperItem();
        const CoinFlight flight{0.05f + 0.05f * static_cast<float>(order), 1, 0.9f, Ease::OutQuad};
        effects->SendCoin(place + Vec3{0, 0.8f, 0}, flight,
                          goldBefore + GoldEarnperItem() * (order / goodsPerCoin + 1));
    }
    if (good->IsLuckyWheelItem()) SpawnLuckyWheelEffect(place);
    good->parent->RemoveItem(*good);
    if (Game().isHaveSoldOut) CheckSoldOutAll(nullptr, false, false);
}

void StuffModeGroup::UseCleanUp(Action OnDoneEvent) {
    BeginHelper();
    const Action sweep = [=, this] {
        GoodRecords goods;
        std::vector<int> kinds;
        GetItemsForHelperCleanUpOrRocket(goods, kinds);
        // All the goods become one kind, picked from those not just gathered as long as there is
        // another. With no goods the helper still runs its time and ends as usual.
        if (!goods.empty()) ChangeGoods(goods, GetItemIds(kinds));
        Later(kCleanUpSeconds, [=, this] {
            // Called before EndHelper, so that a helper started from here keeps IsHinting set
            // without a gap.
            Invoke(OnDoneEvent);
            EndHelper();
        });
    };
    UI().ScreenInGameStuffMode().PlayUseHelperUI(RewardType::CleanStuff, ForThisLevel(sweep));
}

void StuffModeGroup::ChangeGoods(const GoodRecords& goods, int kind) {
    for (const GoodRecord& good : goods) {
        Node& firework = effects->Show(Config().fireworkVfxTemplate, {0, 0, 1}, kFireworkFlight + 0.2f);
        HomeIn(firework, good, kFireworkFlight, Ease::OutQuad);
    }
    // The capture copies the list, which the caller's reference wouldn't keep alive until the
    // fireworks land.
    Later(kFireworkFlight, [=, this] {
        for (const GoodRecord& good : goods) {
            effects->Show(Config().cleanItemVfxTemplate, Locate(*good) + Vec3{0, 0, -1}, 1);
            good->parent->ChangeItem(*good, kind, false);
        }
        // Only when every good has changed: a shelf checked halfway would still show the old
        // kinds.
        for (IStuffContainer& shelf : ShelvesOf(goods)) shelf.CheckEatScore();
    });
}

}  // namespace Qelv
