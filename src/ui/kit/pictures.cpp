// The widgets that only show something: pictures, texts, read-outs and decoration.

#include <cmath>

#include "engine/render/painter.h"
#include "ui/kit/box.h"
#include "ui/kit/fitting.h"
#include "ui/kit/motion.h"

namespace Qelv::kit {
namespace {

constexpr float kLineHeight = 1.3f;

/// An image that draws nothing, rather than a plain square, while it has no picture.
class PictureImage : public Image {
public:
    using Image::Image;

    void Draw(Painter& painter) override {
        if (sprite) Image::Draw(painter);
    }
};

/// The rays picture is twelve spokes from its middle, 15 degrees wide, fading out before its edge, and is drawn as
/// them: a twelve-sided middle where the spokes meet, and one tapering piece along each. Each keeps a margin for the
/// blur of its edges, and they share the middle's corners, so that no pixel is blended twice.
Painter::Pieces RaysPieces() {
    constexpr int kSpokes = 12;
    // In the picture's own pixels, 768 across, from its middle.
    constexpr float kSide = 768, kEnd = kSide / 2, kMargin = 12;
    const float halfWidth = std::tan(glm::radians(7.5f)), margin = kMargin / std::cos(glm::radians(7.5f));
    // Where the margins of two neighbours meet, half-way between them.
    const float inner = margin / (std::tan(glm::radians(15.0f)) - halfWidth);
    const float between = inner / std::cos(glm::radians(15.0f));
    const auto point = [&](Vec2 pixels) { return glm::clamp(pixels / kSide + 0.5f, Vec2(0), Vec2(1)); };
    const auto along = [](int spoke, float degrees) {
        const float angle = glm::radians(360.0f * static_cast<float>(spoke) / kSpokes + degrees);
        return Vec2(std::cos(angle), std::sin(angle));
    };

    std::vector<Vec2> middle;
    for (int spoke = 0; spoke < kSpokes; ++spoke) middle.push_back(point(between * along(spoke, 15)));
    Painter::Pieces pieces{middle};
    const float outerWidth = kEnd * halfWidth + margin;
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        const Vec2 axis = along(spoke, 0), across = along(spoke, 90);
        pieces.push_back({middle[(spoke + kSpokes - 1) % kSpokes], point(kEnd * axis - outerWidth * across),
                          point(kEnd * axis + outerWidth * across), middle[spoke]});
    }
    return pieces;
}

const bool kRaysHavePieces = (Painter::SetPieces("rays", RaysPieces()), true);

/// The ring picture is a band from 82 to 94 of its own pixels from its middle, 192 across, and is drawn as a band of
/// sixteen pieces around its clear middle. For the blur of a smaller copy of the picture, the inner corners stay 12
/// pixels inside the band, and the outer ones stand beyond the picture's sides and are brought back onto them, so
/// that the pieces reach past 97 pixels out everywhere.
Painter::Pieces RingPieces() {
    constexpr int kSides = 16;
    constexpr float kSide = 192, kOuter = 100, kInner = 70;
    const float step = glm::radians(360.0f / kSides), outerCorner = kOuter / std::cos(step / 2);
    const auto point = [&](float radius, int corner) {
        // Half a step round, so that no corner is brought in along an axis, which would cut into the band.
        const float angle = step * (static_cast<float>(corner) + 0.5f);
        return glm::clamp(Vec2(std::cos(angle), std::sin(angle)) * radius / kSide + 0.5f, Vec2(0), Vec2(1));
    };
    Painter::Pieces pieces;
    for (int side = 0; side < kSides; ++side) {
        pieces.push_back(
            {point(kInner, side), point(outerCorner, side), point(outerCorner, side + 1), point(kInner, side + 1)});
    }
    return pieces;
}

const bool kRingHasPieces = (Painter::SetPieces("ring", RingPieces()), true);

/// A picture that is as wide as the text on it.
Box Chip(const Box& parent, const std::string& picture, Vec2 leastSize, float margin) {
    const Box chip = parent.Row().Backed(picture).Size(0, leastSize.y).Padding({margin, 6, margin, 0});
    chip->Get<SizeFitter>().minSize = leastSize;
    return chip;
}

Widget<BarParts> Bar(const Box& parent, Vec2 size, const theme::Colour& colour) {
    constexpr float kRim = 6;
    const float scale = size.y / Sprite("bar_track").Size().y;
    const Box track = parent.Picture("bar_track", size).Named("bar");
    const Box fill =
        track.Group("groove").Fill(Insets::All(kRim * scale)).Group("fill").Backed(Coloured("bar", colour));
    track.Get<Image>().borderScale = fill.Get<Image>().borderScale = scale;
    return {track, {fill, track.Label("", theme::Caption.Sized(size.y * 0.7f).On(theme::Yellow))}};
}

}  // namespace

