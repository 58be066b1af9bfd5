/*
 * Builds the confetti emitters of a ConfettiGroup and fills its three lists: winEffect,
 * newWinEffect and newWinEffectV2. The styles share the look that Paper sets, and each adds its
 * own way of emitting. BuildView passes each style to one helper, which makes a node for it and
 * returns the Particles it added there.
 */
#include "engine/render/particles.h"
#include "ui/effects/confetti_group.h"
#include "ui/kit/kit.h"

namespace Qelv {
namespace {

ParticleStyle Paper() {
    ParticleStyle style;
    style.sprites = {Sprite("confetti_strip"), Sprite("confetti_curl"), Sprite("confetti_star")};
    style.colors = {theme::Green.face, theme::Blue.face,   theme::Gold,
                    theme::Red.face,   theme::Purple.face, theme::Paper};
    style.size = {34, 60};
    style.rotation = {0, 360};
    style.spin = {-240, 240};
    style.flutter = {0.6f, 2};
    style.gravity = {0, -900};
    style.drag = 2;
    return style;
}

ParticleStyle Burst(bool playsOnEnable) {
    ParticleStyle style = Paper();
    style.burst = 55;
    style.speed = {300, 1300};
    style.life = {1.3f, 2.1f};
    style.playOnEnable = playsOnEnable;
    return style;
}

/// Fired up from a bottom corner.
ParticleStyle Cannon(float direction) {
    ParticleStyle style = Paper();
    style.burst = 80;
    // A fan of 28 around the given direction. Cannon(72) covers 58 to 86 and Cannon(108) covers 94
    // to 122, so the two corners mirror each other about 90.
    style.direction = {direction - 14, direction + 14};
    style.speed = {1800, 4600};
    style.life = {2.2f, 3.2f};
    return style;
}

ParticleStyle Shower() {
    ParticleStyle style = Paper();
    style.rate = 45;
    style.duration = 2.5f;
    style.area = {1800, 40};
    // Centred on 270, the opposite of the cannons' upward 90, so the pieces start off downwards.
    style.direction = {240, 300};
    style.speed = {300, 900};
    style.life = {2.5f, 3.5f};
    return style;
}

}  // namespace

void BuildView(ConfettiGroup& group) {
    const auto sheet = kit::Screen(group);
    const auto add = [&](Vec2 anchorPoint, Vec2 offset, ParticleStyle style) -> Ref<Particles> {
        const auto emitter = sheet.Group("confetti", Vec2(1)).At(anchorPoint, offset);
        // An emitter that plays on enable starts switched off, so that building the view does not
        // set it off. The flag must be read before the style is moved away below.
        emitter->SetActive(!style.playOnEnable);
        return emitter.Add<Particles>(std::move(style));
    };

    for (const Vec2 spot : {Vec2{-280, 520}, Vec2{290, 330}, Vec2{0, 720}}) {
        group.winEffect.push_back(add(anchor::Centre, spot, Burst(false)));
    }
    group.newWinEffect = {add(anchor::BottomLeft, {0, 300}, Cannon(72)),
                          add(anchor::BottomRight, {0, 300}, Cannon(108)), add(anchor::Top, {0, 60}, Shower())};
    group.newWinEffectV2 = {add(anchor::Centre, {-260, 420}, Burst(true)), add(anchor::Centre, {260, 420}, Burst(true)),
                            add(anchor::Top, {0, 60}, Shower())};
}

}  // namespace Qelv
