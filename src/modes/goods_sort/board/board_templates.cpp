/*
 * Builds the nodes of the board's effects and hands them to the configuration as templates.
 * Flashes are pictures moved by tweens, while flying pieces are particle styles made by the shared
 * spray, smoke and trail recipes; each effect's builder layers several of these on the node it is
 * given. The binding function wraps the builders, together with those of the goods and shelves
 * from other headers, in named templates and stores them in the configuration, where the board
 * looks them up to clone them. The builders keep no state of their own between calls.
 */
#include "modes/goods_sort/board/board_templates.h"

#include "core/core.h"
#include "modes/goods_sort/board/board_geometry.h"
#include "modes/goods_sort/board/world_parts.h"
#include "modes/goods_sort/levels/stuff_mode_config.h"
#include "modes/goods_sort/shelves/shelf_templates.h"

namespace Qelv::StuffMode {
namespace {

constexpr Color kWhite = Color::White();
constexpr Color kWarmLight = Color::Rgb(0xfff0a8);
constexpr Color kPink = Color::Rgb(0xff7ab8), kSky = Color::Rgb(0x6fd8ff), kLime = Color::Rgb(0x9cf05a);

/// One picture that swells from `from` to `to` units across and fades over the last part of its time. It is a picture
/// on a node of its own, not a particle, so that it is drawn trimmed to what shows of it; it stops drawing once faded.
void AddFlash(Node& node, const char* picture, Color color, float from, float to, float seconds,
              int order = order::Effect) {
    // The flash keeps its full colour for the first 35% of its time and fades over the other 65%.
    // With 0.3 seconds the fade waits 0.105 and runs 0.195, so it ends together with the swelling.
    constexpr float kHeldShare = 0.35f;
    SpriteRenderer& flash = AddPicture(node, picture, order);
    const Vec2 size = flash.sprite.Size();
    // The longer side becomes one unit at scale 1, so `from` and `to` are sizes in units whatever
    // the picture's resolution. A 200 by 100 picture at scale 2.6 is 2.6 units wide and 1.3 high.
    flash.pixelsPerUnit = std::max(size.x, size.y);
    flash.color = color;
    flash.node().SetLocalEuler({0, 0, Random::Cosmetic().Range(0.0f, 360.0f)}).SetLocalScale(from);
    tween::Scale(flash.node(), to, seconds).SetEase(Ease::OutCubic);
    tween::Fade(flash, 0, seconds * (1 - kHeldShare))
        .SetDelay(seconds * kHeldShare)
        .SetEase(Ease::Linear)
        .OnComplete([&flash] { flash.SetEnabled(false); });
}

/// Pictures thrown out in all directions, which slow down, shrink and fall.
ParticleStyle Spray(std::vector<Sprite> sprites, std::vector<Color> colors, int count, float speed, float size) {
    // `speed` and `size` are upper limits, and each piece falls somewhere below them: speed 7
    // gives 3.15 to 7, size 0.55 gives about 0.3 to 0.55. The last pieces are gone about 0.9
    // seconds after the start, 0.05 of emission plus 0.85 of life, so they outlast the 0.3 second
    // flashes beside them.
    return {.sprites = std::move(sprites),
            .colors = std::move(colors),
            .burst = count,
            .duration = 0.05f,
            .life = {0.45f, 0.85f},
            .speed = {speed * 0.45f, speed},
            .size = {size * 0.55f, size},
            .rotation = {0, 360},
            .spin = {-260, 260},
            .gravity = {0, -7},
            .drag = 2.5f,
            .sizeOverLife = {{0.4f, 1}, {1, 0.2f}}};
}

ParticleStyle Smoke(Color color, int count, float size) {
    // Starts from a spray and then overrides two of its settings: the puffs drift up instead of
    // falling, and they live for a shorter time. Changes to the other settings of Spray reach the
    // smoke as well.
    ParticleStyle style = Spray({Sprite("fx_puff")}, {color, kWhite}, count, 3.5f, size);
    style.gravity = {0, 2};
    style.life = {0.35f, 0.6f};
    return style;
}

/// What a flying thing leaves behind it.
ParticleStyle Trail(const char* picture, std::vector<Color> colors, float rate, float size) {
    // Emission loops and has no end of its own, so the trail runs until its node is switched off
    // or removed. World space leaves the pieces where they were dropped; in local space they would
    // travel along with the flying node. The product of rate and longest life limits the crowd: 45
    // a second for at most 0.5 seconds is about 22 pieces at once.
    return {.sprites = {Sprite(picture)},
            .colors = std::move(colors),
            .rate = rate,
            .loop = true,
            .life = {0.25f, 0.5f},
            .speed = {0.1f, 0.7f},
            .size = {size * 0.6f, size},
            .rotation = {0, 360},
            .sizeOverLife = {{0, 1}, {1, 0.15f}},
            .inWorldSpace = true};
}

void BuildMatch(Node& node) {
    AddFlash(node, "glow", kWarmLight, 1, 2.6f, 0.3f);
    AddFlash(node, "ring", kWhite, 0.5f, 1.9f, 0.3f);
    AddParticles(node, order::Effect, Spray({Sprite("sparkle")}, {kWhite, theme::Gold, kPink, kSky}, 9, 7, 0.55f));
    AddParticles(node, order::EffectFront, Spray({Sprite("fx_star")}, {kWhite}, 4, 6, 0.5f));
}

void BuildClear(Node& node) {
    SpriteRenderer& frame = AddPicture(node, "shelf_highlight", order::Highlight);
    frame.color = kWarmLight;
    // The frame comes from AddPicture and so grows from its own scale, unlike a flash, whose size
    // is set in units. InQuad makes the fade start slowly, so the frame stays readable while it
    // grows.
    tween::Scale(frame, 1.1f, 0.5f);
    tween::Fade(frame, 0, 0.5f).SetEase(Ease::InQuad);
    AddFlash(node, "glow", kWarmLight.WithAlpha(0.8f), 2.5f, 4.2f, 0.45f, order::Label);
}

void BuildHintMatch(Node& node) {
    // The three flashes start together but last 0.6, 0.4 and 0.3 seconds, so the ring goes first
    // and the rays last.
    AddFlash(node, "rays", kWarmLight, 2, 9, 0.6f);
    AddFlash(node, "glow", kWhite, 2, 6, 0.4f);
    AddFlash(node, "ring", kWhite.WithAlpha(0.6f), 1, 5.5f, 0.3f);
    AddParticles(node, order::Effect,
                 Spray({Sprite("sparkle"), Sprite("confetti_strip")}, {theme::Gold, kPink, kSky, kLime}, 36, 15, 0.6f));
    AddParticles(node, order::EffectFront, Spray({Sprite("fx_star")}, {kWhite}, 10, 12, 0.8f));
}

void BuildRocket(Node& node) {
    // The trail starts 1.9 units below the node and the picture is centred 0.9 below it. Move
    // these offsets together if the picture changes, or the smoke no longer leaves from the tail.
    AddParticles(node, order::Effect, Trail("fx_puff", {kWhite, kWhite, Color::Rgb(0xffc46b)}, 45, 0.6f))
        .node()
        .SetLocalPosition({0, -1.9f, 0});
    // Its nose is at the node, so that it hits with it.
    AddPicture(node, "fx_rocket", order::EffectFront, {0, -0.9f});
}

void BuildRocketHit(Node& node) {
    // All parts hang on one shifted child, so the whole burst moves with a single offset and the
    // root stays free for whoever places the effect.
    Node& centre = node.AddChild().SetLocalPosition({0, -0.4f, 0});
    AddFlash(centre, "glow", Color::Rgb(0xffb13d), 1.5f, 3.6f, 0.4f);
    AddParticles(centre, order::Effect, Spray({Sprite("sparkle")}, {theme::Gold, kWhite}, 8, 9, 0.5f));
    AddParticles(centre, order::EffectFront, Smoke(Color::Rgb(0xffd9a8), 6, 0.95f));
    AddFlash(centre, "fx_bang", kWhite, 0.8f, 2.1f, 0.3f, order::EffectFront);
}

void BuildFirework(Node& node) {
    AddParticles(node, order::Effect, Trail("sparkle", {kWhite, kSky, kLime}, 50, 0.6f));
    // Glow and bubble keep a fixed size and do not fade, unlike flashes, because they must stay
    // visible for as long as the flight lasts.
    AddPicture(node, "glow", order::Effect, {}, {1.7f, 1.7f}).color = kSky;
    AddPicture(node, "fx_bubble", order::EffectFront, {}, {0.7f, 0.7f});
}

void BuildCleanUp(Node& node) {
    Node& centre = node.AddChild().SetLocalPosition({0, 0.6f, 0});
    AddFlash(centre, "glow", kSky, 1.2f, 2.8f, 0.4f);
    AddParticles(centre, order::Effect, Spray({Sprite("sparkle")}, {kWhite}, 6, 5, 0.55f));
    ParticleStyle bubbles = Spray({Sprite("fx_bubble")}, {kWhite}, 9, 4, 0.55f);
    // Overrides the spray's fall, so that the bubbles rise while the sparkles beside them still
    // drop.
    bubbles.gravity = {0, 4};
    AddParticles(centre, order::EffectFront, bubbles);
}

void BuildBlindReveal(Node& node) {
    ParticleStyle smoke = Smoke(Color::Rgb(0xcdb8ff), 7, 0.7f);
    // The smoke cleans up after itself when it has played out, so whoever spawns it must not count
    // on it staying. The other effects here do not ask for this.
    smoke.destroyWhenDone = true;
    node.Add<Particles>(smoke).sortingOrder = order::EffectFront;
}

void BuildLuckySparkle(Node& node) {
    // The offset sits on the root node itself. Code that sets the local position of a clone
    // replaces it and must add the 0.6 again.
    node.SetLocalPosition({0, 0.6f, 0});
    // Size runs from nothing to full and back to nothing, so the sparkles twinkle without popping
    // in or out. At 5 a second with lives up to 0.9 seconds, about four or five show at once.
    node.Add<Particles>(ParticleStyle{.sprites = {Sprite("sparkle")},
                                      .colors = {kWhite, kWarmLight},
                                      .rate = 5,
                                      .loop = true,
                                      .life = {0.6f, 0.9f},
                                      .size = {0.3f, 0.55f},
                                      .spin = {-60, 60},
                                      .area = {0.9f, 1},
                                      .sizeOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}});
}

void BuildCoin(Node& node) {
    // An Image with a set size, not a sprite renderer like the board effects, so it belongs in the
    // UI. The same goes for the lucky wheel good bound below.
    node.SetSize({76, 76}).Add<Image>(Sprite("coin"));
}

}  // namespace

