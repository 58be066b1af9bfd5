/*
 * Runs a particle emitter as a small simulation on the node's update. Play arms a cycle; each
 * Update then ages and moves the living particles before RunCycle emits new ones, so newborns are
 * first drawn at age 0. Positions are kept in the node's space or the world's as the style says,
 * and Draw turns each particle into one quad in the node's space.
 */
#include "engine/render/particles.h"

#include <cmath>
#include <utility>

#include "engine/base/random.h"
#include "engine/render/painter.h"
#include "engine/time/time.h"

namespace engine {
namespace {

constexpr std::size_t kMostParticles = 2000;

float Pick(Spread spread) {
    return Random::Cosmetic().Range(spread.min, spread.max);
}

// An empty list gives a default value, so an effect without sprites draws plain colour.
template <class T>
T Pick(const std::vector<T>& choices) {
    return choices.empty() ? T{} : choices.at(Random::Cosmetic().Range(0, static_cast<int>(choices.size())));
}

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

void Particles::Play() {
    m_Time = m_Owed = 0;
    m_IsEmitting = m_IsBurstDue = true;
}

void Particles::Stop() {
    m_IsEmitting = m_IsBurstDue = false;
}

void Particles::Clear() {
    m_Particles.clear();
}

bool Particles::IsPlaying() const {
    return m_IsEmitting || !m_Particles.empty();
}

void Particles::OnEnable() {
    if (style.playOnEnable) Play();
}

void Particles::OnDisable() {
    Stop();
    Clear();
}

void Particles::Update() {
    if (!IsPlaying()) return;
    Move(Time::Delta());
    if (m_IsEmitting) RunCycle(Time::Delta());
    // Reached only by an emitter that was playing when this update began, so one that never played
    // is not destroyed.
    if (style.destroyWhenDone && !IsPlaying()) node().Destroy();
}

void Particles::Move(float seconds) {
    const Pose space = style.inWorldSpace ? node().WorldPose() : Pose();
    // Exponential decay makes drag independent of frame rate: at drag 2, half a second keeps about
    // 0.37 of the speed, in one step or many.
    const float kept = std::exp(-style.drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + style.gravity * seconds) * kept;
        // Velocity stays in the emitter's axes even in world space, so turning the node bends the
        // flight of living particles.
        particle.position += space.Direction({particle.velocity * seconds, 0});
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::RunCycle(float seconds) {
    if (std::exchange(m_IsBurstDue, false)) Emit(style.burst);
    // The fraction carries over: at rate 25 and 0.1 s a frame, 2.5 are owed, 2 emitted, and the
    // next frame emits 3.
    m_Owed += style.rate * seconds;
    const int due = FloorToInt(m_Owed);
    m_Owed -= static_cast<float>(due);
    Emit(due);

    m_Time += seconds;
    if (m_Time < style.duration) return;
    m_Time = 0;
    m_IsEmitting = m_IsBurstDue = style.loop;
}

void Particles::Emit(int count) {
    // Particles beyond the cap are dropped, not owed.
    for (; count > 0 && m_Particles.size() < kMostParticles; --count) {
        const Vec3 birthplace{style.area.x * Pick({-0.5f, 0.5f}), style.area.y * Pick({-0.5f, 0.5f}), 0};
        const Vec2 heading = Heading(Pick(style.direction));
        m_Particles.push_back({.position = style.inWorldSpace ? node().ToWorld(birthplace) : birthplace,
                               .velocity = heading * Pick(style.speed),
                               .sprite = Pick(style.sprites),
                               .color = Pick(style.colors),
                               .life = std::max(Pick(style.life), 0.001f),
                               .size = Pick(style.size),
                               .rotation = Pick(style.rotation),
                               .spin = Pick(style.spin),
                               .flutter = Pick(style.flutter)});
    }
}

void Particles::Draw(Painter& painter) {
    for (const Particle& particle : m_Particles) {
        const float progress = particle.age / particle.life;
        const Vec2 shape = particle.sprite ? particle.sprite.Size() : Vec2(1);
        // The longer side gets the particle's size: a 200x100 picture at size 50 has half extents
        // 25 and 12.5.
        Vec2 half = shape * (particle.size * style.sizeOverLife.Evaluate(progress) / std::max(shape.x, shape.y) / 2);
        // A negative cosine mirrors the picture, showing its back.
        half.x *= std::cos(2 * kPi * particle.flutter * particle.age);

        const Vec2 turn = Heading(particle.rotation);
        const Vec3 right(turn * half.x, 0), up(-turn.y * half.y, turn.x * half.y, 0);
        // Only the centre is converted; size and rotation still follow the node.
        const Vec3 centre = style.inWorldSpace ? node().ToLocal(particle.position) : particle.position;
        const Painter::Corner corners[] = {{centre - right - up, {0, 0}},
                                           {centre + right - up, {1, 0}},
                                           {centre + right + up, {1, 1}},
                                           {centre - right + up, {0, 1}}};
        const Color fade = Color::White().WithAlpha(style.alphaOverLife.Evaluate(progress));
        painter.Polygon(particle.sprite, corners, color * particle.color * fade);
    }
}

}  // namespace engine
