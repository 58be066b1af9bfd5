/*
 * Each helper hangs a new child node under the parent, puts one drawable component on it with the
 * given sorting order, and returns that component for the caller to adjust further.
 */
#include "modes/goods_sort/board/world_parts.h"

#include "core/engine.h"

namespace Qelv::StuffMode {

SpriteRenderer& AddPicture(Node& parent, std::string_view picture, int order, Vec2 position, Vec2 size) {
    Node& node = parent.AddChild(std::string(picture)).SetLocalPosition({position, 0});
    auto& renderer = node.Add<SpriteRenderer>(Sprite(picture), order);
    renderer.size = size;
    return renderer;
}

Text& AddLabel(Node& parent, std::string text, const theme::Style& style, int order, Vec2 position) {
    // Text is sized in design pixels, so the scale of 0.01 brings 100 of them to one world unit.
    Node& node = parent.AddChild("label").SetLocalPosition({position, 0}).SetLocalScale(0.01f);
    auto& label = node.Add<Text>(std::move(text), style.text, style.color);
    label.sortingOrder = order;
    return label;
}

Particles& AddParticles(Node& parent, int order, ParticleStyle style) {
    auto& particles = parent.AddChild("particles").Add<Particles>(std::move(style));
    particles.sortingOrder = order;
    return particles;
}

}  // namespace Qelv::StuffMode
