/*
 * Runs the shelves and items of the good-sort board: dragging, dropping, locking, and opening the
 * special shelf. A press takes an item from InShelf to Holding, each drag looks for a shelf that
 * could take it, and the release hands it over and asks the board whether the level is complete.
 * Shelf and item point at each other, and SetItem keeps the two links in step. The item's State
 * gates its pointer handlers, so a moving or blocked item ignores the finger.
 */
#include "modes/colour_sort/board/good_sort_pieces.h"

#include "ads/ads_controller.h"
#include "core/config/good_sort_config.h"
#include "core/core.h"
#include "core/scene/template_helper.h"
#include "engine/render/sprite_renderer.h"
#include "features/daily_challenge/chosen_day.h"
#include "modes/colour_sort/board/good_sort_group.h"
#include "services/hub/services_controller.h"
#include "tracking/ad_events.h"
#include "ui/sound/sound_config.h"
#include "ui/sound/sound_controller.h"

namespace Qelv {
namespace {

constexpr int kOrderResting = 5, kOrderHeld = 20;
constexpr float kLiftScale = 1.18f;
constexpr float kLeanPerSpeed = -1.6f, kMaxLean = 14, kLeanRate = 12;
constexpr float kUnlockDrop = 0.5f, kUnlockSeconds = 0.5f;

const GoodSortConfig& Settings() {
    return *Shared::Config().goodSortConfig;
}

}  // namespace

// --- Shelves

void GoodSortShelf::Init(int id) {
    // An id with no entry in the settings leaves the sprite and Id as they were.
    if (const GoodSortItemConfig* colour = Settings().GetItemConfig(id)) {
        SetSprite(colour->shelfSprite);
        Id = colour->id;
    }
    SetGlow(false);
}

bool GoodSortShelf::CheckCorrect() const {
    return Item && Item->Id == Id;
}

// Null empties the shelf but leaves the old item's CurrentShelf pointing here. A handover must
// therefore empty the old shelf before filling the new one, or it would follow the changed link
// and empty the wrong shelf.
void GoodSortShelf::SetItem(GoodSortItem* item) {
    Item = item;
    if (item) item->CurrentShelf = *this;
}

void GoodSortShelf::SetItemPositionInShelf() {
    if (!Item) return;
    const Vec3 at = node().Position();
    Item->node().SetPosition({at.x, at.y, GoodSortItem::kRestDepth});
}

void GoodSortShelf::SetSprite(Sprite sprite) {
    if (view) view->sprite = sprite;
}

void GoodSortShelf::SetGlow(bool isLit) {
    if (glow) glow->node().SetActive(isLit);
}

// Sets no Id: both CheckCorrect and CanDropOn go by IsUnlock here, whatever the colour.
void GoodSortSpecialShelf::Init(int /*id*/) {
    if (transUnlock) transUnlock->SetActive(false);
    if (transChain) transChain->SetActive(true);
    IsUnlock = false;
    SetGlow(false);
}

void GoodSortSpecialShelf::UnlockShelf() {
    // Set before the early return, so the shelf opens even when it has no falling piece to show.
    IsUnlock = true;
    if (transChain) transChain->SetActive(false);
    if (!transUnlock) return;
    Node& falling = *transUnlock;
    const Vec3 home = falling.LocalPosition();
    tween::KillTarget(falling);
    falling.SetActive(true);
    tween::MoveLocal(falling, home - Vec3{0, kUnlockDrop, 0}, kUnlockSeconds)
        .SetEase(Ease::InQuad)
        .OnComplete([&falling, home] {
            // The fall ends 0.5 below home, so the piece is put back for the next unlock after an
            // Init.
            falling.SetLocalPosition(home);
            falling.SetActive(false);
        });
    for (SpriteRenderer& piece : falling.FindAllBelow<SpriteRenderer>()) {
        // An earlier unlock has faded the sprites to 0, so they start opaque again.
        piece.color.a = 1;
        tween::Fade(piece, 0, kUnlockSeconds);
    }
}

void GoodSortSpecialShelf::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsUnlock || GoodSortBoard().GameState != GoodSortGameState::Playing) return;
    // The shelf may be gone or already open when the reward comes, so both are checked again
    // before it unlocks and reports.
    Shared::AdsController().ShowRewardAds([shelf = Ref<GoodSortSpecialShelf>(*this)] {
        if (!shelf || shelf->IsUnlock) return;
        shelf->UnlockShelf();
        ChosenDay::Current().ReportAd("unlock");
        Shared::Services().PushEvent(TrackingEvent::reward_ads_general{"dailychallenge"});
    });
}

