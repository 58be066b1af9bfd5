/*
 * Fills reward views and builds their nodes. Picture and text come from two free functions that
 * both kinds of view share, so a reward reads the same in each. Setting a reward also undoes the
 * colour, the "x2" mark and the faded background that other methods leave behind. The claim effect
 * works on a separate copy, so the view itself may change meanwhile.
 */
#include "ui/widgets/reward_item.h"

#include "core/config/game_config.h"
#include "core/config/reward_config.h"
#include "ui/kit/kit.h"

namespace Qelv {
namespace {

constexpr Color kDoubledColour = Color::Rgb(0xffeb04);

/// Adds a node that covers the same place on the screen as `original`.
Node& AddStandIn(Node& parent, const Node& original) {
    Node& copy = parent.AddChild(original.name).SetSize(original.Size()).SetPosition(original.Position());
    // A local scale is multiplied by the parent's, so that is divided out: a world scale of 1.5
    // under a parent of 0.5 needs 3.
    return copy.SetLocalScale(original.WorldScale() / parent.WorldScale());
}

}  // namespace

// Views assign the result unchecked, so a type without art clears the picture.
Sprite RewardIcon(RewardType type, bool isBig) {
    const RewardData* art = Shared::Config().rewardConfig->GetRewardData(type);
    if (!art) return {};
    return isBig ? art->iconBig : art->icon;
}

// Lives are counted in minutes. With `sortLive`, 59 gives "59m", 60 gives "1h" and 90 gives
// "1.5h", which is why the division is done in floating point. `sortQuantityText` has no effect on
// lives.
std::string RewardAmountText(RewardType type, int quantity, bool sortLive, bool sortQuantityText) {
    constexpr int kMinutesInHour = 60;
    if (type != RewardType::Live) return fmt::format("{}{}", sortQuantityText ? "" : "x", quantity);
    if (sortLive && quantity >= kMinutesInHour)
        return fmt::format("{}h", static_cast<float>(quantity) / kMinutesInHour);
    return fmt::format("{}m", quantity);
}

// Leaves the active state of the picture and the text alone: after SetHide(true), a new reward
// stays hidden until SetHide(false).
void RewardItem::SetReward(RewardType rewardType, int quantity, bool sortLive, bool sortQuantityText, float iconSize) {
    type = rewardType;
    icon->sprite = RewardIcon(type);
    icon->color = Color::White();
    icon->node().SetLocalScale(iconSize);
    textQuantity->text = RewardAmountText(type, quantity, sortLive, sortQuantityText);
    textQuantity->color = colorDefault;
    SetActive(objX2Effect, false);
    SetBackgroundAlpha(1);
}

// Writes the bare number whatever the type, without the "x" or the unit that SetReward adds.
void RewardItem::SetQuantity(int quantity) {
    textQuantity->text = std::to_string(quantity);
}

void RewardItem::SetActiveText(bool isActive) {
    textQuantity->node().SetActive(isActive);
}

void RewardItem::SetHide(bool isHide) {
    icon->node().SetActive(!isHide);
    SetActiveText(!isHide);
    SetBackgroundAlpha(isHide ? 0 : 1);
}

void RewardItem::SetBackgroundAlpha(float alpha) {
    if (auto* background = node().Find<Image>()) background->color.a = alpha;
}

// `OnDone` is invoked with or without an "x2" node: at once if there is none, otherwise after the
// 0.2 seconds of growth. The amount only changes colour here; its new value is for the caller to
// set.
void RewardItem::PlayEffectX2(Action OnDone) {
    textQuantity->color = kDoubledColour;
    if (!objX2Effect) return Invoke(OnDone);
    // The arguments run first, so the node is active and at scale 0 before its older tweens are
    // stopped and the new one starts.
    tween::KillTarget(objX2Effect->SetActive(true).SetLocalScale(0));
    tween::Scale(objX2Effect, 1.5f, 0.2f).OnComplete([this, OnDone] {
        objX2Effect->SetActive(false);
        Invoke(OnDone);
    });
}

void RewardItem::PlayClaimEffect(Node& parent) {
    Node& copy = AddStandIn(parent, node());
    // The parts are placed under the copy, not under `parent`, so that one canvas group fades both
    // and one move carries both.
    AddStandIn(copy, icon->node()).Add<Image>(icon->sprite).preserveAspect = icon->preserveAspect;
    AddStandIn(copy, textQuantity->node()).Add<Text>(textQuantity->text, textQuantity->style, textQuantity->color);
    tween::Fade(copy.Add<CanvasGroup>(), 0, 1).SurviveKillAll();
    // Fade and move both last one second, so the copy is fully transparent when it is destroyed.
    tween::MoveY(copy, 1, 1).SetRelative().SurviveKillAll().OnComplete([&copy] { copy.Destroy(); });
}

RewardItem& BuildRewardItem(Node& node, float size, bool hasTile) {
    constexpr float kSmallestAmount = 38;
    const auto view = kit::Box(node).Size(Vec2(size));
    // Below 200 the tile's border shrinks with it, to half at 100; above 200 it keeps its full
    // scale.
    if (hasTile) view.Backed("tile").Get<Image>().borderScale = std::min(1.0f, size / 200);

    auto& item = view.Add<RewardItem>();
    item.icon = view.Picture("", size * (hasTile ? 0.7f : 0.84f)).Named("icon").At(anchor::Centre, {0, size * 0.06f});
    const auto amount =
        view.Label("", theme::Number.Sized(std::max(size * 0.27f, kSmallestAmount))).Size(size * 0.96f, 0);
    // The amount is 54 high at size 200, but at 100 the 27 would be too small and becomes 38.
    item.textQuantity = amount.At(anchor::Bottom, {0, size * 0.16f});
    item.objX2Effect = view.Label("x2", theme::Display.Sized(size * 0.6f)).Named("objX2Effect").Hidden();
    return item;
}

RewardItem& AddRewardItem(NodeArg parent, float size, bool hasTile) {
    return BuildRewardItem(parent->AddChild("reward"), size, hasTile);
}

void PanelRewardItem::SetInfo(RewardType type, int amount) {
    imgIcon->sprite = RewardIcon(type);
    textAmount->text = RewardAmountText(type, amount);
}

}  // namespace Qelv
