#pragma once

#include "core/base_behaviour.h"
#include "engine/collision/collider.h"
#include "modes/goods_sort/shelves/stuff_item_virtual_data.h"

namespace Qelv {

/// The view of one good, with its feet at its node. It turns a touch into a drag: it follows the finger, and when
/// let go it asks the level to put it on a shelf, or flies back to where it came from.
class StuffItem : public _BaseBehaviour, public IPointerHandler {
public:
    GoodRecord ItemData;
    Ref<IStuffContainer> Parent;
    /// Holds the pictures, and takes the lift and the lean of a drag.
    Ref<Node> m_body;
    Ref<SpriteRenderer> m_spriteRender, m_spriteRenderGlow, m_blindRenderer;
    /// On the floor, and around a good in front so that a pale one stands out.
    Ref<SpriteRenderer> m_shadow, m_contour;
    Ref<BoxCollider2D> m_boxCollider;
    /// The local position to fly back to.
    Vec3 m_posStart{};
    bool m_isDraging = false;

    BoxCollider2D& Collider() const { return m_boxCollider; }
    bool IsBlindItem() const;
    bool IsLuckyWheelItem() const;
    bool IsGlowing() const;
    std::string TWEEN_HINT() const { return tween::Id("TWEEN_HINT", node()); }
    std::string TWEEN_DROP_ANIM() const { return tween::Id("TWEEN_DROP_ANIM", node()); }

    void InitData(GoodRecord data);
    void InitData(IStuffContainer& stuffContainer, GoodRecord data);
    void InitData(IStuffContainer& stuffContainer);
    void UpdateStartPos() { m_posStart = node().LocalPosition(); }

    void SetView(Sprite spr);
    void ChangeViewID(int newID);
    void SetLayerOrder(int sortingOrder);
    /// The look of a good in front, which can be touched, or of one behind. The node stays active.
    void SetActive(bool isActive) override;
    using _BaseBehaviour::SetActive;
    void SetOutlineGlow(bool isActive, bool isShowEffect);
    void LoadLuckyFX();

    /// Drops into place as its layer comes forward, shedding its cover if it has one.
    void PlayComeForward();
    void PlayDropAnim();
    /// Grows and glows, as a good that a wand has taken.
    void PlayEnchanted();
    /// Slides into a slot of the shelf that has taken it.
    void MoveToSlot(Vec3 localPosition);
    /// Puts a held good back at once.
    void ResetPos();
    /// Flies a held good back.
    void MoveBackShelf();
    void SpawnLuckyWheelEffect();
    void SpawnBlindEffect();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void LateUpdate() override;
    bool IsTouchRefused() const;
    bool HasBlindLook() const;
    Vec3 FingerInWorld(Vec2 screenPoint) const;
    void ApplyLook(bool isActive);
    void SetDepth(float depth);
    void Lift();
    void LetGo();
    void FlyBack();

    Vec3 m_offset{};
    Vec3 curPosition{};
    /// Degrees by which it swings behind the finger.
    float m_lean = 0;
    float m_lastX = 0;
    Tween m_pulse;
    Ref<Particles> m_objFxLucky;
    bool m_isActive = false;
    bool m_isBlind = false;
};

}  // namespace Qelv
