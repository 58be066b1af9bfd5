/*
 * Plays the show around a hint: a wand flourish, then glow lines beside the gathered pieces.
 * Create builds the node tree with the wand and glows switched off, and HintPos tells the caller
 * where the pieces should fly. Both animations move shared nodes away from their resting places,
 * so each has its own way to put them back: RestoreWand for the wand, and the OnKill callback for
 * the lines. Cancel uses both.
 */
#include "modes/hint_group.h"

#include <cmath>

#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"

namespace Qelv {
namespace {

constexpr float kCircleRadius = 2;
constexpr float kLineGlowX = 0.95f;
constexpr Color kGold = Color::Rgb(0xffe566);

// The particles live in world space, so they trail behind the wand as it moves instead of
// travelling with it.
ParticleStyle WandSparkles() {
    return {.sprites = {Sprite("sparkle")},
            .colors = {Color::White(), kGold, Color::Rgb(0xffb8f0)},
            .rate = 90,
            .loop = true,
            .life = {0.4f, 0.9f},
            .speed = {3, 7},
            .size = {0.5f, 1.1f},
            .spin = {-180, 180},
            .area = {0.5f, 0.5f},
            .gravity = {0, -4},
            .sizeOverLife = {{0, 0.4f}, {0.25f, 1}, {1, 0.1f}},
            .inWorldSpace = true};
}

// The area is 0.1 wide and 3.6 high, which makes the particles read as an upright line. The node
// starts inactive and PlayLineGlows switches it on.
Particles& AddLineGlow(Node& matchPoint, const char* name, float x, int sortingOrder) {
    Node& node = matchPoint.AddChild(name).SetActive(false).SetLocalPosition({x, 0.7f, 0});
    auto& glow = node.Add<Particles>(ParticleStyle{.sprites = {Sprite("sparkle"), Sprite("glow")},
                                                   .colors = {Color::White(), kGold},
                                                   .burst = 14,
                                                   .rate = 70,
                                                   .loop = true,
                                                   .life = {0.25f, 0.5f},
                                                   .speed = {0.2f, 0.8f},
                                                   .size = {0.4f, 0.9f},
                                                   .area = {0.1f, 3.6f}});
    glow.sortingOrder = sortingOrder;
    return glow;
}

}  // namespace

HintGroup& HintGroup::Create(Node& parent, int sortingOrder) {
    Node& root = parent.AddChild("hintGroup");
    Node& animator = root.AddChild("hintAnimator").SetActive(false);
    Node& wand = animator.AddChild("wand").SetLocalPosition({4, -9, -3}).SetLocalScale(0.2f);
    wand.AddChild("sparkles").SetLocalPosition({-0.7f, 0.7f, 0}).Add<Particles>(WandSparkles()).sortingOrder =
        sortingOrder;

    auto& group = root.Add<HintGroup>();
    group.hintAnimator = animator;
    group.sprWandNormal = Sprite("fx_wand");
    group.sprSuperWand = Sprite("fx_super_wand");
    // One sorting step above the sparkles, so that the wand is drawn over them.
    group.wand = wand.Add<SpriteRenderer>(group.sprWandNormal, sortingOrder + 1);
    group.wand->pixelsPerUnit = 72;

    Node& match = root.AddChild("hintMatchPoint").SetLocalPosition({0, -0.2f, -3});
    group.hintMatchPoint = match;
    // One point above and two below at the sides. HintPos returns them in this order, so the order
    // decides which piece goes where.
    for (const Vec3 offset : {Vec3{0, 0.7f, 0}, Vec3{-1.9f, -0.2f, 0}, Vec3{1.9f, -0.2f, 0}}) {
        group.hintPos.push_back(match.AddChild("hintPos").SetLocalPosition(offset));
    }
    group.leftLineGlow = AddLineGlow(match, "leftLineGlow", -kLineGlowX, sortingOrder);
    group.rightLineGlow = AddLineGlow(match, "rightLineGlow", kLineGlowX, sortingOrder);
    return group;
}

// Three pieces use the hand-placed points and any other number is spread evenly on a circle: 4
// pieces stand at 0, 90, 180 and 270 degrees. The step is a whole number, so 7 pieces are 51
// degrees apart and the last stands at 306. Zero gives an empty list, as the division is inside
// the loop.
std::vector<Vec3> HintGroup::HintPos(int numberHint) const {
    std::vector<Vec3> points;
    if (numberHint == 3) {
        for (const Node& anchor : hintPos) points.push_back(anchor.Position());
        return points;
    }
    for (int i = 0; i < numberHint; ++i) {
        const int step = 360 / numberHint;
        points.push_back(PointOnCircle(kCircleRadius, static_cast<float>(step * i)));
    }
    return points;
}

Vec3 HintGroup::PointOnCircle(float r, float angle) const {
    const float radians = angle * kPi / 180;
    return hintMatchPoint->Position() + Vec3{std::cos(radians) * r, std::sin(radians) * r, 0};
}

void HintGroup::UpdateWandView(bool isSuper) {
    wand->sprite = isSuper ? sprSuperWand : sprWandNormal;
}

// The appended steps last 0.5, 0.3, 0.3, 0.2 and 0.2 seconds, which add up to kFlourishSeconds.
// Change the two together.
void HintGroup::HandleWandAnimation(Action onComplete) {
    Node& stick = wand->node();
    const auto turn = [&](Vec3 degrees, float seconds) {
        return tween::RotateLocal(stick, degrees, seconds, RotateMode::LocalAdd);
    };
    const auto nudge = [&](float distance) {
        return tween::MoveLocal(stick, {distance, distance, 0}, 0.3f).SetRelative();
    };

    hintAnimator->SetActive(true);
    // Saved only when no pose is held, so that a flourish begun during another does not take a
    // half-way pose for the resting one.
    if (!m_restingPose) m_restingPose = {stick.Position(), stick.LocalScale(), stick.LocalRotation()};
    // The wand flies to the world's origin in x and y but keeps its depth.
    m_flourish = Sequence(*this)
                     .Append(tween::Move(stick, {0, 0, stick.Position().z}, 0.5f))
                     .Join(tween::Scale(stick, 1, 0.5f))
                     .Join(turn({0, 0, -10}, 0.5f))
                     .Append(turn({5, 20, -15}, 0.3f))
                     .Join(nudge(0.25f))
                     .Append(turn({-25, -20, 10}, 0.3f))
                     .Join(nudge(-0.15f))
                     .Append(turn({5, 10, -5}, 0.2f))
                     .Append(tween::Fade(*wand, 0, 0.2f))
                     .OnComplete([this, onComplete] {
                         // The wand is back at rest before the callback runs, so the callback
                         // finds no trace of the flourish.
                         RestoreWand();
                         Invoke(onComplete);
                         hintAnimator->SetActive(false);
                     });
}

void HintGroup::RestoreWand() {
    // The flourish ends by fading the wand out, so its alpha is reset even when no pose is held.
    wand->color.a = 1;
    if (!m_restingPose) return;
    // Taking the pose out leaves none behind, so a second call moves nothing and the next flourish
    // saves a fresh one.
    const WandPose pose = *std::exchange(m_restingPose, std::nullopt);
    wand->node().SetPosition(pose.position).SetLocalScale(pose.scale).SetLocalRotation(pose.rotation);
}

void HintGroup::PlayLineGlows(float openAt, float closeAt, float endAt) {
    // Ending the earlier run first puts its lines back at rest; otherwise the positions captured
    // below could be taken half-way through a closing.
    m_glows.Kill();
    const Sequence glows(*this);
    for (const Particles& glow : {leftLineGlow, rightLineGlow}) {
        Node& line = glow.node();
        // A height of 0 lets the lines grow out from nothing at openAt.
        line.SetActive(true).SetLocalScale({1, 0, 1});
        glows.Insert(openAt, tween::ScaleY(line, 1, 0.45f))
            .Insert(closeAt, tween::ScaleY(line, 0, endAt - closeAt).SetEase(Ease::InQuad))
            .Insert(closeAt, tween::MoveLocalX(line, 0, endAt - closeAt).SetEase(Ease::InQuad));
    }
    // The callback hangs on the kill and not on completion, so the lines are also hidden and put
    // back when Cancel cuts them short.
    m_glows = glows.OnKill(
        [this, left = leftLineGlow->node().LocalPosition(), right = rightLineGlow->node().LocalPosition()] {
            leftLineGlow->node().SetActive(false).SetLocalPosition(left);
            rightLineGlow->node().SetActive(false).SetLocalPosition(right);
        });
}

void HintGroup::Cancel() {
    m_flourish.Kill();
    m_glows.Kill();
    // The killed flourish does not reach its completion callback, so the wand has to be restored
    // here.
    RestoreWand();
    hintAnimator->SetActive(false);
}

}  // namespace Qelv
