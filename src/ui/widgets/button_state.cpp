/*
 * Switches the parts of a helper button on and off, sets its sprites and tints, and plays short
 * pops on it. Awake stores the resting scales to which the pops return, and OnEnable picks the buy
 * icon and writes the gold price. Several methods write the same parts: UpdateState, SetLock and
 * SetFree all touch the free mark, so the last call decides what shows.
 */
#include "ui/widgets/button_state.h"

#include "core/config/helper_item_config.h"
#include "core/core.h"
#include "engine/input/input.h"
#include "ui/framework/ui_doors.h"
#include "ui/framework/ui_group.h"

namespace Qelv {
namespace {

constexpr Color kBlockedTint{0.55f, 0.55f, 0.55f, 1};

/// Swells the node and lets it shrink back.
Sequence Pop(Node& target, Vec3 scale, float factor = 1.4f, float delay = 0) {
    // An earlier pop on this node would compete for its scale. The resting scale is passed in, not
    // read here, because the node may have been stopped in mid-swell.
    tween::KillTarget(target);
    const Sequence pop(target);
    // Names the node as the target, so that the next pop can find this one and kill it.
    pop.SetTarget(target).SurviveKillAll();
    pop.AppendInterval(delay).Append(tween::Scale(target, scale * factor, 0.3f).SetEase(Ease::OutBack));
    return pop.Append(tween::Scale(target, scale, 0.15f));
}

// A part that isn't set counts as scale 1.
Vec3 ScaleOf(const Ref<Node>& part) {
    return part ? part->LocalScale() : Vec3(1);
}

}  // namespace

void ButtonState::Awake() {
    _originalCountGroup = ScaleOf(countGroup);
    _originalAdGroup = ScaleOf(adsGroup);
    _originalFreeGroup = ScaleOf(freeGroup);
    if (animTransitionCircle) _originalCircle = animTransitionCircle->node().LocalScale();
}

void ButtonState::OnEnable() {
    adsIcon->sprite = !Game().isHaveIAPShop ? adsSprite : Game().isHelperV3 ? addSpritev3 : addSprite;
    // Without a price label the gold check is skipped here too.
    if (!textGold) return;
    if (const auto price = GoldPrice()) textGold->text = std::to_string(*price);
    CheckGold();
}

void ButtonState::Update() {
    // L blocks and K unblocks, for a debug session and not while text is typed. L wins when both
    // are pressed.
    const bool blocks = Input::WasKeyPressed(Key{'l'});
    if (!blocks && !Input::WasKeyPressed(Key{'k'})) return;
    if (UI().isDebugUnlocked && !Input::IsTyping()) ActiveBlock(blocks);
}

// Empty when the config has no item of this type; the callers then leave the label and icon as
// they are.
std::optional<int> ButtonState::GoldPrice() const {
    const HelperItemInfo* item = Config().helperItemConfig->GetHelperItem(type);
    return item ? std::optional(item->GoldPrice()) : std::nullopt;
}

void ButtonState::SetEvent(Action action) {
    button->onClick.Add(*this, std::move(action));
}

void ButtonState::UpdateState(int count) {
    const auto* gamePlay = FindPlayRoot();
    textCount->text = std::to_string(count);
    // The count and the buy icon exclude each other, and a free button shows neither.
    SetActive(countGroup, count > 0 && !IsFree);
    ShowBuyIcon(count <= 0 && !IsFree);
    // Where no play root is found, the tutorial check drops out and IsFree alone decides.
    SetActive(freeGroup, IsFree && !(gamePlay && gamePlay->IsTutorialLevel()));
}

void ButtonState::ShowBuyIcon(bool isShow) {
    SetActive(adsGroup, isShow);
    SetActive(goldUnlockGroup, isShow);
}

void ButtonState::UpdateLevelUnlock(int levelUnlock) {
    if (textLevelUnlock) textLevelUnlock->text = fmt::format("LVL {}", levelUnlock);
}

void ButtonState::SetLock(bool isLock) {
    SetActive(lockGroup, isLock);
    SetActive(iconLock, isLock);
    SetActive(iconUnlock, !isLock);
    button->SetEnabled(!isLock);
    button->interactable = !isLock;
    // Unlocking doesn't bring the free mark back; UpdateState or SetFree does.
    if (isLock) SetActive(freeGroup, false);
}

void ButtonState::Active(bool isActive) {
    SetActive(activeGroup, isActive);
    SetActive(disableGroup, !isActive);
}

void ButtonState::ActiveBlock(bool isBlock) {
    // SetLock writes the same flag, so the later of the two calls decides it.
    button->interactable = !isBlock;
    for (Image& picture : blockMat) picture.color = isBlock ? kBlockedTint : Color::White();
}

void ButtonState::SetInteractable(bool isInteractable) {
    for (const auto& element : elements) {
        if (!element) continue;
        if (auto* control = element->Find<Button>()) control->interactable = isInteractable;
        if (auto* picture = element->Find<Image>()) picture->color = isInteractable ? normalColor : disableColor;
    }
}

void ButtonState::SetFree(bool isFree) {
    IsFree = isFree;
    SetActive(freeGroup, isFree);
    // No count is known here, so leaving the free state turns on both the buy icon and the count;
    // UpdateState chooses between them.
    ShowBuyIcon(!isFree);
    SetActive(countGroup, !isFree);
    if (isFree) HandleFreeAnimation();
    HandleAnimationTransition();
}

void ButtonState::SetLayer(int layer) {
    if (!canvas) canvas = node().GetOrAdd<Canvas>();
    // Layer 0 gives the sorting back to the parent canvas.
    canvas->overrideSorting = layer != 0;
    canvas->sortingOrder = layer;
}

void ButtonState::SetSelect(bool isSelect) {
    SetActive(selectObj, isSelect);
    if (btnbackground) btnbackground->sprite = isSelect ? sprbackgroundSelect : sprbackgroundDisSelect;
}

void ButtonState::ActiveHighlight(bool isShow) {
    SetActive(objHighlight, isShow);
}

void ButtonState::CheckGold() {
    if (!Game().isHelperV3) return;
    // The icon shows only while the gold falls short: at a price of 100 it is on with 99 and off
    // with 100.
    if (const auto price = GoldPrice()) adsIcon->SetEnabled(PlayerData().gold < *price);
}

void ButtonState::ShowAnimTransition() {
    if (!countGroup) return;
    // Starts transparent so that the fade joined to the pop brings the number in.
    textCount->color.a = 0;
    Pop(countGroup, _originalCountGroup).Join(tween::Fade(*textCount, 1, 0.2f));
    HandleAnimationTransition();
}

void ButtonState::ShowAdIcon() {
    if (!adsGroup) return;
    Pop(adsGroup, _originalAdGroup);
    HandleAnimationTransition();
}

void ButtonState::HandleFreeAnimation() {
    if (!freeGroup) return;
    Pop(freeGroup, _originalFreeGroup);
    HandleAnimationTransition();
}

void ButtonState::HandleAnimationTransition() {
    constexpr float kDelay = 0.1f;
    if (!animTransitionCircle) return;
    Node& ring = animTransitionCircle->node().SetActive(true);
    // The last run left the ring nearly transparent, so its alpha is set back first.
    animTransitionCircle->color.a = 1;
    // The pop ends after 0.55 seconds (0.1 + 0.3 + 0.15) and the fade after 0.8, so the ring is
    // hidden at 0.8.
    Pop(ring, _originalCircle, 1.7f, kDelay)
        .Insert(kDelay, tween::Fade(*animTransitionCircle, 0.1f, 0.7f))
        .OnComplete([&ring] { ring.SetActive(false); });
}

}  // namespace Qelv
