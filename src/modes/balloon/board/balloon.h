#pragma once

#include <functional>
#include <vector>

#include "core/engine.h"
#include "engine/collision/collider.h"
#include "engine/input/pointer.h"
#include "engine/render/sprite_renderer.h"
#include "modes/balloon/levels/match_balloon_config.h"

namespace Qelv::MatchBalloon {

class Balloon;

enum class StateBalloon { InListWatting, InListResult, IsBalloonChild, IsBalloonGroup, Disable };

/// The string from a balloon down to the box: a thin strip that turns its face to the camera. It is drawn from the
/// balloons' own picture page, so that a whole stage is one batch.
class BalloonString : public Drawable {
public:
    Ref<Node> from, to;
    Ref<Camera> camera;
    float width = 0.02f;

    void Draw(Painter& painter) override;
};

/// The ring drawn round a balloon while a finger is on it.
class BalloonOutline : public Component {
public:
    Ref<SpriteRenderer> outline;
    Color outlineColor = Color::White();
    float outlineWidth = 2;

    void EnableOutline();
    void DisableOutline();
};

/// One balloon of the board. It hangs on its string from the box, answers the finger, flies to a tray slot and spins
/// there, flies home on an undo and, as a group, holds two to four shrunken balloons until it is tapped.
class Balloon : public Component, public IPointerHandler {
public:
    /// A press that moves further than this, in design pixels, turns the view rather than tapping.
    static constexpr float kMaxTapTravel = 20;

    Ref<BalloonOutline> balloonOutline;
    Ref<Node> pointStart;
    Ref<SpriteRenderer> meshModel;
    Ref<BalloonString> lineRender;
    Ref<CapsuleCollider> CapsCollider;
    Ref<SortingGroup> sorting;
    std::function<void(TypeBall, Balloon&)> clickBall;
    TypeBall typeBalloon = TypeBall::None;
    int indexBallon = 0;
    std::vector<Ref<Balloon>> balloonsChild;
    std::vector<Vec3> positionChild;
    Ease easeCurrent = Ease::OutQuad;
    StateBalloon stateBalloon = StateBalloon::InListWatting;
    bool IsMoving = false;
    /// The camera whose face the picture turns to.
    Ref<Camera> faceCamera;
    /// Where it hangs on the board, and flies back to after an undo.
    Ref<Node> homeParent;

    Balloon& InitBalloon(Node& positionEnd, TypeBall typeBall);
    void CombinationBalloon();
    void CacheMaterial();
    void BreakBalloon();
    void ClickBall();
    void MoveToTarget(float speed, Vec3 positionMove, Action callback);
    void ToStart(Action complete);
    void SetLockAt(const Node& box);
    void SetPositionDefault();
    void SetHomePosition(Vec3 position) { m_positionDefault = position; }
    Vec3 HomePosition() const { return m_positionDefault; }
    /// The first slot's balloon, whose turn the ones landing after it copy so that they spin in step.
    std::function<Balloon*()> firstInTray;
    std::function<bool()> isSecondSlotFilled;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;
    void Release(Balloon& child);

private:
    void SetStringShown(bool isShown);
    void FaceCamera();

    bool m_isInit = false;
    Ref<Node> m_pointEnd;
    Vec3 m_positionDefault{};
    bool m_isResetPositionUndo = false;
    Ref<Node> m_objLockAt;
    Tween m_tweenerRotation;
    Sprite m_materialBackup;
    float m_timeRemaining = 0.5f;
    /// The picture's own turn in the tray, about the line of sight.
    float m_spin = 0;
};

/// A balloon whose tap always lets go of all its children.
class BalloonParent : public Balloon {
public:
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Qelv::MatchBalloon