Box Box::Picture(std::string_view picture, float size) const {
    const Box box = Picture(picture, size > 0 ? Vec2(size) : Sprite::Find(picture).Size());
    box.Get<Image>().preserveAspect = size > 0;
    return box;
}

Box Box::Picture(std::string_view picture, Vec2 size) const {
    const Box box(node().AddChild(std::string(picture)).SetSize(size));
    box.Add<PictureImage>(picture.empty() ? Sprite() : Sprite(picture));
    return box;
}

Box Box::Label(std::string text, const theme::Style& style) const {
    const float width = InnerWidth(node());
    const Box label(node().AddChild("label").SetSize({width, style.text.size * kLineHeight}));
    const bool hasLines = text.find('\n') != std::string::npos;
    label.Add<Text>(std::move(text), style.text, style.color);
    if (width == 0) label.Get<Text>().style.wrap = false;
    if (width == 0 || style.text.wrap || hasLines) label.Add<SizeFitter>(width == 0, true);
    return label;
}

Widget<IconLabelParts> Box::IconLabel(std::string_view picture, std::string text, const theme::Style& style) const {
    const Box row = Row(theme::SmallGap);
    return {row, {row.Picture(picture, style.text.size * 1.5f), row.Label(std::move(text), style)}};
}

Box Box::Ribbon(std::string title, const theme::Colour& colour, float width) const {
    const Box ribbon = Picture(Coloured("ribbon", colour)).Named("ribbon").Size(width, 0);
    ribbon.Label(std::move(title), theme::Title.On(colour)).Fill({92, 54, 92, 8});
    return ribbon;
}

Box Box::Tag(std::string text, const theme::Colour& colour) const {
    const Box tag = Chip(*this, Coloured("plate", colour), {110, 68}, 24).Named("tag");
    tag.Get<Image>().borderScale = 0.6f;
    tag.Label(std::move(text), theme::Caption.On(colour));
    return tag;
}

Box Box::Background(std::string_view picture) const {
    const Box background = Picture(picture).Named("background");
    if (picture.starts_with("wall")) return background.Fill();
    background.Add<CoverParent>(background->Size());
    return background.At(anchor::Centre);
}

Box Box::Backdrop() const {
    const Box backdrop = Group("blackPanel");
    backdrop.Add<Image>(Sprite(), theme::Backdrop).raycastTarget = true;
    return backdrop;
}

Widget<CounterParts> Box::Counter(std::string name, std::string_view picture, std::string text, bool hasPlus,
                                  float width) const {
    const Box counter = Group(name, {width, theme::TouchSize});
    counter.Picture("pill").Fill({40, 14, hasPlus ? 14.0f : 0.0f, 18});
    const Box label = counter.Label(std::move(text), theme::Value).Fill({112, 24, hasPlus ? 84.0f : 28.0f, 22});
    const Box icon = counter.Picture(picture, 108).At(anchor::Left, {54, 0});
    if (!hasPlus) return {counter, {icon, label, {}}};

    const Box plus = counter.Picture("round_green", 84).Named("plus").At(anchor::Right, {-40, -2});
    plus.Picture("icon_plus", 50).At(anchor::Centre, {0, 3});
    return {counter.Tappable(std::move(name)), {icon, label, plus}};
}

