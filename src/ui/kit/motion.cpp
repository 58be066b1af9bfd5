#include "ui/kit/motion.h"

#include <cmath>

namespace Qelv::kit {
namespace {

constexpr float kDip = 0.94f;

/// Goes smoothly from 0 to 1 and back once in each period.
float Wave(float period, float phase = 0) {
    return 0.5f - 0.5f * static_cast<float>(std::cos((Time::RealSinceStart() / period + phase) * 2 * kPi));
}

void Shift(Node& node, Vec2 by) {
    node.SetAnchoredPosition(node.AnchoredPosition() + by);
}

}  // namespace

// These three are decoration that moves by itself, which may be drawn at a lower rate while nothing else moves.
void Spin::Awake() {
    node().visuals.isAmbient = true;
}

void Pulse::Awake() {
    node().visuals.isAmbient = true;
}

void Bob::Awake() {
    node().visuals.isAmbient = true;
}

void Spin::Update() {
    node().SetLocalEuler({0, 0, static_cast<float>(-std::fmod(Time::RealSinceStart() * m_Speed, 360))});
}

void Pulse::Update() {
    node().SetLocalScale(std::max(0.0f, Lerp(m_From, m_To, Wave(m_Period, m_Phase))));
}

void Bob::Update() {
    const Vec2 offset = m_Reach * Wave(m_Period);
    Shift(node(), offset - m_Applied);
    m_Applied = offset;
}

PressLook::PressLook(Ref<Node> content, float sink) : m_Content(content), m_Sink(sink) {
    node().Get<Button>().onPressed.Add(*this, [this](bool isPressed) { isPressed ? Press() : Release(); });
}

void PressLook::Press() {
    Image* face = node().Find<Image>();
    m_Raised = face ? face->sprite : Sprite();
    m_Pressed = Sprite::Find(m_Raised.Name() + "_pressed");
    if (m_Pressed) {
        face->sprite = m_Pressed;
        if (m_Content) Shift(*m_Content, {0, -m_Sink});
    } else {
        m_Scale = node().LocalScale();
        node().SetLocalScale(m_Scale * kDip);
    }
}

// The owner may have changed the picture or the scale during the press; then its choice stands.
void PressLook::Release() {
    if (m_Pressed) {
        if (Image* face = node().Find<Image>(); face && face->sprite == m_Pressed) face->sprite = m_Raised;
        if (m_Content) Shift(*m_Content, {0, m_Sink});
    } else if (node().LocalScale() == m_Scale * kDip) {
        node().SetLocalScale(m_Scale);
    }
}

void FlyIntoButton(const Object& owner, Node& badge, Vec3 start) {
    badge.SetActive(true);
    tween::KillTarget(badge);
    badge.SetLocalPosition(start);
    badge.SetLocalScale(0.8f);
    Sequence(owner)
        .Append(tween::Scale(badge, 1, 0.35f).SetEase(Ease::OutBack))
        .Append(tween::MoveLocal(badge, Vec3(0), 0.5f).SetEase(Ease::InBack))
        .OnComplete([badge = Ref<Node>(badge)] {
            if (badge) badge->SetActive(false);
        });
}

}  // namespace Qelv::kit
