#pragma once

#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "ui/kit/theme.h"

/// The pieces that things on the board are built from, each on a child node of its own. Lengths are world units, of
/// which one is 100 design pixels.
namespace Qelv::StuffMode {

/// At its own size unless one is given.
engine::SpriteRenderer& AddPicture(engine::Node& parent, std::string_view picture, int order,
                                   engine::Vec2 position = {}, engine::Vec2 size = {});
engine::Text& AddLabel(engine::Node& parent, std::string text, const theme::Style& style, int order,
                       engine::Vec2 position = {});
engine::Particles& AddParticles(engine::Node& parent, int order, engine::ParticleStyle style);

}  // namespace Qelv::StuffMode
