/*
 * Builds the pieces of an overlay screen: a camera with its canvas, images, texts, and a label
 * made of an image with a text on it.
 */
#include "platform/standins/overlay_parts.h"

#include "engine/canvas/canvas.h"

namespace platform {

using namespace engine;

Node& AddOverlayCanvas(Node& root, float depth, int layer) {
    root.KeepAcrossLoads();
    Camera& camera = Canvas::CreateCamera("Camera", depth, layer);
    camera.node().SetParent(&root);
    Node& canvas = root.AddChild("Canvas").SetLayer(layer);
    canvas.Add<Canvas>(camera);
    return canvas;
}

Image& AddImage(Node& parent, const char* picture, Color tint, Vec2 at, Vec2 offset, Vec2 size) {
    // Offsets run from a point of the parent to the same point of the part: with anchor::TopRight,
    // {-70, -56} puts its top right corner 70 left of and 56 below the parent's.
    return parent.AddChild(picture).Place(at, offset, size).SetPivot(at).Add<Image>(Sprite(picture), tint);
}

Text& AddText(Node& parent, std::string text, TextStyle style, Color tint, Vec2 at, Vec2 offset, Vec2 size) {
    return parent.AddChild("Text").Place(at, offset, size).SetPivot(at).Add<Text>(std::move(text), style, tint);
}

void AddTestLabel(Node& parent, std::string text, Vec2 at, Vec2 offset, Vec2 size) {
    Node& label = AddImage(parent, "rounded", Color::Rgb(0xffd23f), at, offset, size).node();
    // The text scales with the label: a height of 80 gives a size of 46.4.
    AddText(label, std::move(text), {.size = size.y * 0.58f}, Color::Rgb(0x4a3200), anchor::Centre, {}, size);
}

}  // namespace platform
