#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/render/drawable.h"

namespace engine {

/// A value drawn anew for each particle.
struct Spread {
    float min = 0, max = min;
};

/// What a particle effect looks like. Lengths are in the emitter's own units: design pixels under a canvas.
struct ParticleStyle {
    /// Each particle takes one of the pictures and one of the colours.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    /// Emitted at once at the start of each cycle, and steadily a second during it.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;
    Spread life{1}, speed{}, size{1};
    /// Degrees: where they fly (90 is up), how they are turned at birth, and how fast they spin.
    Spread direction{0, 360}, rotation{}, spin{};
    /// Turns a second about the vertical axis, as a scrap of paper does.
    Spread flutter{};
    /// The box around the node in which they are born.
    Vec2 area{};
    Vec2 gravity{};
    float drag = 0;
    /// Factors over a particle's life, from time 0 to 1.
    Curve sizeOverLife{{0, 1}};
    Curve alphaOverLife{{0.7f, 1}, {1, 0}};
    /// Particles stay behind when the emitter moves.
    bool inWorldSpace = false;
    bool playOnEnable = true;
    bool destroyWhenDone = false;
};

/// Emits and draws particles; `color` tints them all. Deactivating it clears them.
class Particles : public Drawable {
public:
    explicit Particles(ParticleStyle style = {}) : style(std::move(style)) {}

    ParticleStyle style;

    void Play();
    /// Stops emitting; those alive live on.
    void Stop();
    void Clear();
    /// Emitting, or with particles alive.
    bool IsPlaying() const;
    void Draw(Painter& painter) override;
    /// A looping effect, such as snow or a lasting sparkle, is decoration.
    bool IsAmbient() const override { return style.loop; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 position{};
        Vec2 velocity{};
        Sprite sprite;
        Color color;
        float age = 0, life = 1, size = 1, rotation = 0, spin = 0, flutter = 0;
    };

    void Update() override;
    void Move(float seconds);
    void RunCycle(float seconds);
    void Emit(int count);

    std::vector<Particle> m_Particles;
    float m_Time = 0;
    float m_Owed = 0;
    bool m_IsEmitting = false;
    /// A burst waits for the next update, by when whoever started it has put the emitter in its place.
    bool m_IsBurstDue = false;
};

}  // namespace engine
