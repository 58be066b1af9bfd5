#pragma once

#include "modes/goods_sort/shelves/i_stuff_container.h"

namespace Qelv {

enum class MOVE_DIRECT { COL_UP_DOWN, COL_DOWN_UP, ROW_L_R, ROW_R_L };

/// The shelf that the player plays on. It takes a dropped good into its nearest free front slot, clears three alike,
/// and may carry a lock. Moving lines are made of these shelves too.
class StuffContainer : public IStuffContainer {
public:
    /// From the drop that completes a set until the next layer comes forward.
    static constexpr float kClearSeconds = 0.5f;

    Ref<SpriteRenderer> m_view;
    Sprite m_sprNormal, m_sprSide;
    Ref<Node> m_ObjLock;
    /// The pane over the goods, and the padlock in its swinging and its plain look.
    Ref<SpriteRenderer> m_LockGlass, m_LockViewAnim, m_LockView;
    Sprite m_sprLockLock, m_sprLockUnlock;
    Ref<Text> m_txtLockNumber;
    Ref<Button> m_btnUnlock, m_btnUnlockByGold;
    Ref<Particles> m_UnlockChainEffect;
    Ref<SpriteRenderer> m_objGlowEffect;
    Ref<Node> m_obj_movingShelf_horizontal, m_obj_movingShelf_vertical;
    std::vector<Ref<Node>> m_obj_arrows;

    bool IsLock() const override { return m_numberLock > 0; }
    int LockNUmber() const { return m_numberLock; }
    /// Neither moving, locked, closed nor in the middle of a clear.
    bool TakesDrops() const { return !IsMovingShelf && !IsLock() && !IsClosed() && !m_isClearing; }
    /// Whether a good may ever stand in this slot.
    virtual bool IsSlotOpen(int /*slot*/) const { return true; }
    virtual bool IsFullTop() const;
    int GetNumberItemByID(int id) const;

    bool CheckEat(StuffItem& item, bool& isEatScore) override;
    bool CheckEatScore() override;
    /// Whether the centre of the first box lies in the second.
    static bool IsIntersect(const BoxCollider2D& box1, const BoxCollider2D& box2);

    void SetLock(bool isLock, int numberLock, bool isPlayEffect);
    void RemoveLock();

    /// The body as seen in this column.
    void SetViewSide(int size);
    void SetMovingShelf(MOVE_DIRECT moveDirect);
    void ActiveGlow(bool isActive);
    /// Lights up: yellow when it could take the held good, red when it is full.
    void CheckGlow(bool isParent);

    void TestFullTop() const;
    void DebugItems() const;
    void DebugItemsData() const;

protected:
    void Start() override;
    /// Whether its buy buttons answer: only in a running level, and not on a shelf that has closed.
    bool CanBuy() const;

private:
    std::optional<int> NearestFreeSlot(const StuffItem& item) const;
    void Take(StuffItem& item, int slot);
    bool HasSetInFront() const;
    void PlayGoodLeaving(StuffItem& item, int order, int goldBefore);
    void FinishClear();
    void PlayOpening();
    void OnUnlockAdWatched();

    int m_numberLock = 0;
    bool m_isClearing = false;
};

}  // namespace Qelv