Box Box::Badge(std::string text, const theme::Colour& colour) const {
    const Box badge = Chip(*this, Coloured("badge", colour), {70, 68}, 18).Named("badge");
    badge.Label(std::move(text), theme::Inked(40).Tinted(Color::White()));
    return badge.At(anchor::TopRight, {-16, -16});
}

Widget<BarParts> Box::ProgressBar(Vec2 size, const theme::Colour& colour) const {
    const auto bar = Bar(*this, size, colour);
    bar.fill.Get<Image>().fill = Image::Fill::Horizontal;
    return bar;
}

Widget<BarParts> Box::SliderBar(Vec2 size, const theme::Colour& colour) const {
    const auto bar = Bar(*this, size, colour);
    auto& slider = bar.Add<Slider>();
    slider.interactable = false;
    slider.fill = bar.fill;
    return bar;
}

Widget<IconLabelParts> Box::RewardTile(std::string_view picture, std::string amount, float size) const {
    const Box tile = Picture("tile", Vec2(size)).Named("reward");
    tile.Get<Image>().borderScale = std::min(1.0f, size / 200);
    const Box icon = tile.Picture(picture, size * 0.7f).At(anchor::Centre, {0, size * 0.06f});
    const Box label = tile.Label(std::move(amount), theme::Number.Sized(size * 0.27f)).Size(size * 0.86f, 0);
    return {tile, {icon, label.At(anchor::Bottom, {0, size * 0.17f})}};
}

Box Box::Tooltip(std::string text, float width, Vec2 tail) const {
    const Box bubble = Panel().Named("tooltip").Backed("tooltip").Size(width, 0);
    bubble->SetPivot(tail);
    if (!text.empty()) bubble.Label(std::move(text), theme::Body.Sized(44));
    const bool pointsUp = tail.y > 0.5f;
    bubble.Picture("tooltip_tail").At(tail, {0, pointsUp ? 10 : -9})->SetLocalEuler({0, 0, pointsUp ? 180 : 0});
    return bubble;
}

Box Box::Hand() const {
    const Box hand = Group("hand", Vec2(1));
    const Box picture = hand.Picture("hand").Named("finger");
    picture->SetPivot(Sprite("hand").Pivot()).SetAnchoredPosition({});
    picture.Add<Bob>(Vec2{22, -40}, 0.9f);
    picture.Add<Pulse>(0.94f, 1.06f, 0.9f);
    return hand;
}

Box Box::Rays(float size, Color tint) const {
    const Box rays = Picture("rays", size).Tint(tint);
    rays.Add<Spin>(18.0f);
    return rays;
}

Box Box::Glow(float size, Color tint) const {
    return Picture("glow", size).Tint(tint);
}

Box Box::Sparkles(Vec2 area) const {
    struct Spot {
        Vec2 place;
        float size, phase;
    };
    constexpr Spot kSpots[] = {{{0.08f, 0.78f}, 76, 0.5f},
                               {{0.9f, 0.86f}, 60, 0.1f},
                               {{0.96f, 0.3f}, 80, 0.7f},
                               {{0.14f, 0.16f}, 52, 0.3f},
                               {{0.4f, 0.98f}, 48, 0.88f}};
    const Box sparkles = Group("sparkles", area);
    for (const Spot& spot : kSpots) {
        sparkles.Picture("sparkle", spot.size).At(spot.place).Add<Pulse>(-0.6f, 1.0f, 1.9f, spot.phase);
    }
    return sparkles;
}

Widget<IconLabelParts> Box::Showcase(std::string_view picture, float size, std::string amount) const {
    const Box showcase = Group("showcase", Vec2(size * 1.25f));
    showcase.Rays(size * 1.75f, Color::Rgb(0xffc933));
    showcase.Glow(size * 1.8f);
    const Box icon = showcase.Picture(picture, size);
    showcase.Sparkles(Vec2(size * 1.15f));
    const Box label = showcase.Label(std::move(amount), theme::Title.Sized(size * 0.27f));
    return {showcase, {icon, label.At(anchor::Bottom, {0, size * 0.09f})}};
}

}  // namespace Qelv::kit
