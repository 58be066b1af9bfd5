#pragma once

#include <string>
#include <string_view>

#include "core/engine.h"
#include "ui/kit/theme.h"

namespace Qelv::kit {

struct BarParts;
struct ButtonParts;
struct CounterParts;
struct IconLabelParts;
struct ScrollParts;
struct SideIconParts;
template <class Parts>
struct Widget;

/// A node of a view under construction. Every widget is a box, and every box can be given more widgets.
///
/// In a Column, Row or Grid the children are laid out in order and inactive ones take no room. In any other box a
/// child sits in the centre. At() and Fill() place a child by hand, in either kind.
///
/// A box converts to a Ref of its node, or of the first component of any type on or below it, so binding is
/// assignment:
///
///     auto buy = dialog.PriceButton("btnBuy", theme::Green, "Buy", "600");
///     popup.btnBuy = buy;
///     popup.txtPrice = buy.price;
///     popup.objNew = buy.Badge("!").Hidden();
class Box {
public:
    Box() = default;
    /// Builds into a node that exists, such as a template's.
    explicit Box(NodeArg node) : m_Node(*node) {}

    Node& node() const { return *m_Node; }
    Node* operator->() const { return &node(); }
    operator NodeArg() const { return node(); }
    template <class T>
    operator Ref<T>() const {
        if constexpr (std::is_same_v<T, Node>) {
            return m_Node;
        } else {
            return Get<T>();
        }
    }
    /// The first T on or below the node. Throws when there is none.
    template <class T>
    T& Get() const {
        T* found = node().FindBelow<T>(Search::IncludeInactive);
        return found ? *found : node().Get<T>();
    }
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return node().Add<T>(std::forward<Args>(args)...);
    }

    // --- Changing this box. Each returns it, for chaining.
    Box Named(std::string name) const;
    /// Puts its centre at a point of the parent (see `anchor`) plus an offset, y up, outside any layout.
    Box At(Vec2 anchorPoint, Vec2 offset = {}) const;
    /// The same, but by its own matching point: Dock(anchor::Top) hangs it from the parent's top edge.
    Box Dock(Vec2 anchorPoint, Vec2 offset = {}) const;
    /// Covers the parent, less the insets, outside any layout.
    Box Fill(Insets insets = {}) const;
    /// Fixes the width and the height; 0 leaves that one as it is. Size a container before filling it.
    Box Size(float width, float height) const;
    Box Size(Vec2 size) const { return Size(size.x, size.y); }
    /// In a row or column of fixed size: takes the room that the others leave.
    Box Grow() const;
    Box Hidden() const;
    /// Colours its picture or text.
    Box Tint(Color color) const;
    /// Makes it a button that dips when pressed. The touch area is at least theme::TouchSize.
    Box Tappable(std::string name) const;
    /// Breathes to draw the eye. It owns the node's scale, so put it on something that no tween scales.
    Box Pulsing() const;
    /// For a container: the room around its children, and the point of it where they gather.
    Box Padding(Insets padding) const;
    Box Align(Vec2 point) const;
    /// Draws a picture, usually nine-sliced, behind its children: "panel", "inset", "inset_dark", "tile", "pill".
    Box Backed(std::string_view picture) const;

    // --- Containers
    /// For placing by hand. With no size it covers this box.
    Box Group(std::string name, Vec2 size = {}) const;
    /// As wide as this box allows (in a row: as its children) and as tall as its children.
    Box Column(float gap = theme::Gap) const;
    /// As large as its children.
    Box Row(float gap = theme::Gap) const;
    Box Grid(Vec2 cellSize, int columns, Vec2 gap = {theme::Gap, theme::Gap}) const;
    /// A padded column on a sunken patch of paper, on a raised sheet of it, or on a coloured plate.
    Box Inset() const;
    Box Panel() const;
    Box Plate(const theme::Colour& colour) const;
    /// Add to its `content`, a column or a row. With no size it covers this box.
    Widget<ScrollParts> Scroll(Vec2 size = {}) const;
    Widget<ScrollParts> SideScroll(Vec2 size = {}) const;
    Box Space(float length) const;

    // --- Pictures and text
    /// Fitted into a square, or at its own size. An empty name shows nothing until the sprite is set.
    Box Picture(std::string_view picture, float size = 0) const;
    /// Stretched, or nine-sliced, to this size.
    Box Picture(std::string_view picture, Vec2 size) const;
    /// In a row it is as wide as its text. Elsewhere it is as wide as this box, and wraps or shrinks by its style.
    Box Label(std::string text, const theme::Style& style = theme::Body) const;
    /// A picture with a text to its right.
    Widget<IconLabelParts> IconLabel(std::string_view picture, std::string text,
                                     const theme::Style& style = theme::Value) const;
    /// A title on a ribbon. Binds as its Text.
    Box Ribbon(std::string title, const theme::Colour& colour = theme::Red, float width = 760) const;
    /// A small coloured plate as wide as its text: "FREE", "Hard", "-50%". Binds as its Text.
    Box Tag(std::string text, const theme::Colour& colour = theme::Red) const;
    /// Covers this box. The walls ("wall", "wall_purple", "wall_warm") stretch; other pictures keep their shape.
    Box Background(std::string_view picture = "wall") const;
    /// A dark sheet over this box that swallows taps.
    Box Backdrop() const;