// --- Items

void GoodSortItem::Start() {
    _mainCamera = GoodSortBoard().mainCamera;
}

// Moves run on the root node, while scale and lean run on body, so each has tweens of its own to
// stop.
void GoodSortItem::OnDisable() {
    tween::KillTarget(node());
    if (body) tween::KillTarget(*body);
}

void GoodSortItem::Init(int id) {
    if (const GoodSortItemConfig* colour = Settings().GetItemConfig(id)) {
        SetSprite(colour->itemSprite);
        Id = colour->id;
    }
    // All three are reset together, so that a later unlock or finished move can't bring back a
    // state from an earlier level.
    State = StateBeforeBlock = StateBeforeAction = GoodSortItemState::InShelf;
    _currentTouchingShelf = nullptr;
    if (body) body->SetLocalScale(1).SetLocalEuler({});
    if (view) view->sortingOrder = kOrderResting;
}

void GoodSortItem::SetSprite(Sprite sprite) {
    if (view) view->sprite = sprite;
}

void GoodSortItem::MoveToPos(Vec3 position, std::function<void()> onComplete) {
    // A blocked item still travels but keeps its Block state, so the move can't undo the lock.
    const bool isLocked = State == GoodSortItemState::Block;
    if (!isLocked) {
        StateBeforeAction = State;
        State = GoodSortItemState::Moving;
    }
    tween::KillTarget(node());
    tween::Move(node(), position, kMoveSeconds)
        .SetEase(Ease::OutBack)
        .OnComplete([item = Ref<GoodSortItem>(*this), onComplete = std::move(onComplete)] {
            // Runs before the state is restored, and may outlive the item, which is why the item
            // is checked only afterwards.
            if (onComplete) onComplete();
            if (!item) return;
            if (item->view) item->view->sortingOrder = kOrderResting;
            // A lock that came on the way keeps the item until the unlock, when it rests on its shelf.
            if (item->State != GoodSortItemState::Block) item->State = item->StateBeforeAction;
        });
}

void GoodSortItem::MoveToShelf(GoodSortShelf& shelf, std::function<void()> onComplete) {
    const Vec3 at = shelf.node().Position();
    MoveToPos({at.x, at.y, kRestDepth}, std::move(onComplete));
}

void GoodSortItem::BackToShelf(std::function<void()> onComplete) {
    if (CurrentShelf) MoveToShelf(*CurrentShelf, std::move(onComplete));
}

// Locking twice must change nothing: a second pass would store Block as the state to return to,
// and the unlock would leave the item stuck. An item locked while Holding stores InShelf, and the
// later OnPointerUp does nothing because the state is no longer Holding.
void GoodSortItem::SetLock(bool isLock) {
    if (isLock) {
        if (State == GoodSortItemState::Block) return;
        const bool isBusy = State == GoodSortItemState::Moving || State == GoodSortItemState::Holding;
        StateBeforeBlock = isBusy ? GoodSortItemState::InShelf : State;
        State = GoodSortItemState::Block;
    } else if (State == GoodSortItemState::Block) {
        State = StateBeforeBlock;
    }
}

Vec3 GoodSortItem::GetMouseWorldPosition(Vec2 screenPoint) const {
    const Camera& camera = _mainCamera ? *_mainCamera : *GoodSortBoard().mainCamera;
    // The item's own screen depth goes in with the point, so the result lies at the item's
    // distance from the camera.
    return camera.ScreenToWorld({screenPoint, camera.WorldToScreen(node().Position()).z});
}

bool GoodSortItem::CanDropOn(const GoodSortShelf& shelf) const {
    // A held item still occupies its own shelf, so that shelf is never a target; letting go there
    // ends in BackToShelf.
    if (!shelf.IsEmpty() || !shelf.node().ActiveInHierarchy() || !shelf.boxCollider || !boxCollider) return false;
    if (shelf.IsSpecialShelf() ? !static_cast<const GoodSortSpecialShelf&>(shelf).IsUnlock : shelf.Id != Id)
        return false;
    // Edges count as inside.
    return shelf.boxCollider->Bounds().Contains(boxCollider->Bounds().Centre());
}

