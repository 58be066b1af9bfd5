#pragma once

#include <functional>

#include "core/base_behaviour.h"
#include "engine/collision/collider.h"

namespace Qelv {

/// A shard of a tile's ice. When its ice breaks it springs out sideways and falls away under its own weight.
class IcePieces : public _BaseBehaviour {
public:
    /// Which way it falls: 1 to the left, -1 to the right.
    int dir = 1;
    Vec3 m_Velocity{};
    float m_AccelerationY = -40;
    bool m_IsDropping = false;
    /// Its place on the tile.
    Vec3 m_StartPosition{};

    void Drop();
    /// Back in its place, hidden and still.
    void ResetPiece();

private:
    void Update() override;
};

/// One tile on screen: its base, face and overlays, and its taps. It decides nothing: the board tells it what it
/// shows and where it goes, and hears of every click.
class BaseTile : public _BaseBehaviour, public IPointerHandler {
public:
    /// The tile's number in the level, as the board's rules know it.
    int index = -1;
    int id = 0;
    int layer = 0;
    /// Where it rests in its layer; a press lifts it from here and a release puts it back.
    Vec3 originPosition{};
    /// Taps are refused while the intro drops the tiles in.
    bool isLock = false;
    Ref<Node> root;
    Ref<SpriteRenderer> baseSprite, iconSprite, lockObj, blindObj, glowObj;
    /// White over the whole tile, seen only as it disappears.
    Ref<SpriteRenderer> tileMask;
    std::array<Ref<SpriteRenderer>, 3> lockModeObjects;
    Ref<IcePieces> icePiece1L, icePiece1R, icePiece2, icePiece3;
    Ref<BoxCollider2D> boxCollider;
    /// The board hears of a click here.
    std::function<void(BaseTile&)> onClick;
    /// Hears of a press, and answers whether the tile may be lifted: only a tile that would take a tap is.
    std::function<bool(BaseTile&)> onPress;

    void OnInit(int tileIndex, int faceId, Sprite face);
    void SetLockForIntro() { isLock = true; }
    /// Covered tiles show the dark cover; the ice shows its level, 0 for none. The face shows unless the blind
    /// cover hides it or it is turned off.
    void ShowState(bool isCovered, int lockLevel, bool isBlind, bool isIconOff = false);
    /// Hides the face, as on a tile behind the front of a side stack, until a state shows it again.
    void TurnOffIcon();
    bool IsIconShown() const;
    /// Draws in front of everything at a smaller depth.
    void SetDepth(float z);
    void SetGlow(bool isActive);
    void EnableCollider(bool enable);
    void MoveTo(Vec3 position, float seconds, Action onArrive = {});
    /// The shuffle's flight: out from the board's middle, across to `targetPos` (world), and a bounce.
    void ShuffleMove(Vec3 targetPos, Action onComplete = {});
    void Shake();
    /// Grows, whitens and goes, leaving the effect of a match, or of the hint.
    void Disappear(float seconds);
    void DisappearHint();
    /// Parked in the return area: it takes taps again, and rests where it is.
    void SetInTempPosition();
    /// Stops what it was doing and goes back to the pool.
    void OnDestroyMe();
    /// The pulse of a crowded tray.
    void StartWaringAnim();
    bool IsBlind() const;
    std::string MoveId() const { return tween::Id("TileMove", node()); }

    void OnHandleMouseDown();
    void OnHandleMouseUp();
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void DropShard(int level);
    void Vanish(float seconds, bool isHint);
    std::string PressId() const { return tween::Id("TilePress", node()); }
    bool MayLift();
    void PlayTouchEffect();

    bool m_isLifted = false;

    int m_shownLock = 0;
    bool m_isGone = false;
};

/// The tile and its parts, for the template of the level's tiles.
void BuildTile(Node& node);

}  // namespace Qelv
