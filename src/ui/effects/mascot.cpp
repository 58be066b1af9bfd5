/*
 * Builds the dog out of separate pictures and gives it the clips that move them. The clips address
 * the parts by node name, so the names that AddMascot gives, such as "armLeft" or "eyesShut", must
 * match those in Leap, Cheer and Mope. The mood picks both the face and the clips.
 */
#include "ui/effects/mascot.h"

#include "engine/animation/clip_player.h"

namespace Qelv {
namespace {

using enum Clip::Channel;

// The size in which the offsets of the parts are laid out. AddMascot scales the whole to the
// height asked for: 350 gives a scale of 0.5 and a width of 320.
constexpr Vec2 kSize{640, 700};

/// Swings between `from` and `to` a whole number of times.
Curve Swing(float seconds, int times, float from, float to) {
    Curve curve;
    // Swing(4, 2, a, b) puts keys at 0, 1, 2, 3 and 4 s with the values a, b, a, b, a. Ending on
    // the value it began with lets a looping clip start over without a jump. `times` must be at
    // least 1, as 0 divides by zero.
    for (int i = 0; i <= 2 * times; ++i) curve.keys.push_back({seconds * i / (2 * times), i % 2 ? to : from});
    return curve;
}

/// Leaps in with its eyes shut for joy, and lands.
Clip Leap() {
    constexpr float kLength = 1.1f;
    const Curve arms{{0, 110}, {0.3f, -16, Ease::OutBack}, {0.62f, -8}, {0.76f, 34}, {kLength, 0}};
    Curve mirrored = arms;
    // The right side turns the other way at the same times and with the same easing: 110 becomes
    // -110.
    for (Curve::Key& key : mirrored.keys) key.value = -key.value;
    // The dog is highest at 0.34 s and back on the ground at 0.64 s. Right after that, at 0.74 s,
    // it is squashed to 0.86 in height and widened to 1.1, which gives the landing its weight.
    return {kLength,
            {{"dog", Scale, {{0, 0}, {0.3f, 1, Ease::OutBack}}},
             {"dog", Y, {{0, -60}, {0.34f, 130, Ease::OutQuad}, {0.64f, 0, Ease::InQuad}}},
             {"dog", ScaleY, {{0.5f, 1.05f}, {0.64f, 1.05f}, {0.74f, 0.86f}, {0.92f, 1.03f}, {kLength, 1}}},
             {"dog", ScaleX, {{0.5f, 0.97f}, {0.64f, 0.97f}, {0.74f, 1.1f}, {0.92f, 0.98f}, {kLength, 1}}},
             {"armLeft", Angle, arms},
             {"armRight", Angle, mirrored},
             {"earLeft", Angle, {{0.6f, 0}, {0.76f, 20}, {kLength, 0, Ease::OutBack}}},
             {"earRight", Angle, {{0.6f, 0}, {0.76f, -20}, {kLength, 0, Ease::OutBack}}},
             {"tail", Angle, Swing(kLength, 4, 0, -22)},
             {"eyes", Alpha, {{0, 0}}}}};
}

/// Waves and wags, with a happy squint now and then.
Clip Cheer() {
    constexpr float kLength = 3.6f;
    // Each track ends on the value it began with, so the loop has no seam. The eye tracks place
    // their keys 0.01 s apart to make the swap a cut: the eyes are shut from 2.41 to 3.2 s.
    return {kLength,
            {{"dog", ScaleY, Swing(kLength, 4, 1, 1.025f)},
             {"head", Angle, {{0, 0}, {0.6f, 5}, {1.5f, -5}, {2.4f, 5}, {3.1f, -3}, {kLength, 0}}},
             {"armLeft", Angle, Swing(kLength, 4, 0, 22)},
             {"armRight", Angle, Swing(kLength, 4, 0, -22)},
             {"earLeft", Angle, Swing(kLength, 4, 0, 6)},
             {"earRight", Angle, Swing(kLength, 4, 0, -6)},
             {"tail", Angle, Swing(kLength, 9, 0, -22)},
             {"eyes", Alpha, {{2.4f, 1}, {2.41f, 0}, {3.2f, 0}, {3.21f, 1}}},
             {"eyesShut", Alpha, {{2.4f, 0}, {2.41f, 1}, {3.2f, 1}, {3.21f, 0}}}}};
}

/// Droops and sighs.
Clip Mope() {
    constexpr float kLength = 3.2f;
    return {kLength,
            {{"dog", ScaleY, Swing(kLength, 1, 1, 0.965f)},
             {"head", Angle, Swing(kLength, 1, -3, -7)},
             {"armLeft", Angle, Swing(kLength, 1, 118, 124)},
             {"armRight", Angle, Swing(kLength, 1, -118, -124)},
             {"earLeft", Angle, Swing(kLength, 1, 30, 38)},
             {"earRight", Angle, Swing(kLength, 1, -30, -38)},
             {"tail", Angle, Swing(kLength, 1, -26, -34)},
             {"eyesShut", Alpha, {{0, 0}}}}};
}

/// Hangs a part by its picture's pivot, at an offset from the middle of the parent's bottom edge.
kit::Box Joint(const kit::Box& parent, std::string_view picture, std::string name, Vec2 place, float angle = 0) {
    const auto part = parent.Picture(picture).Named(std::move(name));
    part->SetPivot(Sprite(picture).Pivot()).SetLocalEuler({0, 0, angle});
    return part.At(anchor::Bottom, place);
}

}  // namespace

kit::Box AddMascot(const kit::Box& parent, Mood mood, float height) {
    const bool isSad = mood == Mood::Sad;
    const float scale = height / kSize.y;
    const auto mascot = parent.Group("mascot", kSize * scale);
    const auto figure = mascot.Group("figure", kSize);
    figure->SetLocalScale(scale);
    // The shadow belongs to the figure and not to "dog", so it stays on the ground while the dog
    // leaps and stretches.
    figure.Picture("circle", Vec2{400, 56}).Tint(Color::Black().WithAlpha(0.2f)).At(anchor::Bottom, {0, 12});

    const auto dog = figure.Group("dog", kSize).Dock(anchor::Bottom);
    Joint(dog, "mascot_tail", "tail", {104, 84});
    Joint(dog, "mascot_body", "body", {0, 0});
    Joint(dog, "mascot_arm", "armLeft", {-104, 238}, 48);
    Joint(dog, "mascot_arm", "armRight", {104, 238}, -48);

    // The ears, eyes and mouth are children of the head and turn with it. The ears are added
    // before the head's own picture, which therefore covers their roots.
    const auto head = dog.Group("head", {440, 340}).Dock(anchor::Bottom, {0, 272});
    Joint(head, "mascot_ear", "earLeft", {-112, 262}, 20);
    Joint(head, "mascot_ear", "earRight", {112, 262}, -20);
    head.Picture("mascot_head");
    // Either picture gets the same name, so a clip needs not know which face was built.
    head.Picture(isSad ? "mascot_eyes_sad" : "mascot_eyes").Named("eyes").At(anchor::Centre, {0, 34});
    head.Picture("mascot_eyes_shut").Named("eyesShut").At(anchor::Centre, {0, 34});
    head.Picture(isSad ? "mascot_mouth_sad" : "mascot_mouth").At(anchor::Centre, {0, -66});

    auto& player = mascot.Add<ClipPlayer>();
    // The sad dog has one clip under both names, so callers can play "start" whatever the mood.
    player.clips = {{"start", isSad ? Mope() : Leap()}, {"idle", isSad ? Mope() : Cheer()}};
    player.playOnEnable = "idle";
    return mascot;
}

}  // namespace Qelv