void GoodSortItem::FindTouchingShelf() {
    GoodSortShelf* found = nullptr;
    // The first shelf that fits wins, in the order of the board's list.
    for (const auto& shelf : GoodSortBoard().Shelves()) {
        if (shelf && CanDropOn(*shelf)) {
            found = shelf.Get();
            break;
        }
    }
    SetTouchingShelf(found);
}

void GoodSortItem::SetTouchingShelf(GoodSortShelf* shelf) {
    if (_currentTouchingShelf.Get() == shelf) return;
    if (_currentTouchingShelf) _currentTouchingShelf->SetGlow(false);
    _currentTouchingShelf = shelf;
    if (shelf) shelf->SetGlow(true);
}

void GoodSortItem::OnPointerDown(const PointerEvent& event) {
    if (State != GoodSortItemState::InShelf) return;
    State = GoodSortItemState::Holding;
    StateBeforeAction = GoodSortItemState::InShelf;
    _originalPosition = node().Position();
    // Keeps the item from jumping to the finger: picked up at x 2 with the finger at 2.3, the
    // offset is -0.3, and a finger at 3.3 puts the item at 3.
    _offset = node().Position() - GetMouseWorldPosition(event.position);
    _lastX = node().Position().x;
    GoodSortBoard().HoldingItem = *this;
    Lift();
}

void GoodSortItem::OnPointerDrag(const PointerEvent& event) {
    if (State != GoodSortItemState::Holding) return;
    const Vec3 finger = GetMouseWorldPosition(event.position);
    const Vec3 at{finger.x + _offset.x, finger.y + _offset.y, kHeldDepth};
    node().SetPosition(at);
    if (body && Time::Delta() > 0) {
        // Moving 0.1 in 0.02 s is a speed of 5 and asks for a lean of -8 degrees; at speed 10 the
        // -16 is cut to -14. The lean closes 0.24 of the gap in such a frame, and Clamp01 keeps a
        // long frame from overshooting.
        const float speed = (at.x - std::exchange(_lastX, at.x)) / Time::Delta();
        const float lean = std::clamp(speed * kLeanPerSpeed, -kMaxLean, kMaxLean);
        _lean = Lerp(_lean, lean, Clamp01(Time::Delta() * kLeanRate));
        body->SetLocalEuler({0, 0, _lean});
    }
    FindTouchingShelf();
}

void GoodSortItem::OnPointerUp(const PointerEvent& event) {
    if (State != GoodSortItemState::Holding) return;
    // A quick flick may end in the frame of its last move.
    OnPointerDrag(event);
    // Has to follow the last drag, which sets the lean once more.
    Settle();
    SoundController().PlaySound(Shared::Config().soundConfig->itemDrop);
    // Read before the next call clears it along with the glow. State then leaves Holding before
    // any move starts, because MoveToPos saves it as the state to restore on landing.
    GoodSortShelf* target = _currentTouchingShelf.Get();
    SetTouchingShelf(nullptr);
    // It rests on the shelf it goes to once the move ends.
    State = GoodSortItemState::InShelf;
    if (!target) {
        BackToShelf();
        return;
    }
    // The links change at once, ahead of the animation, so the board's checks below already find
    // the item on its new shelf.
    if (CurrentShelf) CurrentShelf->SetItem(nullptr);
    target->SetItem(this);
    MoveToShelf(*target);
    auto& board = GoodSortBoard();
    if (!board.CheckCompleteAll(false)) board.CheckOutOfMove();
}

void GoodSortItem::Lift() {
    tween::KillTarget(node());
    if (view) view->sortingOrder = kOrderHeld;
    if (!body) return;
    tween::KillTarget(*body);
    tween::Scale(*body, kLiftScale, 0.12f).SetEase(Ease::OutBack);
}

// Leaves the sorting order raised; MoveToPos lowers it on landing, so the item passes over the
// others on its way.
void GoodSortItem::Settle() {
    _lean = 0;
    if (!body) return;
    tween::KillTarget(*body);
    tween::Scale(*body, 1, 0.12f);
    tween::RotateLocal(*body, {}, 0.12f);
}

}  // namespace Qelv
