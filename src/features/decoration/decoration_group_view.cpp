// Where everything stands in the five scenes. Places are pixels of a scene's background picture, from its top left;
// a phone shows the middle 1080 of its width.

#include "engine/animation/clip_player.h"
#include "engine/render/particles.h"
#include "features/decoration/decoration_group.h"
#include "features/decoration/decoration_object.h"
#include "features/decoration/decoration_point.h"
#include "ui/kit/kit.h"
#include "ui/kit/motion.h"

namespace Qelv {
namespace {

// Also sets the distance that passers-by cover and the area that snow and petals fill.
constexpr Vec2 kSceneSize{1760, 2520};
// Sets the pictures loaded for each object, numbered from 1, and the dots above its build button.
constexpr int kSteps = 3;
/// From an object's foot to its build button.
constexpr Vec2 kButtonDrop{0, 24};

// A phone shows x from 340 to 1420 of the 1760, and the feet in the tables below keep between 540
// and 1230, so the objects stand within view.
struct Plot {
    DecorType type;
    /// Its pictures are named "<scene>_<name>_<step>".
    std::string_view name;
    /// The middle of its pictures' bottom edge.
    Vec2 foot;
};

using Plots = std::array<Plot, 5>;
using enum DecorType;

// The order of a table becomes the order of the group's decorationObjects. It does not decide what
// is drawn in front; AddScene sorts that by foot.
constexpr Plots kBeach{{{Lighthouse, "lighthouse", {990, 1110}},
                        {Surfboard, "surfboard", {1230, 1520}},
                        {Bar, "bar", {630, 1500}},
                        {SandCastle, "sand_castle", {580, 1890}},
                        {Sunbed, "sunbed", {1110, 1910}}}};
constexpr Plots kDesert{{{Pyramid, "pyramid", {900, 1110}},
                         {SandHouse, "house", {610, 1490}},
                         {Tent, "tent", {1160, 1520}},
                         {CampFire, "camp_fire", {620, 1890}},
                         {Camel, "camel", {1150, 1910}}}};
constexpr Plots kAutumn{{{Swing, "swing", {600, 1440}},
                         {AutumnHouse, "house", {1070, 1230}},
                         {Bear, "bear", {1200, 1620}},
                         {TreeStump, "stump", {540, 1840}},
                         {Picnic, "picnic", {1020, 1920}}}};
constexpr Plots kWinter{{{WinterHouse, "house", {730, 1250}},
                         {WinterTree, "tree", {1200, 1430}},
                         {Snowman, "snowman", {540, 1690}},
                         {Sledge, "sledge", {800, 1920}},
                         {Reindeer, "reindeer", {1200, 1900}}}};
constexpr Plots kJapan{{{JapanCastle, "castle", {880, 1130}},
                        {TojiGate, "gate", {580, 1480}},
                        {Bridge, "bridge", {720, 1880}},
                        {CherryBlossom, "cherry", {1170, 1500}},
                        {Shiba, "shiba", {1220, 1900}}}};

// Picture places count y downwards while anchored positions count it upwards, hence the sign:
// {990, 1110} becomes {990, -1110} from the top left.
kit::Box Stand(const kit::Box& box, Vec2 place) {
    return box.At(anchor::TopLeft, {place.x, -place.y});
}

// A single burst of 16 that waits to be played, so that showing the node does not set it off.
ParticleStyle BuildSparkles(Vec2 area) {
    return {.sprites = {Sprite("sparkle"), Sprite("confetti_star")},
            .colors = {theme::Gold, Color::White()},
            .burst = 16,
            .life = {0.5f, 0.9f},
            .speed = {60, 260},
            .size = {30, 70},
            .spin = {-120, 120},
            .area = area,
            .drag = 2,
            .playOnEnable = false};
}

DecorationPoint& AddBuildButton(const kit::Box& box) {
    auto& point = box.Add<DecorationPoint>();
    const auto button = box.Button("btnBuild", theme::Yellow, "hammer", "1").Size(190, 128);
    point.btnBuild = button;
    point.textHammer = button.label;
    const auto dots = box.Picture("pill", Vec2{140, 52}).At(anchor::Centre, {0, -76});
    dots.Get<Image>().borderScale = 0.6f;
    // The dots sit at -36, 0 and 36. Each green one is a child of its hollow one and 2 pixels
    // wider, so it hides the hollow one when it is on.
    for (int step = 0; step < kSteps; ++step) {
        const auto hollow = dots.Picture("circle", 28).Tint(theme::FaintInk.WithAlpha(0.4f));
        hollow.At(anchor::Centre, {(step - 1) * 36, 2});
        point.stepPoint.push_back(hollow.Picture("circle", 30).Tint(theme::Green.face));
    }
    return point;
}

// Makes one object in two places: its pictures in the ground layer and its build button in the
// buttons layer, where no other object can cover it. The object holds the references that join
// them.
DecorationObject& AddObject(const kit::Box& ground, const kit::Box& buttons, std::string_view scene, const Plot& plot) {
    const auto pictureOf = [&](int step) { return fmt::format("{}_{}_{}", scene, plot.name, step); };
    // The last step's picture, such as "beach_lighthouse_3", stands for the whole object, so the
    // glow and sparkles keep one size and place through all the steps.
    const Vec2 size = Sprite(pictureOf(kSteps)).Size();
    // A 1 by 1 group on the foot, so that the offsets below are measured from where the object
    // touches the ground.
    const auto box = Stand(ground.Group(std::string(plot.name), Vec2(1)), plot.foot);
    auto& object = box.Add<DecorationObject>();
    object.decorType = plot.type;

    // A little below the middle of the finished picture, 35% of its height above the foot.
    const auto middle = box.Group("BuildPoint", Vec2(1)).At(anchor::Centre, {0, size.y * 0.35f});
    object.BuildPoint = middle;
    object.iconGlow = middle.Glow(size.x * 1.6f).Hidden();
    for (int step = 1; step <= kSteps; ++step) {
        // Docked by the bottom edge, so steps of different heights stand on the same foot. Step 1
        // is at index 0, and all stay hidden until the object's state picks what to show.
        object.icons.push_back(box.Picture(pictureOf(step)).Dock(anchor::Bottom).Hidden());
    }
    const auto sparkles = box.Group("vfxBuild", Vec2(1)).At(anchor::Centre, {0, size.y * 0.4f}).Hidden();
    object.vfxBuild = sparkles.Add<Particles>(BuildSparkles(size * 0.6f));

    // Repeats the foot, since the button has a different parent: the lighthouse at {990, 1110}
    // gets its button at {990, 1134}.
    const auto button =
        Stand(buttons.Group(fmt::format("build{}", EnumName(plot.type)), Vec2(1)), plot.foot + kButtonDrop).Hidden();
    object.decorPoint = AddBuildButton(button);
    object.decorPoint->btnBuild->node().name = fmt::format("btnBuild{}", EnumName(plot.type));
    object.m_handTut = button.Hand().At(anchor::Centre, {30, -20}).Hidden();
    return object;
}

/// The layers of a scene that ambient figures can be put on.
struct Stage {
    kit::Box behind, inFront;
};

// Builds a hidden scene from its table and returns the layers its figures go on. The name serves
// as the node's name and as the prefix of its pictures, so it must match the sprite names.
template <class Group>
std::pair<Group&, Stage> AddScene(Node& parent, DecorationScene scene, std::string_view name, const Plots& plots) {
    const auto box = kit::Box(parent).Group(std::string(name), kSceneSize).Hidden();
    auto& group = box.Add<Group>();
    group.decorationScene = scene;
    box.Picture(fmt::format("{}_background", name));
    // The order of creation is the order of drawing: background, passers-by, objects, falling
    // things, then buttons on top.
    const auto behind = box.Group("behind"), ground = box.Group("objects");
    const auto inFront = box.Group("inFront"), buttons = box.Group("buttons");
    for (const Plot& plot : plots) group.decorationObjects.push_back(AddObject(ground, buttons, name, plot));

    // Anchored y is negative, so descending order starts with the foot highest in the picture, the
    // farthest away. Moving each to the end in turn leaves the nearest in front: on the beach the
    // lighthouse at -1110 comes first and the sunbed at -1910 last. The list in decorationObjects
    // keeps the table's order.
    auto byDistance = ground->Children();
    std::ranges::sort(byDistance, std::greater(), [](const Node& object) { return object.AnchoredPosition().y; });
    for (Node& object : byDistance) object.SetAsLastSibling();
    return {group, {behind, inFront}};
}

/// A figure that crosses the scene from right to left at this height, hopping and perhaps rolling.
ClipPlayer& AddPasserBy(const kit::Box& layer, std::string_view picture, float y, float seconds, float hop,
                        float roll = 0) {
    using enum Clip::Channel;
    constexpr float kMargin = 200, kHopSeconds = 0.4f;
    // Starts 200 pixels beyond the right edge, at x 1960. The X track below moves it by -2160, to
    // -200, so it enters and leaves out of sight, provided half its width is under the margin.
    const auto figure = Stand(layer.Group("passerBy", Vec2(1)), {kSceneSize.x + kMargin, y});
    const Vec2 size = Sprite(picture).Size();
    // Kept apart from the body, so the shadow slides along the ground while the body hops and
    // turns above it.
    figure.Picture("shadow", Vec2{size.x, size.x / 4}).Tint(Color::Black().WithAlpha(0.3f));
    figure.Picture(picture).Named("body").At(anchor::Centre, {0, size.y * 0.45f});

    Curve hops;
    // A key every 0.2 seconds, on the ground for even ones and at full height for odd ones, which
    // makes a hop of 0.4 seconds.
    for (int half = 0; half * kHopSeconds / 2 < seconds; ++half) {
        hops.keys.push_back({half * kHopSeconds / 2, half % 2 * hop});
    }
    // Linear at both ends keeps the pace even, with no slowing near the edges of the picture.
    const auto steady = [&](float to) { return Curve{{0, 0, Ease::Linear}, {seconds, to, Ease::Linear}}; };
    auto& player = figure.Add<ClipPlayer>();
    // The scene's OnEnable plays this clip by its name, so the two must agree. The track with an
    // empty name moves the figure itself, and "body" finds the child named above.
    player.clips["animation"] = {
        seconds, {{"", X, steady(-kSceneSize.x - 2 * kMargin)}, {"body", Y, hops}, {"body", Angle, steady(roll)}}};
    return player;
}

// Makes one clip that drops seven leaves, each starting 0.45 seconds after the one before. The
// player sits on the layer, because the tracks look for the leaves among its children.
ClipPlayer& AddFallingLeaves(const kit::Box& layer) {
    using enum Clip::Channel;
    constexpr float kFallSeconds = 5, kStagger = 0.45f;
    constexpr Vec2 kStarts[] = {{560, 520}, {1240, 440}, {860, 380}, {1420, 760}, {700, 860}, {1100, 620}, {330, 700}};
    // Seven leaves give 8.15 seconds. The last begins at 2.7 and lands at 7.7, so no fall is cut
    // short.
    Clip fall{.duration = kFallSeconds + kStagger * std::size(kStarts), .tracks = {}};
    float begin = 0;
    for (const Vec2 start : kStarts) {
        // The count grows with each leaf added, so the names differ and each track moves its own
        // leaf.
        const std::string leaf = fmt::format("leaf{}", layer->ChildCount());
        Stand(layer.Picture("autumn_leaf").Named(leaf), start);
        // Turns a part of the fall into a time in the clip: the third leaf begins at 0.9, so its
        // 0.3 is at 2.4 seconds.
        const auto at = [&](float part) { return begin + part * kFallSeconds; };
        fall.tracks.push_back({leaf, Y, {{at(0), 0, Ease::Linear}, {at(1), -1000, Ease::Linear}}});
        fall.tracks.push_back({leaf, X, {{at(0), 0}, {at(0.3f), -130}, {at(0.6f), 10}, {at(1), -190}}});
        fall.tracks.push_back({leaf, Angle, {{at(0), 0}, {at(0.3f), -50}, {at(0.6f), 40}, {at(1), -70}}});
        // Fades in over the first half second and out over the last 0.75, so a leaf neither pops
        // up in mid-air nor hangs there during the pause between plays.
        fall.tracks.push_back({leaf, Alpha, {{at(0), 0}, {at(0.1f), 1}, {at(0.85f), 1}, {at(1), 0}}});
        begin += kStagger;
    }
    auto& player = layer.Add<ClipPlayer>();
    player.clips["Leaves_Fall"] = std::move(fall);
    return player;
}

/// Snow or petals, for ever.
void AddDrift(const kit::Box& layer, std::string_view picture, Spread size, float rate) {
    // Starts over the whole picture, not just its top, because at 70 to 130 a second for 4 to 6
    // seconds a particle covers at most 780 of the 2520 pixels. The fades hide where it appears
    // and ends. About five seconds of life at a rate of 16 keeps some 80 in the air.
    layer.Add<Particles>(ParticleStyle{.sprites = {Sprite(picture)},
                                       .colors = {Color::White()},
                                       .rate = rate,
                                       .loop = true,
                                       .life = {4, 6},
                                       .speed = {70, 130},
                                       .size = size,
                                       .direction = {240, 270},
                                       .rotation = {0, 360},
                                       .spin = {-60, 60},
                                       .area = kSceneSize,
                                       .alphaOverLife = {{0, 0}, {0.15f, 0.9f}, {0.8f, 0.9f}, {1, 0}}});
}

BaseDecorationGroup& AddBeach(Node& parent) {
    auto [beach, stage] = AddScene<BeachDecorationGroup>(parent, DecorationScene::Beach, "beach", kBeach);
    // Needs no clip: Bob moves the boat on its own, so the beach group has no OnEnable.
    Stand(stage.behind.Picture("beach_boat"), {620, 850}).Add<kit::Bob>(Vec2{14, -8}, 4.0f);
    return beach;
}

BaseDecorationGroup& AddDesert(Node& parent) {
    auto [desert, stage] = AddScene<DesertDecorationGroup>(parent, DecorationScene::Desert, "desert", kDesert);
    desert.animCar = AddPasserBy(stage.behind, "desert_car", 1010, 8, 4);
    // 1440 degrees is four full turns in the 6 seconds of the crossing; the car above leaves roll
    // at 0 and stays upright.
    desert.animTumble = AddPasserBy(stage.behind, "desert_tumbleweed", 1600, 6, 36, 1440);
    return desert;
}

BaseDecorationGroup& AddAutumn(Node& parent) {
    auto [autumn, stage] = AddScene<AutumnDecorationGroup>(parent, DecorationScene::Autumn, "autumn", kAutumn);
    // In front of the objects, so the leaves fall across them, unlike the passers-by of other
    // scenes.
    autumn.animLeaves = AddFallingLeaves(stage.inFront);
    return autumn;
}

BaseDecorationGroup& AddWinter(Node& parent) {
    auto [winter, stage] = AddScene<WinterDecorationGroup>(parent, DecorationScene::Winter, "winter", kWinter);
    // The layer puts the dog behind all objects, even those whose feet stand higher in the picture
    // than its own 1500.
    winter.animShiba = AddPasserBy(stage.behind, "winter_dog", 1500, 7, 22);
    AddDrift(stage.inFront, "winter_flake", {10, 24}, 16);
    return winter;
}

BaseDecorationGroup& AddJapan(Node& parent) {
    auto [japan, stage] = AddScene<JapanDecorationGroup>(parent, DecorationScene::Japan, "japan", kJapan);
    japan.animShiba = AddPasserBy(stage.behind, "japan_dog", 1060, 9, 12);
    // Fewer and larger than the snow: a rate of 5 keeps about 25 petals in the air.
    AddDrift(stage.inFront, "japan_petal", {18, 32}, 5);
    return japan;
}

}  // namespace

// A braced list is evaluated from left to right, so the scenes become children of `parent` in the
// same order as they are returned.
std::vector<Ref<BaseDecorationGroup>> BuildDecorationScenes(Node& parent) {
    return {AddBeach(parent), AddDesert(parent), AddAutumn(parent), AddWinter(parent), AddJapan(parent)};
}

}  // namespace Qelv
