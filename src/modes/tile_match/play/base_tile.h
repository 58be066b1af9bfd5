#pragma once

#include <functional>

#include "core/base_behaviour.h"
#include "engine/collision/collider.h"

namespace Qelv {

/// One tile on screen: its base, face and overlays, and its taps. It decides nothing: the board tells it what it
/// shows and where it goes, and hears of every click.
class BaseTile : public _BaseBehaviour, public IPointerHandler {
public:
    /// The tile's number in the level, as the board's rules know it.
    int index = -1;
    int id = 0;
    Ref<Node> root;
    Ref<SpriteRenderer> baseSprite, iconSprite, lockObj, blindObj, glowObj;
    std::array<Ref<SpriteRenderer>, 3> lockModeObjects;
    Ref<BoxCollider2D> boxCollider;
    /// The board hears of a click here.
    std::function<void(BaseTile&)> onClick;
    std::function<void(BaseTile&)> onPress;

    void OnInit(int tileIndex, int faceId, Sprite face);
    /// Covered tiles show the dark cover; the ice shows its level, 0 for none.
    void ShowState(bool isCovered, int lockLevel, bool isBlind);
    /// Draws in front of everything at a smaller depth.
    void SetDepth(float z);
    void SetGlow(bool isActive);
    void EnableCollider(bool enable);
    void MoveTo(Vec3 position, float seconds, Action onArrive = {});
    void Shake();
    /// Grows, whitens and goes, leaving the effect of a match, or of the hint.
    void Disappear(float seconds);
    void DisappearHint();
    /// The pulse of a crowded tray.
    void StartWaringAnim();
    bool IsBlind() const;
    std::string MoveId() const { return tween::Id("TileMove", node()); }

    void OnHandleMouseDown();
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void DropShard(int level);
    void Vanish(float seconds, bool isHint);

    int m_shownLock = 0;
    bool m_isGone = false;
};

/// The tile and its parts, for the template of the level's tiles.
void BuildTile(Node& node);

}  // namespace Qelv