    // --- Buttons. One with text is theme::HalfButton in a row and theme::WideButton elsewhere; Size() changes that.
    Widget<ButtonParts> Button(std::string name, const theme::Colour& colour, std::string text) const;
    /// With a picture before the text.
    Widget<ButtonParts> Button(std::string name, const theme::Colour& colour, std::string_view picture,
                               std::string text) const;
    /// The text (which may be empty), a coin and the price.
    Widget<ButtonParts> PriceButton(std::string name, const theme::Colour& colour, std::string text,
                                    std::string price) const;
    /// Marked as playing a video.
    Widget<ButtonParts> AdButton(std::string name, std::string text, const theme::Colour& colour = theme::Yellow) const;
    /// Square or round, showing a sign ("icon_pause") or a thing.
    Widget<ButtonParts> IconButton(std::string name, const theme::Colour& colour, std::string_view picture,
                                   float size = 132) const;
    Widget<ButtonParts> RoundButton(std::string name, const theme::Colour& colour, std::string_view picture,
                                    float size = 128) const;
    /// Placed at this box's top right corner.
    Widget<ButtonParts> CloseButton(std::string name = "btnClose") const;
    /// Bare text to tap, for the lesser choice.
    Box TextButton(std::string name, std::string text, const theme::Style& style = theme::Value) const;
    /// A button whose Image shows "switch_on"; its owner swaps that with "switch_off".
    Box Switch(std::string name) const;
    /// A settings line: a sign, a caption and a switch. Returns the switch; the line is its parent.
    Box SwitchRow(std::string name, std::string_view picture, std::string caption) const;
    /// A button whose Image shows "tab_off"; its owner swaps that with "tab_on". Picture or text may be empty.
    Widget<ButtonParts> Tab(std::string name, std::string_view picture, std::string text, Vec2 size = {260, 130}) const;
    /// A round feature button with a caption under it, for the sides of the home screen.
    Widget<SideIconParts> SideIcon(std::string name, const theme::Colour& colour, std::string_view picture,
                                   std::string caption) const;
    /// Binds as a TextInput.
    Box TextField(std::string name, std::string placeholder, float width = 680) const;
    /// Binds as a Toggle, lit while on. It takes no taps.
    Box PageDot() const;

    // --- Read-outs
    /// A pill with a thing at its left end and a number. With `hasPlus` it is a button too.
    Widget<CounterParts> Counter(std::string name, std::string_view picture, std::string text, bool hasPlus = false,
                                 float width = 330) const;
    /// A count or "!" on this box's top right corner (At() moves it). Binds as its Text.
    Box Badge(std::string text = "!", const theme::Colour& colour = theme::Red) const;
    /// Set the `fillAmount` of its `fill`.
    Widget<BarParts> ProgressBar(Vec2 size = {600, 60}, const theme::Colour& colour = theme::Yellow) const;
    /// The same look, bound as a Slider that takes no touches.
    Widget<BarParts> SliderBar(Vec2 size = {600, 60}, const theme::Colour& colour = theme::Yellow) const;
    /// A thing on a tile with its amount on the lower edge.
    Widget<IconLabelParts> RewardTile(std::string_view picture, std::string amount, float size = 200) const;
    /// A speech bubble: a column holding the text, if any. Its tail is at the point `tail` of its top or bottom
    /// edge, which is also its pivot, so At() places the tail. Binds as its Text.
    Box Tooltip(std::string text, float width = 560, Vec2 tail = anchor::Bottom) const;

    // --- Decoration that moves by itself. In a container, place it with At(); what is added later covers it.
    /// Taps on its node's position.
    Box Hand() const;
    Box Rays(float size, Color tint = theme::Gold) const;
    Box Glow(float size, Color tint = theme::Gold) const;
    /// Twinkles here and there in an area.
    Box Sparkles(Vec2 area) const;
    /// A thing before turning rays and sparkles: the subject of a popup. `icon` is the thing, `label` an amount.
    Widget<IconLabelParts> Showcase(std::string_view picture, float size = 320, std::string amount = {}) const;

private:
    Ref<Node> m_Node;
};

/// A box with named parts. Chaining keeps the parts at hand.
template <class Parts>
struct Widget : Box, Parts {
    Widget Named(std::string name) const { return Box::Named(std::move(name)), *this; }
    Widget At(Vec2 anchorPoint, Vec2 offset = {}) const { return Box::At(anchorPoint, offset), *this; }
    Widget Dock(Vec2 anchorPoint, Vec2 offset = {}) const { return Box::Dock(anchorPoint, offset), *this; }
    Widget Fill(Insets insets = {}) const { return Box::Fill(insets), *this; }
    Widget Size(float width, float height) const { return Box::Size(width, height), *this; }
    Widget Size(Vec2 size) const { return Box::Size(size), *this; }
    Widget Grow() const { return Box::Grow(), *this; }
    Widget Hidden() const { return Box::Hidden(), *this; }
    Widget Pulsing() const { return Box::Pulsing(), *this; }
};

/// The button itself binds as the Button and as the Image of its face. Parts that it lacks are empty.
struct ButtonParts {
    /// The row on the face. It sinks with a press and shrinks to fit, and takes more widgets.
    Box content;
    Box icon, label, price;
};

struct IconLabelParts {
    Box icon, label;
};

struct CounterParts {
    Box icon, label, plus;
};

struct BarParts {
    /// The label is over the middle and starts empty.
    Box fill, label;
};

struct ScrollParts {
    Box content;
};

struct SideIconParts {
    /// The badge starts hidden. `caption` is the pill that holds the label.
    Box icon, caption, label, badge;
};

/// The picture of that kind in that colour: Coloured("button", theme::Green) is "button_green".
std::string Coloured(std::string_view kind, const theme::Colour& colour);
/// Repaints a button, ribbon, tag, badge or plate, with the outlines of the texts on it.
void Recolour(NodeArg widget, const theme::Colour& colour);

}  // namespace Qelv::kit
