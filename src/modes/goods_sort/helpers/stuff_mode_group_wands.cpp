// The hint and the super wand: goods leave their shelves, meet in the middle and are scored.

#include <glm/geometric.hpp>

#include "core/core.h"
#include "core/random/random_utils.h"
#include "core/scene/template_helper.h"
#include "modes/goods_sort/board/board_effects.h"
#include "modes/goods_sort/board/stuff_mode_group.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "modes/goods_sort/screens/screen_in_game_stuff_mode.h"
#include "modes/goods_sort/shelves/i_stuff_container.h"
#include "modes/hint_group.h"
#include "ui/framework/ui_group.h"
#include "ui/sound/sound_controller.h"

namespace Qelv {
namespace {

using StuffMode::kSetSize;

// The gathering: goods arrive at their points, swell, dip, and rush together.
constexpr float kArrivedAt = 0.5f, kDipsAt = 0.95f, kRushesAt = 1.15f, kMeetsAt = 1.27f;

void PlayGathering(StuffItem& item, Vec3 point, Vec3 meeting, bool isFirst) {
    // Normalising a zero vector gives no usable direction, so a point that is already the meeting
    // place gets no push outwards.
    const Vec3 away = glm::distance(point, meeting) < 1e-5f ? Vec3{} : glm::normalize(point - meeting);
    // The first good moves without leaning; the others tilt one way or the other, depending on
    // their side of the meeting place.
    const float side = isFirst ? 0 : point.x < meeting.x ? 1 : -1;
    constexpr float kSwelling = kDipsAt - kArrivedAt, kRush = kMeetsAt - kRushesAt;
    item.PlayEnchanted();
    // The appended steps last 0.5, 0.45, 0.2 and 0.12 seconds, 1.27 in all. That is kMeetsAt, by
    // which HandleHintAnimation times the payment, so a change to one step has to keep the sum.
    // The joined tweens run alongside the step before them.
    Sequence(item)
        .Append(tween::Move(item, point, kArrivedAt))
        .Append(tween::Scale(item, 0.15f, kSwelling).SetRelative())
        .Join(tween::MoveLocal(item, away * 0.5f, kSwelling).SetRelative())
        .Join(tween::RotateLocal(item, {8, 0, side * 20}, kSwelling))
        .Append(tween::Move(item, {side * -0.1f, -0.1f, 0}, kRushesAt - kDipsAt).SetRelative())
        .Append(tween::Move(item, meeting, kRush).SetEase(Ease::InQuad))
        .Join(tween::RotateLocal(item, {-4, 0, side * -20}, kRush, RotateMode::LocalAdd).SetEase(Ease::InQuad))
        .Join(tween::Scale(item, -0.2f, kRush).SetRelative().SetEase(Ease::InQuad));
}

}  // namespace

/// How the two wands differ in what they pay.
struct StuffModeGroup::WandPayout {
    // How many sets OnEatScore is told of: 1 for the hint, 3 for the super wand.
    int sets = 1;
    float goldDelay = 0;
    // The pattern for every coin; PayGathered adds to its wait so that the coins leave one after
    // another.
    CoinFlight coin;
    bool isCheckCombo = false;
};

// Begins the helper but doesn't end it: every path through the action passed in has to reach
// EndHelper, or IsHinting stays set.
void StuffModeGroup::WaveWand(bool isSuper, Action then) {
    BeginHelper();
    SoundController().PlaySound(Config().soundConfig->hint);
    const Vec3 stage = hintGroup->hintMatchPoint->Position() + Vec3{0, 0.8f, 0};
    // Lit for the wand's flourish and the gathering after it, up to the moment the goods meet.
    effects->Spotlight(stage, HintGroup::kFlourishSeconds + kMeetsAt);
    hintGroup->UpdateWandView(isSuper);
    hintGroup->HandleWandAnimation(std::move(then));
}

void StuffModeGroup::UseHelperHint(Action OnDoneEvent, bool isLogUseHint, bool isCheckCombo) {
    // Comes before it is known whether there are goods, which is why the empty case below
    // withdraws the combo announcement.
    OnPreEatScore();
    WaveWand(false, [=, this] {
        const GoodViews items = GatherHintSet();
        if (items.empty()) {
            Log::Error("The hint found no goods");
            WithdrawComboAnnouncement();
            Invoke(OnDoneEvent);
            return EndHelper();
        }
        // Counted only once goods were found, so a hint that comes up empty isn't logged as used.
        if (isLogUseHint) ++NumberUseHint;
        HandleHintAnimation(items, [=, this] {
            PayGathered(items, {1, 1.5f, {.flies = 1, .swellsAt = 0.9f, .ease = Ease::OutQuad}, isCheckCombo});
            Invoke(OnDoneEvent);
            if (Game().isHaveSoldOut) CheckSoldOutAll(nullptr, false, false);
            // Last, so that a helper started by OnDoneEvent is counted before this one is taken
            // off.
            EndHelper();
        });
    });
}

void StuffModeGroup::UseBoosterSuperWand(Action OnDoneEvent, bool isCheckCombo, bool isLogUseHint) {
    UI().ScreenInGameStuffMode().LockAllButtons(true);
    // Shared by both ways out, so the buttons locked above are released even when no set was
    // found. EndHelper comes after the release because it may have to lock them again while stuck
    // goods are being cleared.
    const Action finish = [=, this] {
        UI().ScreenInGameStuffMode().LockAllButtons(false);
        Invoke(OnDoneEvent);
        EndHelper();
    };
    WaveWand(true, [=, this] {
        const GoodViews items = GatherSuperWandSets();
        if (items.empty()) {
            Log::Error("The super wand found no set");
            return finish();
        }
        if (isLogUseHint) ++NumberUseHint;
        HandleHintAnimation(items, [=, this] {
            PayGathered(items, {3, 1, {.flies = 0.5f, .swellsAt = 0.4f}, isCheckCombo});
            finish();
        });
    });
}

/// Takes the shelf's frontmost good of that kind, and gives a loose view of it where it stood.
Ref<StuffItem> StuffModeGroup::LiftOut(IStuffContainer& shelf, int kind) {
    Vec3 position{};
    // Fills in the position as it takes the good off; null when the shelf has none of that kind.
    if (!shelf.GetItemByIDAndDestroy(kind, position)) return nullptr;
    StuffItem& item = GetNewStuffItem(kind);
    item.node().SetPosition(position);
    item.SetLayerOrder(StuffModeConfig::SPRITE_SORTING_ORDER_WIN);
    return item;
}

GoodViews StuffModeGroup::GatherHintSet() {
    const auto shelves = HelperCandidates();
    if (shelves.empty()) return {};
    IStuffContainer& seedShelf = RandomUtils::Sample(shelves);
    // Relies on HelperCandidates, which keeps only shelves with a good in front.
    const int kind = seedShelf.Goods().front()->idView;
    const Ref<StuffItem> seed = LiftOut(seedShelf, kind);

    GoodViews items;
    // Goes round the shelves up to three times, taking one good a turn, and stops at two, since
    // the seed makes the third. With 5 shelves that is 15 turns at most. Shelves that hold several
    // are so drawn on again only after the others were asked.
    for (std::size_t turn = 0; turn < kSetSize * shelves.size() && items.size() + 1 < kSetSize; ++turn) {
        if (const Ref<StuffItem> item = LiftOut(shelves[turn % shelves.size()], kind)) items.push_back(item);
    }
    // Added last, so the good that gathers without leaning is one of the others whenever any was
    // found.
    items.push_back(seed);
    if (items.size() < kSetSize) Log::Error(fmt::format("The hint found only {} of kind {}", items.size(), kind));
    return items;
}

GoodViews StuffModeGroup::GatherSuperWandSets() {
    GoodRecords goods;
    std::vector<int> kinds;
    GetItemsForHelperCleanUpOrRocket(goods, kinds);
    GoodViews items;
    for (const GoodRecord& good : goods) {
        // Lifted by kind, so it may be a twin of the chosen good that leaves the shelf; the number
        // of each kind comes out the same.
        if (const Ref<StuffItem> item = LiftOut(good->parent, good->idView)) items.push_back(item);
    }
    return items;
}

void StuffModeGroup::HandleHintAnimation(const GoodViews& items, Action onComplete) {
    // One point for each good; the lookup with at() below throws if there are fewer.
    const std::vector<Vec3> points = hintGroup->HintPos(static_cast<int>(items.size()));
    const Vec3 meeting = hintGroup->hintMatchPoint->Position();
    for (std::size_t i = 0; i < items.size(); ++i) PlayGathering(items[i], points.at(i), meeting, i == 0);
    // The glows are drawn for one set of three, so nine goods from the super wand go without.
    if (items.size() == kSetSize) hintGroup->PlayLineGlows(kArrivedAt, kRushesAt, kMeetsAt);
    Later(kMeetsAt, [onComplete] {
        SoundController().PlaySound(Config().soundConfig->tripeTileMatch);
        Invoke(onComplete);
    });
}

// Needs at least one good, as it reads the first and the last; both wands leave earlier when there
// is none.
void StuffModeGroup::PayGathered(const GoodViews& items, const WandPayout& payout) {
    const bool isOneCoinASet = Game().isHaveEndgameRewardBalance;
    // The goods have met by now, so the first one's place does for all.
    const Vec3 centre = items.front()->node().Position() + Vec3{0, 0.5f, 0};
    CoinFlight flight = payout.coin;
    int paid = 0;
    for (const Ref<StuffItem>& item : items) {
        ++paid;
        // With one coin a set, nine goods pay at the 3rd, 6th and 9th. The last good always pays,
        // so a hint that found only two still sends a coin.
        if (!isOneCoinASet || paid % kSetSize == 0 || item == items.back()) {
            flight.waits += 0.1f;
            // m_goldEarn stays unchanged during the loop, so each figure is worked out from the
            // same base: the 6th good shows it plus 6 / 3 = 2 times the gold of one item.
            effects->SendCoin(centre, flight, m_goldEarn + GoldEarnperItem() * paid / (isOneCoinASet ? 3 : 1));
        }
        // Before the view it starts from is destroyed.
        if (item->IsLuckyWheelItem()) item->SpawnLuckyWheelEffect();
        TemplateHelper::Destroy(item);
    }
    effects->Show(Config().tileHintFxTemplate, centre, 1);
    BoardEffects::PlayClearFeedback(40);
    OnEatScore(nullptr, payout.goldDelay, payout.isCheckCombo, true, payout.sets);
}

}  // namespace Qelv
