#pragma once

// What the stand-ins build their own screens from. They can't use the game's widgets, which lie a layer above them.

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace platform {

/// A camera and the root canvas that it sees, under one node that outlives scene loads.
engine::Node& AddOverlayCanvas(engine::Node& root, float depth, int layer);

// `at` is both the anchor in the parent and the pivot.
engine::Image& AddImage(engine::Node& parent, const char* picture, engine::Color tint, engine::Vec2 at,
                        engine::Vec2 offset, engine::Vec2 size);
engine::Text& AddText(engine::Node& parent, std::string text, engine::TextStyle style, engine::Color tint,
                      engine::Vec2 at, engine::Vec2 offset, engine::Vec2 size);
/// The yellow label that tells a stand-in from the real thing.
void AddTestLabel(engine::Node& parent, std::string text, engine::Vec2 at, engine::Vec2 offset, engine::Vec2 size);

}  // namespace platform