// Must run before a board starts, because StuffModeGroup::Start reads five of these templates from
// the configuration to set them up.
void BindBoardTemplates(GameConfig& config) {
    config.stuffMatchFxTemplate = Template("MatchEffect", BuildMatch);
    config.tileHintFxTemplate = Template("HintMatchEffect", BuildHintMatch);
    config.rocketItemVfxTemplate = Template("Rocket", BuildRocket);
    config.clearRocketItemVfxTemplate = Template("RocketHit", BuildRocketHit);
    config.fireworkVfxTemplate = Template("Firework", BuildFirework);
    config.cleanItemVfxTemplate = Template("CleanUpEffect", BuildCleanUp);
    config.spawnBlindVfxTemplate = Template("BlindReveal", BuildBlindReveal);
    config.luckyVfxTemplate = Template("LuckySparkle", BuildLuckySparkle);

    StuffModeConfig& mode = *config.stuffModeConfig;
    mode.templateStuffItem = Template("StuffItem", BuildGood);
    mode.templateStuffContainer = Template("StuffContainer", BuildShelf);
    mode.templateStuffContainerType2 = Template("StuffContainerType2", BuildStackShelf);
    mode.templateStuffContainerEmpty = Template("StuffContainerEmpty", BuildEmptyShelf);
    mode.templateClearEffect = Template("ClearEffect", BuildClear);
    mode.templateCoinEatEffect = Template("Coin", BuildCoin);
    // The picture is copied into the builder when it is bound. Changing ItemSpriteLuckyWheel later
    // does not reach this template until it is bound again.
    mode.templateLuckyWheelItemEatEffect = Template("WheelGood", [picture = mode.ItemSpriteLuckyWheel](Node& node) {
        node.SetSize(picture.Size()).SetPivot({0.5f, 0.1f}).Add<Image>(picture);
    });
}

}  // namespace Qelv::StuffMode
