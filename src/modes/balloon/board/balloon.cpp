/*
 * Moves a balloon between the board and the tray, and draws its string and outline. InitBalloon
 * ties it to an anchor node; while m_isInit is set, LateUpdate leans it away from that anchor. A
 * tap ends in ClickBall, which hands the balloon to the clickBall callback. MoveToTarget clears
 * m_isInit and starts the spin in the tray, and ToStart reverses this. A group is a balloon too:
 * CombinationBalloon packs its children, CacheMaterial gives it the bubble look, and Release sets
 * a child free.
 */
#include "modes/balloon/board/balloon.h"

#include <cmath>

#include "core/core.h"
#include "engine/render/painter.h"

namespace Qelv::MatchBalloon {
namespace {

constexpr int kBoardLayer = 9;
constexpr float kTrayScale = 0.6f;
constexpr float kChildScale = 0.3f;
/// How far a tray balloon turns in a second, in degrees.
constexpr float kTraySpin = 280;

/// 8 bits a channel, halves to even, as the tint is stored.
Color Quantised(Color color) {
    // For example, 0.5 becomes 127.5, which rounds to the even 128 and returns as about 0.502.
    // Values outside 0 to 1 are clamped first.
    const auto channel = [](float value) { return std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255) / 255; };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// Measures by height alone. On a screen twice as tall as the design the factor is 0.5, so a drag
// of 40 screen pixels counts as 20. A height of zero gives 1 instead of a division by zero.
float DesignPixelsPerScreenPixel() {
    const Vec2 screen = Screen::Size();
    return screen.y > 0 ? kDesignSize.y / screen.y : 1;
}

}  // namespace

void BalloonString::Draw(Painter& painter) {
    if (!from || !to || !camera) return;
    const Vec3 top = from->Position(), bottom = to->Position();
    const Vec3 along = bottom - top;
    const Vec3 sight = top - camera->node().Position();
    // The cross product is square to both the string and the line of sight, so the flat strip
    // turns its full width to the camera.
    Vec3 across = glm::cross(along, sight);
    const float length = glm::length(across);
    // The length vanishes when the string has no extent or points straight at the eye. There is no
    // strip to draw then, and the division below would blow up.
    if (length < 1e-6f) return;
    // From here on the vector is half the width long: a width of 0.035 puts each edge 0.0175 from
    // the middle.
    across *= width * 0.5f / length;
    const Node& own = node();
    const Painter::Corner corners[] = {{own.ToLocal(top - across), {0, 1}},
                                       {own.ToLocal(top + across), {1, 1}},
                                       {own.ToLocal(bottom + across), {1, 0}},
                                       {own.ToLocal(bottom - across), {0, 0}}};
    painter.Polygon(Sprite("balloon_string"), corners, color);
}

void BalloonOutline::EnableOutline() {
    if (!outline) return;
    outline->color = outlineColor;
    // The width is turned into a scale: 5 gives 1.1.
    outline->node().SetLocalScale(1 + outlineWidth * 0.02f);
    outline->node().SetActive(true);
}

void BalloonOutline::DisableOutline() {
    if (outline) outline->node().SetActive(false);
}

Balloon& Balloon::InitBalloon(Node& positionEnd, TypeBall typeBall) {
    stateBalloon = StateBalloon::InListWatting;
    // m_pointEnd keeps the anchor for good. m_objLockAt is the one followed at the moment:
    // MoveToTarget empties it, and ToStart fills it again from m_pointEnd.
    m_pointEnd = positionEnd;
    m_objLockAt = positionEnd;
    typeBalloon = typeBall;
    if (lineRender) {
        lineRender->to = positionEnd;
        lineRender->width = 0.035f;
    }
    meshModel->sprite = Shared::Config().matchBalloonConfig->balloonConfig.GetMaterialBalloon(typeBall);
    meshModel->color = Color::White();
    m_isInit = true;
    node().name = EnumName(typeBall);
    return *this;
}

void Balloon::LateUpdate() {
    // The flag is off from the start of MoveToTarget until ToStart has landed, so the leaning and
    // pinning here don't work against the tweens.
    if (m_isInit) {
        if (m_objLockAt) SetLockAt(*m_objLockAt);
        if (m_isResetPositionUndo && stateBalloon == StateBalloon::InListWatting) {
            // After ToStart lands, place and scale are set again each frame for half a second,
            // about 30 frames at 60 a second.
            if (m_timeRemaining > 0) {
                m_timeRemaining -= Time::Delta();
                node().SetLocalPosition(m_positionDefault).SetLocalScale(1);
            } else {
                m_isResetPositionUndo = false;
                m_timeRemaining = 0;
            }
        }
    }
    // Outside the test above, because a balloon in the tray has m_isInit off and still has to show
    // its spin.
    FaceCamera();
}

void Balloon::FaceCamera() {
    if (!faceCamera || !meshModel) return;
    // A round picture looks the same from every side once it faces the eye; in the tray it turns about the line of
    // sight instead.
    const Quat facing = faceCamera->node().Rotation() * glm::angleAxis(glm::radians(m_spin), Vec3(0, 0, 1));
    meshModel->node().SetRotation(facing);
    if (balloonOutline && balloonOutline->outline) balloonOutline->outline->node().SetRotation(facing);
}

void Balloon::OnDisable() {
    // The spin loops endlessly and writes to this balloon, so it doesn't end by itself.
    m_tweenerRotation.Kill();
    stateBalloon = StateBalloon::Disable;
}

void Balloon::SetLockAt(const Node& box) {
    // Leans away from the box, along its string, as a balloon tied at the bottom does.
    const Vec3 away = node().Position() - box.Position();
    // Two points in the same place give no direction, and normalising would divide by zero.
    if (glm::length(away) < 1e-5f) return;
    const Vec3 up = glm::normalize(away);
    // The cross product needs an axis that isn't parallel to up. Z serves until up comes within
    // about 8 degrees of it, then X takes over.
    const Vec3 side = std::abs(up.z) < 0.99f ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    const Vec3 right = glm::normalize(glm::cross(up, side));
    const Vec3 forward = glm::cross(right, up);
    // The columns are where the x, y and z axes end up, so the balloon's own y axis runs along the
    // string.
    node().SetRotation(glm::quat_cast(glm::mat3(right, up, forward)));
}

void Balloon::SetPositionDefault() {
    node().SetLocalPosition(m_positionDefault);
    if (m_objLockAt) SetLockAt(*m_objLockAt);
}

void Balloon::SetStringShown(bool isShown) {
    if (lineRender) lineRender->SetEnabled(isShown);
}

void Balloon::CombinationBalloon() {
    for (std::size_t k = 0; k < balloonsChild.size(); ++k) {
        Balloon& child = *balloonsChild[k];
        child.node().SetParent(&node(), true);
        // A packed child can't be tapped by itself; Release switches the collider on again.
        child.CapsCollider->SetEnabled(false);
        child.node().SetLocalScale(kChildScale);
        child.SetStringShown(false);
        // Without an anchor LateUpdate skips the leaning, so the rotation set next stays.
        child.m_objLockAt = {};
        child.node().SetLocalRotation({1, 0, 0, 0});
        // at() throws when there is no such place, so positionChild must be at least as long as
        // balloonsChild.
        child.node().SetLocalPosition(positionChild.at(k));
    }
}

void Balloon::CacheMaterial() {
    const BalloonConfig& looks = Shared::Config().matchBalloonConfig->balloonConfig;
    // Looked up by kind and not copied from the current sprite, so a repeated call doesn't store
    // the bubble as the backup. ClickBall restores it, so this has to run before a group is
    // tapped.
    m_materialBackup = looks.GetMaterialBalloon(typeBalloon);
    meshModel->sprite = looks.GetMaterialBalloon(TypeBall::BalloonGroup);
    meshModel->color = Quantised(looks.GetColorBalloon(typeBalloon));
    // The bubble is drawn over the balloons it holds, and the whole against the rest of the board by distance.
    meshModel->sortingOrder = 1;
    if (!sorting) sorting = node().Add<SortingGroup>();
}

void Balloon::Release(Balloon& child) {
    child.node().SetParent(node().Parent(), true);
    tween::Scale(child.node(), 1, 0.2f);
    child.CapsCollider->SetEnabled(true);
    child.SetStringShown(true);
    child.m_objLockAt = m_objLockAt;
    child.SetPositionDefault();
}

void Balloon::BreakBalloon() {
    for (const Ref<Balloon>& child : balloonsChild) {
        // Empty entries and children in another state, such as Disable, are passed over.
        if (child && child->stateBalloon == StateBalloon::IsBalloonChild) Release(*child);
    }
}

void Balloon::ClickBall() {
    if (balloonOutline) balloonOutline->DisableOutline();
    if (stateBalloon == StateBalloon::IsBalloonGroup) {
        // The packed children leave before clickBall is called, so they aren't carried along when
        // the callback moves this balloon.
        BreakBalloon();
        meshModel->sprite = m_materialBackup;
        meshModel->color = Color::White();
        meshModel->sortingOrder = 0;
    }
    m_isResetPositionUndo = false;
    if (clickBall) clickBall(typeBalloon, *this);
    CapsCollider->SetEnabled(false);
}

void Balloon::MoveToTarget(float speed, Vec3 positionMove, Action callback) {
    IsMoving = true;
    m_isInit = false;
    m_objLockAt = {};
    SetStringShown(false);
    node().SetLocalRotation({1, 0, 0, 0});
    // Despite its name, speed is a duration: both tweens take it as their length, so a larger
    // value makes a slower flight.
    tween::MoveLocal(node(), positionMove, speed).SetEase(easeCurrent);
    tween::Scale(node(), kTrayScale, speed).OnComplete([this, callback] {
        Balloon* first = firstInTray ? firstInTray() : nullptr;
        const bool isSecondFilled = isSecondSlotFilled && isSecondSlotFilled();
        // Joins the first tray balloon at its current angle so that they turn in step: if that one
        // stands at 100 degrees, this one starts at 100. The first itself, or a balloon arriving
        // while the second slot is empty, starts at 0.
        m_spin = isSecondFilled && first && first != this ? first->m_spin : 0;
        m_tweenerRotation.Kill();
        m_tweenerRotation =
            tween::Value(*this, 0, kTraySpin, 1,
                         [this, start = m_spin](float turned) { m_spin = std::fmod(start + turned, 360.0f); })
                .SetEase(Ease::Linear)
                .SetLoops(Tween::kEndless);
        // Runs before IsMoving is cleared, so code in the callback still sees the balloon as
        // moving.
        if (callback) callback();
        IsMoving = false;
    });
}

void Balloon::ToStart(Action complete) {
    m_tweenerRotation.Kill();
    m_spin = 0;
    m_isResetPositionUndo = false;
    CapsCollider->SetEnabled(true);
    stateBalloon = StateBalloon::InListWatting;
    // The target is in world space because the balloon keeps its present parent during the flight
    // and joins homeParent only on landing.
    const Vec3 target = homeParent->ToWorld(m_positionDefault);
    node().SetLayer(kBoardLayer);
    tween::Move(node(), target, 0.1f).OnComplete([this, complete] {
        node().SetParent(homeParent.Get(), false);
        node().SetLocalPosition(m_positionDefault).SetLocalScale(1);
        m_isInit = true;
        m_objLockAt = m_pointEnd;
        SetStringShown(true);
        m_isResetPositionUndo = true;
        m_timeRemaining = 0.5f;
        if (complete) complete();
    });
}

void Balloon::OnPointerDown(const PointerEvent& /*event*/) {
    if (balloonOutline) balloonOutline->EnableOutline();
}

void Balloon::OnPointerExit(const PointerEvent& /*event*/) {
    if (balloonOutline) balloonOutline->DisableOutline();
}

void Balloon::OnPointerUp(const PointerEvent& /*event*/) {
    if (balloonOutline) balloonOutline->DisableOutline();
}

void Balloon::OnPointerClick(const PointerEvent& event) {
    // A finger that travelled was turning the view.
    if (glm::length(event.position - event.pressPosition) * DesignPixelsPerScreenPixel() > kMaxTapTravel) return;
    ClickBall();
}

// Unlike BreakBalloon, this goes through the children whatever their state, skipping only empty
// entries.
void BalloonParent::OnPointerClick(const PointerEvent& event) {
    if (glm::length(event.position - event.pressPosition) * DesignPixelsPerScreenPixel() > kMaxTapTravel) return;
    ClickBall();
    for (const Ref<Balloon>& child : balloonsChild) {
        if (child) {
            child->stateBalloon = StateBalloon::IsBalloonChild;
            Release(*child);
        }
    }
}

}  // namespace Qelv::MatchBalloon
