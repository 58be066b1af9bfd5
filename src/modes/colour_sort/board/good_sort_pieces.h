#pragma once

#include <functional>

#include "core/base_behaviour.h"
#include "engine/collision/collider.h"

namespace Qelv {

class GoodSortShelf;

enum class GoodSortItemState { InShelf, Moving, Holding, Block };
ENUM_NAMES(GoodSortItemState, InShelf, Moving, Holding, Block)

/// A cell of the good-sort grid. It holds at most one item and wears a colour; it is right when its item wears the
/// same one.
class GoodSortShelf : public _BaseBehaviour {
public:
    Ref<SpriteRenderer> view;
    Ref<BoxCollider2D> boxCollider;
    /// Lit while a held item could be let go here.
    Ref<SpriteRenderer> glow;
    Ref<class GoodSortItem> Item;
    int Id = 0;

    virtual void Init(int id);
    virtual bool CheckCorrect() const;
    void SetItem(GoodSortItem* item);
    /// Puts its item on it at once.
    void SetItemPositionInShelf();
    bool IsEmpty() const { return !Item; }
    virtual bool IsSpecialShelf() const { return false; }
    void SetSprite(Sprite sprite);
    void SetGlow(bool isLit);
};

/// The chained shelf in the grid's last cell. Once unlocked, by an ad or by the continue for a board with no move
/// left, it takes an item of any colour, and that item counts as right there.
class GoodSortSpecialShelf : public GoodSortShelf, public IPointerHandler {
public:
    Ref<Node> transChain;
    Ref<Node> transUnlock;
    bool IsUnlock = false;

    void Init(int id) override;
    bool CheckCorrect() const override { return IsUnlock && Item; }
    bool IsSpecialShelf() const override { return true; }
    void UnlockShelf();

    void OnPointerClick(const PointerEvent& event) override;
};

/// A coloured item that the finger lifts from its shelf and lets go over another.
class GoodSortItem : public _BaseBehaviour, public IPointerHandler {
public:
    static constexpr float kRestDepth = -1, kHeldDepth = -2;
    static constexpr float kMoveSeconds = 0.35f;

    Ref<SpriteRenderer> view;
    Ref<BoxCollider2D> boxCollider;
    /// Holds the picture, and takes the lift and the lean of a drag.
    Ref<Node> body;
    int Id = 0;
    GoodSortItemState State = GoodSortItemState::InShelf;
    GoodSortItemState StateBeforeBlock = GoodSortItemState::InShelf;
    GoodSortItemState StateBeforeAction = GoodSortItemState::InShelf;
    Ref<GoodSortShelf> CurrentShelf;

    void Init(int id);
    void MoveToPos(Vec3 position, std::function<void()> onComplete = {});
    void MoveToShelf(GoodSortShelf& shelf, std::function<void()> onComplete = {});
    void BackToShelf(std::function<void()> onComplete = {});
    /// The board's lock. An item locked while held or on its way keeps still until the unlock, and rests on its
    /// shelf then.
    void SetLock(bool isLock);
    void SetSprite(Sprite sprite);
    void SetShelf(GoodSortShelf& shelf) { CurrentShelf = shelf; }
    Vec3 GetMouseWorldPosition(Vec2 screenPoint) const;
    /// The shelf it would go to if let go now.
    GoodSortShelf* TouchingShelf() const { return _currentTouchingShelf.Get(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    /// Whether it could be let go over that shelf, as its centre stands now.
    bool CanDropOn(const GoodSortShelf& shelf) const;
    void FindTouchingShelf();
    void SetTouchingShelf(GoodSortShelf* shelf);
    void Lift();
    void Settle();

    Vec3 _offset{};
    Vec3 _originalPosition{};
    Ref<Camera> _mainCamera;
    Ref<GoodSortShelf> _currentTouchingShelf;
    float _lastX = 0;
    float _lean = 0;
};

}  // namespace Qelv
