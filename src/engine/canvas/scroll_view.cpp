/*
 * Scrolls a content node by moving its anchored position, which is the only record of the offset.
 * Dragging moves the content with the finger while LateUpdate measures the speed; after release,
 * either a tween in m_Travel carries it to a page or target, or Coast lets it run out and pulls it
 * back inside its ends. SetOffset, ScrollTo and a new drag first call StopMovement, so that two
 * motions never compete. All moves go through MoveTo, which raises onScrolled.
 */
#include "engine/canvas/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr float kSpeedKeptAfterOneSecond = 0.1f;
// In units per second; slower coasting than this stops at once.
constexpr float kRestingSpeed = 8;
constexpr float kSpringRate = 14;
/// How far the content follows a finger beyond its end.
constexpr float kOverscrollShare = 0.35f;
constexpr float kWheelStep = 180;
/// A flick counts as far as it would travel in this time when the page is chosen.
constexpr float kFlickSeconds = 0.2f;
constexpr float kPageSnapSeconds = 0.25f;

}  // namespace

ScrollView::ScrollView(Axis axis) : m_Axis(axis) {
    node().Add<ClipRect>();
    // The clear image is there to catch touches where the content has nothing to hit.
    node().Add<Image>(Sprite(), Color::Clear()).raycastTarget = true;
    m_Content = node().AddChild("Content");
    m_Content
        ->SetAnchors(IsVertical() ? anchor::TopLeft : anchor::BottomLeft,
                     IsVertical() ? anchor::TopRight : anchor::TopLeft)
        .SetPivot(IsVertical() ? anchor::Top : anchor::Left);
}

float ScrollView::Offset() const {
    // Scrolling on moves the content up, or to the left, so the sign is turned for x and the
    // offset grows either way.
    return IsVertical() ? m_Content->AnchoredPosition().y : -m_Content->AnchoredPosition().x;
}

float ScrollView::ViewLength() const {
    // As an index, true picks y and false picks x.
    return node().Size()[IsVertical()];
}
float ScrollView::MaxOffset() const {
    return std::max(m_Content->Size()[IsVertical()] - ViewLength(), 0.0f);
}
float ScrollView::NormalizedOffset() const {
    return MaxOffset() > 0 ? Offset() / MaxOffset() : 0;
}
int ScrollView::Page() const {
    return pageSize > 0 ? RoundToInt(Offset() / pageSize) : 0;
}

void ScrollView::SetOffset(float offset) {
    StopMovement();
    MoveTo(std::clamp(offset, 0.0f, MaxOffset()));
}

Tween ScrollView::ScrollTo(float offset, float seconds) {
    StopMovement();
    const auto move = [this](float value) { MoveTo(value); };
    return m_Travel = tween::Value(*this, Offset(), std::clamp(offset, 0.0f, MaxOffset()), seconds, move);
}

void ScrollView::StopMovement() {
    m_Velocity = 0;
    m_Travel.Kill();
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    // An exact diagonal counts as horizontal.
    return (std::abs(direction.y) > std::abs(direction.x)) == IsVertical();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    m_IsDragging = true;
    m_GrabOffset = m_LastOffset = Offset();
    m_GrabPoint = Along(event.position);
    onBeginDrag();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_IsDragging) return;
    const float wanted = m_GrabOffset + Along(event.position) - m_GrabPoint;
    // Inside the ends both values are equal and the content keeps to the finger. Beyond them only
    // a share of the excess counts: with a maximum of 500, a wanted 600 gives 535.
    MoveTo(Lerp(std::clamp(wanted, 0.0f, MaxOffset()), wanted, kOverscrollShare));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    if (!std::exchange(m_IsDragging, false)) return;
    if (pageSize > 0) {
        // Limited to half a page, so a flick shifts the choice by one page at most. With pages of
        // 300, an offset of 310 and a speed of 1000, 200 is cut to 150, and 460 rounds to page 2.
        const float flick = std::clamp(m_Velocity * kFlickSeconds, -pageSize / 2, pageSize / 2);
        ScrollTo(std::round((Offset() + flick) / pageSize) * pageSize, kPageSnapSeconds);
    }
    if (!inertia) m_Velocity = 0;
    onEndDrag();
}

void ScrollView::OnWheel(float notches) {
    if (!m_IsDragging) SetOffset(Offset() - notches * kWheelStep);
}

void ScrollView::OnDisable() {
    m_IsDragging = false;
    m_Velocity = 0;
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    // A frame without time would divide by zero below.
    if (seconds <= 0) return;
    if (m_IsDragging) {
        // Smoothed over frames, about a third of the new speed at 60 frames a second, so a finger
        // that rests before it lifts leaves little speed behind.
        m_Velocity = Lerp(m_Velocity, (Offset() - m_LastOffset) / seconds, Clamp01(seconds * 20));
        m_LastOffset = Offset();
    } else if (!m_Travel.IsActive()) {
        Coast(seconds);
    }
}

float ScrollView::Along(Vec2 screenPoint) const {
    // Measured in the view's own space, which doesn't move with the content. The node needs a
    // canvas above it.
    const Vec3 local = node().ToLocal(node().FindAbove<Canvas>()->RootCamera().ScreenToWorld({screenPoint, 0}));
    return IsVertical() ? local.y : -local.x;
}

void ScrollView::MoveTo(float offset) {
    if (offset == Offset()) return;
    Vec2 position = m_Content->AnchoredPosition();
    position[IsVertical()] = IsVertical() ? offset : -offset;
    m_Content->SetAnchoredPosition(position);
    onScrolled();
}

void ScrollView::Coast(float seconds) {
    // The power makes the slowing independent of the frame rate: two short frames keep as much
    // speed as one of their total length.
    m_Velocity = std::abs(m_Velocity) < kRestingSpeed ? 0 : m_Velocity * std::pow(kSpeedKeptAfterOneSecond, seconds);
    const float offset = Offset() + m_Velocity * seconds, inside = std::clamp(offset, 0.0f, MaxOffset());
    if (std::abs(offset - inside) < 0.5f) return MoveTo(inside);
    // At 60 frames a second this is about 0.79, so content 100 beyond its end is 79 beyond it
    // after one frame. Speed is damped twice as hard, so that it doesn't hold out against the
    // pull.
    const float spring = std::exp(-kSpringRate * seconds);
    m_Velocity *= spring * spring;
    MoveTo(Lerp(inside, offset, spring));
}

}  // namespace engine
