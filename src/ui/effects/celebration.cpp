/*
 * Builds the festive pieces of the end screens out of pictures, labels and particles. The pieces
 * that move place their children in the resting pose first and then describe two clips, a "start"
 * that brings them in and an "idle" that keeps them swaying. A track finds its child by name, so
 * the names given to children and tracks must agree. Position and angle tracks are offsets from
 * the resting pose, which is why entrances end at 0 and idle waves begin there.
 */
#include "ui/effects/celebration.h"

#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/render/particles.h"

namespace Qelv {
namespace {

using enum Clip::Channel;

// Shared by Wave and the idle clips: a wave must span exactly one clip to end at the value it
// began with.
constexpr float kIdleSeconds = 2.4f;

/// One smooth cycle of this height that lasts the idle clip. `phase` is in turns.
Curve Wave(float height, float phase) {
    constexpr int kSteps = 24;
    Curve curve;
    // Subtracting at(0) shifts the whole wave, so its phase decides the range: phase 0 swings
    // between -height and height, while phase 0.25 runs from 0 up to twice the height.
    const auto at = [&](float turns) { return height * std::sin(2 * kPi * (turns - phase)); };
    // Includes the last step, giving 25 keys 0.1 seconds apart; the 25th closes the cycle.
    for (int i = 0; i <= kSteps; ++i) {
        const float turns = static_cast<float>(i) / kSteps;
        // Less the first value, so that it sets out from the resting pose.
        curve.keys.push_back({turns * kIdleSeconds, at(turns) - at(0), Ease::Linear});
    }
    return curve;
}

// Grows from 0 to 1 and overshoots slightly on the way because of OutBack. The ease stands on the
// key that the curve is heading for.
Curve PopAt(float time, float seconds) {
    return {{time, 0}, {time + seconds, 1, Ease::OutBack}};
}

kit::Box WithClips(const kit::Box& figure, Clip start, Clip idle) {
    figure.Add<ClipPlayer>().clips = {{"start", std::move(start)}, {"idle", std::move(idle)}};
    return figure;
}

}  // namespace

kit::Box AddPartyWall(const kit::Box& screen) {
    const auto wall = screen.Background("wall_purple");
    wall.Get<Image>().raycastTarget = true;
    return wall;
}

/// The gold glow and the rays are of one colour, so either over the other looks the same: the glow lies under the
/// rays, with what stands still, and only the rays are drawn again as they turn.
kit::Box AddSpotlight(const kit::Box& parent, float size) {
    const auto light = parent.Group("spotlight", Vec2(1));
    // The wide pink glow goes in first and the smaller gold one after it: for a size of 400 they
    // measure 500 and 280, with rays of 400.
    light.Glow(size * 1.25f, Color::Rgb(0xff7ad9, 0.55f));
    light.Glow(size * 0.7f, theme::Gold.WithAlpha(0.85f));
    light.Rays(size, theme::Gold.WithAlpha(0.55f));
    return light;
}

kit::Box AddBunting(const kit::Box& screen, float fromTop) {
    const auto bunting = screen.Group("string");
    // fromTop counts downwards while y points up, hence the minus.
    bunting.Picture("bunting").Dock(anchor::Top, {0, -fromTop});
    const Clip start{0.7f, {{"bunting", ScaleY, PopAt(0, 0.7f)}}};
    const Clip idle{kIdleSeconds, {{"bunting", Angle, Wave(0.8f, 0)}}};
    return WithClips(bunting, start, idle);
}

// Sets the letters on a circle whose radius is 11 times the font size. It takes two passes,
// because centring needs the total width, which is known only once each letter has been measured.
// The words are split by char, so they must consist of single-byte characters.
kit::Box AddDancingWords(const kit::Box& parent, std::string_view words, float size) {
    constexpr float kStep = 0.055f;
    const float radius = size * 11;
    const auto figure = parent.Group("words", Vec2(size));

    std::vector<std::pair<kit::Box, float>> letters;
    float width = 0;
    for (const char character : words) {
        const auto letter = figure.Label(std::string(1, character), theme::Display.Sized(size)).Size(2 * size, 0);
        // Neighbours share an outline.
        const Text& text = letter.Get<Text>();
        const float advance = text.PreferredSize().x - 1.5f * text.style.outlineWidth;
        // Numbered rather than named by character, as a repeated letter would otherwise share its
        // tracks. The float is the letter's middle, measured from the left edge of the words.
        letters.emplace_back(letter.Named(fmt::format("letter{}", letters.size())), width + advance / 2);
        width += advance;
    }

    // Long enough for the last drop: with 10 letters it lasts 1.05 seconds, and the last one
    // starts at 0.495 and lands at 0.995.
    Clip start{0.5f + kStep * letters.size(), {}}, idle{kIdleSeconds, {}};
    float time = 0;
    for (const auto& [letter, middle] : letters) {
        // Arc length over radius, in radians. Two letters 40 wide at size 60 have their middles at
        // 20 and 60, so they lie 20 either side of the centre: 20 / 660 is 0.03, or about 1.7
        // degrees.
        const float angle = (middle - width / 2) / radius;
        // The -1 puts the top of the circle at the group's centre, so the outer letters hang
        // lower.
        letter.At(anchor::Centre, radius * Vec2{std::sin(angle), std::cos(angle) - 1});
        letter->SetLocalEuler({0, 0, -glm::degrees(angle)});
        start.tracks.push_back({letter->name, Scale, PopAt(time, 0.3f)});
        start.tracks.push_back({letter->name, Y, {{time, size}, {time + 0.5f, 0, Ease::OutBounce}}});
        // Each letter's phase is 0.11 turns after its neighbour's, which makes the ripple travel
        // along the words.
        idle.tracks.push_back({letter->name, Y, Wave(size * 0.05f, time * 2)});
        time += kStep;
    }
    return WithClips(figure, start, idle);
}

kit::Box AddGoodsRing(const kit::Box& parent, Vec2 radius) {
    struct Good {
        std::string_view picture;
        /// Degrees from the right, and its share of the radius.
        float angle, reach;
    };
    constexpr Good kGoods[] = {{"party_strawberry", 205, 1},   {"party_juice", 168, 0.98f},
                               {"party_doughnut", 133, 1.06f}, {"party_cupcake", 47, 1.06f},
                               {"party_melon", 12, 0.98f},     {"party_grapes", -25, 1}};

    const auto ring = parent.Group("goods", Vec2(1));
    Clip start{1, {}}, idle{kIdleSeconds, {}};
    float time = 0.1f;
    for (const Good& good : kGoods) {
        const float angle = glm::radians(good.angle);
        // For a radius of (400, 300) the melon, at 12 degrees and 0.98, comes to rest at about
        // (383, 61).
        const Vec2 place = radius * good.reach * Vec2{std::cos(angle), std::sin(angle)};
        const std::string name(good.picture);
        ring.Picture(good.picture, 150).At(anchor::Centre, place);
        // An offset of minus its place puts the good in the middle of the ring, from where it
        // flies out to 0. The last one starts at 0.35 and arrives at 0.95, within the clip's 1
        // second.
        start.tracks.push_back({name, X, {{time, -place.x}, {time + 0.6f, 0, Ease::OutBack}}});
        start.tracks.push_back({name, Y, {{time, -place.y}, {time + 0.6f, 0, Ease::OutBack}}});
        start.tracks.push_back({name, Angle, {{time, place.x / 2}, {time + 0.6f, 0, Ease::OutCubic}}});
        start.tracks.push_back({name, Scale, PopAt(time, 0.4f)});
        // The factors 7 and 11 turn the 0.05 between goods into phase steps of 0.35 and 0.55
        // turns, so neighbours do not bob or tilt in unison.
        idle.tracks.push_back({name, Y, Wave(12, time * 7)});
        idle.tracks.push_back({name, Angle, Wave(7, time * 11)});
        time += 0.05f;
    }
    return WithClips(ring, start, idle);
}

kit::Box AddStars(const kit::Box& parent) {
    const auto stars = parent.Group("stars", Vec2(1));
    Clip start{1.2f, {}}, idle{kIdleSeconds, {}};
    float time = 0.25f;
    // Left, right, then the larger middle star as the finish. It starts at 0.75 and settles at
    // 1.15, just inside the clip of 1.2.
    for (const float side : {-1.0f, 1.0f, 0.0f}) {
        const std::string name = fmt::format("star{}", side);
        const auto star = stars.Picture("star_big", side == 0 ? 320 : 240).Named(name);
        star.At(anchor::Centre, {side * 290, side == 0 ? 40 : -40})->SetLocalEuler({0, 0, side * -16});
        start.tracks.push_back({name, Alpha, {{time, 0}, {time + 0.1f, 1}}});
        // Falls from 2.6 times its size, is squashed to 0.85 on impact and springs back to 1.
        start.tracks.push_back(
            {name, Scale, {{time, 2.6f}, {time + 0.2f, 0.85f, Ease::InQuad}, {time + 0.4f, 1, Ease::OutBack}}});
        idle.tracks.push_back({name, Angle, Wave(4, time)});
        time += 0.25f;
    }
    return WithClips(stars, start, idle);
}

kit::Box AddConfettiDrift(const kit::Box& screen) {
    ParticleStyle style;
    style.sprites = {Sprite("confetti_strip"), Sprite("confetti_curl"), Sprite("confetti_star")};
    style.colors = {theme::Green.face, theme::Blue.face, theme::Gold, theme::Red.face, theme::Paper};
    style.rate = 14;
    style.loop = true;
    style.area = {1700, 1100};
    // Centred on 270, straight down, with 15 degrees of spread to either side.
    style.direction = {255, 285};
    style.speed = {120, 260};
    style.life = {3, 5};
    style.size = {26, 44};
    style.rotation = {0, 360};
    style.spin = {-120, 120};
    style.flutter = {0.4f, 1.2f};
    // Keys are shares of a piece's life: it fades in over the first tenth and out over the last
    // three.
    style.alphaOverLife = {{0, 0}, {0.1f, 0.9f}, {0.7f, 0.9f}, {1, 0}};

    const auto emitter = screen.Group("confetti", Vec2(1)).At(anchor::Top, {0, -400});
    emitter.Add<Particles>(std::move(style));
    return emitter;
}

}  // namespace Qelv
