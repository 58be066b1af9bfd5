/*
 * Plays one strike of the hammer and then restores it for the next. HandleAnimation swings it in a
 * cloud of dust; when the swing ends, FadeAway starts and the caller's callback runs, and Rest
 * follows the fade. IsBuilding stays true through all of this, so it outlasts the callback.
 */
#include "features/decoration/hammer_animation.h"

#include "engine/render/particles.h"
#include "ui/kit/kit.h"

namespace Qelv {
namespace {

void PlayEffect(Particles& effect) {
    effect.node().SetActive(true);
    effect.Play();
}

// Each puff swells from 0.4 of its size to full size at 0.4 of its life, then shrinks to 0.6.
ParticleStyle Dust() {
    return {.sprites = {Sprite("circle")},
            .colors = {Color::White(), theme::Paper},
            .rate = 44,
            .duration = 0.45f,
            .life = {0.35f, 0.55f},
            .speed = {70, 190},
            .size = {40, 84},
            .area = {90, 40},
            .drag = 3,
            .sizeOverLife = {{0, 0.4f}, {0.4f, 1}, {1, 0.6f}}};
}

ParticleStyle Stars() {
    return {.sprites = {Sprite("confetti_star")},
            .colors = {theme::Gold, Color::White()},
            .burst = 12,
            .life = {0.3f, 0.45f},
            .speed = {220, 380},
            .size = {18, 34},
            .spin = {-200, 200}};
}

}  // namespace

void HammerAnimation::HandleAnimation(Action onComplete) {
    IsBuilding = true;
    PlayEffect(smokeEffect);
    // Three loops of 0.15 s make 0.45 s, the same as the duration of the dust. The swing must
    // survive a kill of all tweens, or the callback would not come and IsBuilding would stay set.
    tween::Shake(hammer, tween::Property::Rotation, {1, 0, 35}, 0.15f, 4, 20)
        .SetLoops(3, LoopType::Yoyo)
        .SetEase(Ease::InOutQuad)
        .SurviveKillAll()
        .OnComplete([this, onComplete = std::move(onComplete)] {
            FadeAway();
            Invoke(onComplete);
        });
}

void HammerAnimation::FadeAway() {
    PlayEffect(completeEffect);
    // Fade and shrink run side by side from 0.1 s to 0.45 s.
    Sequence(*this)
        .Insert(0.1f, tween::Fade(*group, 0, 0.35f))
        .Insert(0.1f, tween::Scale(node(), 0.35f, 0.35f).SetEase(Ease::InBack))
        .SurviveKillAll()
        .OnComplete([this] { Rest(); });
}

void HammerAnimation::Rest() {
    // Undoes the shrink of FadeAway and the flight to the object, using the position taken in
    // Awake.
    node().SetActive(false).SetLocalScale(1).SetAnchoredPosition(_originalPos);
    hammer->SetLocalRotation(kNoRotation);
    group->alpha = 1;
    smokeEffect->node().SetActive(false);
    completeEffect->node().SetActive(false);
    IsBuilding = false;
}

Template HammerTemplate() {
    return Template("hammer", [](Node& node) {
        const kit::Box box(node.SetActive(false));
        auto& animation = node.Add<HammerAnimation>();
        animation.smokeEffect = box.Group("smokeEffect", Vec2(1)).Hidden().Add<Particles>(Dust());
        animation.completeEffect = box.Group("completeEffect", Vec2(1)).Hidden().Add<Particles>(Stars());
        const auto hammer = box.Picture("hammer", 120);
        // It swings about the end of its handle.
        hammer->SetPivot({0.85f, 0.1f}).SetAnchoredPosition({70, -20});
        animation.hammer = hammer;
        // The group sits on the picture alone, so fading it leaves the stars and the dust at full
        // strength.
        animation.group = hammer.Add<CanvasGroup>();
    });
}

}  // namespace Qelv
