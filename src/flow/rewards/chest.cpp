/*
 * Builds the chest from stacked pictures and gives its ClipPlayer two clips that move them. The
 * clips find their parts by node name, such as "box" or "lidOpen", so a part renamed in AddChest
 * must be renamed in Opening and Idling too. Idling starts from the pose in which Opening ends,
 * with the lid open and the box at its normal scale, so one can follow the other without a jump.
 */
#include "flow/rewards/chest.h"

#include "engine/animation/clip_player.h"

namespace Qelv {
namespace {

using enum Clip::Channel;

/// When the lid flies up.
constexpr float kBurst = 1.42f;

Clip Opening() {
    // Keys 0.01 s apart make a switch, not a fade: shut is 1 at 1.42 and 0 at 1.43, and open does
    // the reverse. The lids swap while the box is squashed to 0.78 of its height, its lowest point
    // in this jump.
    const Curve shut{{kBurst, 1}, {kBurst + 0.01f, 0}};
    const Curve open{{kBurst, 0}, {kBurst + 0.01f, 1}};
    const Curve rattle{{0.55f, 0}, {0.63f, 4},  {0.71f, -4}, {0.79f, 0},  {0.9f, 0},
                       {0.97f, 7}, {1.04f, -7}, {1.11f, 8},  {1.18f, -8}, {1.26f, 0}};
    return {1.8f,
            {{"box", Y, {{0, 700}, {0.28f, 0, Ease::InQuad}, {kBurst, 0}, {1.54f, 46, Ease::OutQuad}, {1.7f, 0}}},
             {"box", Alpha, {{0, 0}, {0.12f, 1}}},
             {"box",
              ScaleY,
              {{0.27f, 1.1f}, {0.36f, 0.8f}, {0.52f, 1}, {1.24f, 1}, {kBurst, 0.78f}, {1.52f, 1.12f}, {1.75f, 1}}},
             {"box",
              ScaleX,
              {{0.27f, 0.92f}, {0.36f, 1.14f}, {0.52f, 1}, {1.24f, 1}, {kBurst, 1.14f}, {1.52f, 0.94f}, {1.75f, 1}}},
             {"box", Angle, rattle},
             {"ground", Scale, {{0, 0.2f}, {0.28f, 1, Ease::InQuad}}},
             {"lidShut", Alpha, shut},
             {"lidOpen", Alpha, open},
             {"treasure", Alpha, open},
             {"lidOpen", ScaleY, {{kBurst, 0.3f}, {1.68f, 1, Ease::OutBack}}},
             {"shine", Scale, {{kBurst, 0}, {1.8f, 1, Ease::OutBack}}},
             {"flash", Scale, {{kBurst, 0}, {1.8f, 1, Ease::OutCubic}}},
             {"flash", Alpha, {{kBurst, 1}, {1.8f, 0}}}}};
}

Clip Idling() {
    const Curve gone{{0, 0}};
    // The first and last keys of the moving tracks are equal, so the clip can repeat without a
    // visible step.
    return {2.4f,
            {{"lidShut", Alpha, gone},
             {"flash", Alpha, gone},
             {"box", ScaleY, {{0, 1}, {1.2f, 1.025f}, {2.4f, 1}}},
             {"shine", Scale, {{0, 1}, {1.2f, 1.08f}, {2.4f, 1}}}}};
}

/// Places a part by the middle of its bottom edge.
kit::Box AddPart(const kit::Box& box, std::string_view picture, std::string name, float bottom) {
    return box.Picture(picture).Named(std::move(name)).Dock(anchor::Bottom, {0, bottom});
}

}  // namespace

kit::Box AddChest(const kit::Box& parent) {
    constexpr Vec2 kSize{560, 520};
    const auto chest = parent.Group("chest", kSize);

    const auto shine = chest.Group("shine", kSize).At(anchor::Centre, {0, 20});
    shine.Rays(1300, theme::Gold.WithAlpha(0.75f));
    shine.Glow(1000);
    chest.Picture("circle", Vec2{600, 90})
        .Named("ground")
        .Tint(Color::Black().WithAlpha(0.3f))
        .At(anchor::Bottom, {0, 16});

    const auto box = chest.Group("box", kSize).Dock(anchor::Bottom);
    // The box is a group with no picture of its own, so its Alpha track needs a CanvasGroup to
    // fade the parts inside. The treasure has one because its glow and sparkles must appear with
    // it.
    box.Add<CanvasGroup>();
    // The order of these calls is the order of the siblings: it puts the treasure between the open
    // lid and the base.
    AddPart(box, "chest_lid_open", "lidOpen", 250);
    const auto treasure = AddPart(box, "chest_treasure", "treasure", 214);
    treasure.Add<CanvasGroup>();
    treasure.Glow(520, Color::White().WithAlpha(0.55f));
    treasure.Sparkles({520, 300}).At(anchor::Top);
    AddPart(box, "chest_base", "base", 0);
    AddPart(box, "chest_lid", "lidShut", 176);
    chest.Picture("ring", 1100).Named("flash").Tint(theme::Paper);

    chest.Add<ClipPlayer>().clips = {{kChestOpenClip, Opening()}, {"idle", Idling()}};
    return chest;
}

}  // namespace Qelv
