// The widgets that take touches.

#include "ui/kit/box.h"
#include "ui/kit/fitting.h"
#include "ui/kit/motion.h"

namespace Qelv::kit {
namespace {

/// A kind of raised picture: how far the middle of its face is above its own, and how far a press sinks it.
struct Face {
    // All in the units of the button's node. The margin is kept free on each side of the content,
    // so 30 takes 60 from the width it may fill.
    float lift, sink, margin;
};
constexpr Face kSquareFace{11, 10, 30};
constexpr Face kRoundFace{6, 6, 0};
constexpr Face kFlatFace{0, 0, 16};
/// The height of a button whose text is drawn at its own size.
constexpr float kUsualButtonHeight = 156;

Widget<ButtonParts> BlankButton(const Box& parent, std::string name, std::string_view picture, Vec2 size, Face face) {
    const Box button = parent.Picture(picture, size).Named(std::move(name));
    button.Get<Image>().raycastTarget = true;
    const Box content = button.Row(theme::SmallGap).Named("content").At(anchor::Centre, {0, face.lift});
    content.Add<ShrinkToParent>(face.margin);
    button.Add<Button>();
    // PressLook subscribes to the Button of its own node as it is constructed, so the Button has
    // to be added first. It moves only the content node; the face changes its picture instead.
    button.Add<PressLook>(Ref<Node>(content.node()), face.sink);
    return {button, {.content = content}};
}

}  // namespace

Widget<ButtonParts> Box::Button(std::string name, const theme::Colour& colour, std::string text) const {
    return Button(std::move(name), colour, {}, std::move(text));
}

Widget<ButtonParts> Box::Button(std::string name, const theme::Colour& colour, std::string_view picture,
                                std::string text) const {
    const Vec2 size = IsRow(node()) ? theme::HalfButton : theme::WideButton;
    auto button = BlankButton(*this, std::move(name), Coloured("button", colour), size, kSquareFace);
    // Lets the content follow the button's height: 195 high gives 195 / 156 = 1.25, while 100 high
    // gives 0.64, which is held at 0.8. The width still limits the result, so a long text shrinks
    // further.
    button.content.Get<ShrinkToParent>().usualHeight = kUsualButtonHeight;
    if (!picture.empty()) button.icon = button.content.Picture(picture, 88);
    button.label = button.content.Label(std::move(text), theme::Action.On(colour));
    return button;
}

Widget<ButtonParts> Box::PriceButton(std::string name, const theme::Colour& colour, std::string text,
                                     std::string price) const {
    // Has to be read before `text` is moved from in the next line.
    const bool hasText = !text.empty();
    auto button = Button(std::move(name), colour, std::move(text));
    // The label is hidden rather than left out, so `label` is bound even on a button that shows
    // just its price.
    button.label->SetActive(hasText);
    button.icon = button.content.Picture("coin", 80);
    button.price = button.content.Label(std::move(price), theme::Action.On(colour)).Named("price");
    return button;
}

Widget<ButtonParts> Box::AdButton(std::string name, std::string text, const theme::Colour& colour) const {
    return Button(std::move(name), colour, "icon_ad", std::move(text));
}

Widget<ButtonParts> Box::IconButton(std::string name, const theme::Colour& colour, std::string_view picture,
                                    float size) const {
    Face face = kSquareFace;
    // The usual 30 a side would leave a button 120 wide with room for 60, and its 86.4 wide
    // picture would be scaled down. Without a margin the picture keeps the size given below.
    face.margin = 0;
    // The middle of the face is 11 above the node's, so 22 more height makes the raised part as
    // high as it is wide. At size 120 the node is 142 high, with the face's middle 82 from the
    // bottom and 60 from the top.
    auto button = BlankButton(*this, std::move(name), Coloured("button", colour), {size, size + 2 * face.lift}, face);
    button.icon = button.content.Picture(picture, size * (picture.starts_with("icon_") ? 0.64f : 0.72f));
    return button;
}

Widget<ButtonParts> Box::RoundButton(std::string name, const theme::Colour& colour, std::string_view picture,
                                     float size) const {
    const std::string face = Coloured("round", colour);
    // The round face's lift and sink are meant for the picture at its own size, so they are scaled
    // along with it. A picture 120 wide shown at 180 gives a scale of 1.5, and 6 becomes 9. The
    // margin is 0 at any scale.
    const float scale = size / Sprite(face).Size().x;
    auto button = BlankButton(*this, std::move(name), face, Sprite(face).Size() * scale,
                              {kRoundFace.lift * scale, kRoundFace.sink * scale, kRoundFace.margin});
    button.icon = button.content.Picture(picture, size * 0.58f);
    return button;
}

Widget<ButtonParts> Box::CloseButton(std::string name) const {
    return RoundButton(std::move(name), theme::Red, "icon_close").At(anchor::TopRight, {-40, -40});
}

Box Box::TextButton(std::string name, std::string text, const theme::Style& style) const {
    const Box button = Row().Size(theme::TouchSize, theme::TouchSize).Padding({theme::Gap, 0, theme::Gap, 0});
    button->Get<SizeFitter>().fitWidth = true;
    // Inside a row InnerWidth is 0, so Label turns wrapping off and the width comes from the text
    // on its one line.
    button.Label(std::move(text), style);
    return button.Tappable(std::move(name));
}

Box Box::Switch(std::string name) const {
    const Box button = Picture("switch_on", Vec2{Sprite("switch_on").Size().x, theme::TouchSize});
    // The node is as high as a touch needs, whatever the height of the picture; this keeps the
    // picture from being stretched to fill it.
    button.Get<Image>().preserveAspect = true;
    return button.Tappable(std::move(name));
}

Box Box::SwitchRow(std::string name, std::string_view picture, std::string caption) const {
    const Box line = Row(24).Named(name + "Row").Size(InnerWidth(node()), 140).Backed("inset").Padding({22, 0, 26, 4});
    line.Picture("disc_blue", 104).Picture(picture, 66).At(anchor::Centre, {0, 1});
    line.Label(std::move(caption), theme::Value.Sized(56).Left()).Grow();
    // The caller gets the switch itself, not the line around it. `name` is moved only here because
    // the line's own name was built from it above.
    return line.Switch(std::move(name));
}

Widget<ButtonParts> Box::Tab(std::string name, std::string_view picture, std::string text, Vec2 size) const {
    // The flat face has no lift or sink, so a press never shifts a tab's content. A tab made
    // without a picture or without a text leaves that part unset.
    auto tab = BlankButton(*this, std::move(name), "tab_off", size, kFlatFace);
    if (!picture.empty()) tab.icon = tab.content.Picture(picture, size.y * 0.7f);
    if (!text.empty()) tab.label = tab.content.Label(std::move(text), theme::Number.On(theme::Purple));
    return tab;
}

Widget<SideIconParts> Box::SideIcon(std::string name, const theme::Colour& colour, std::string_view picture,
                                    std::string caption) const {
    // `name` is copied here, since Tappable takes it at the end.
    const Box button = Group(name, {180, 216});
    const Box disc = button.Picture(Coloured("disc", colour)).Dock(anchor::Top);
    const Box icon = disc.Picture(picture, 122).At(anchor::Centre, {0, 8});
    const Box pill = button.Picture("pill", Vec2{184, 60}).Named("caption").Dock(anchor::Bottom);
    pill.Get<Image>().borderScale = 0.68f;
    const Box label = pill.Label(std::move(caption), theme::Value.Sized(34)).Fill({14, 6, 14, 2});
    const Box badge = button.Badge().At(anchor::TopRight, {-22, -24}).Hidden();
    return {button.Tappable(std::move(name)), {icon, pill, label, badge}};
}

Box Box::TextField(std::string name, std::string placeholder, float width) const {
    constexpr Insets kMargin{theme::Gap, 8, theme::Gap, 12};
    const Box field = Picture("inset", Vec2{width, 130}).Named(std::move(name));
    field.Get<Image>().raycastTarget = true;
    auto& input = field.Add<TextInput>();
    input.label = field.Label("", theme::Value).Fill(kMargin);
    // Markup typed into the field shows as it was typed instead of changing the look of the text.
    input.label->style.richText = false;
    input.placeholder = field.Label(std::move(placeholder), theme::Value.Tinted(theme::FaintInk)).Fill(kMargin);
    return field;
}

Box Box::PageDot() const {
    const Box dot = Picture("dot", 30).Tint(Color::White().WithAlpha(0.4f));
    const Box light = dot.Picture("dot", 34).Tint(theme::Gold).Hidden();
    // The handler outlives this function, so it holds its own copy of `light`. The light starts
    // hidden and then follows the toggle.
    dot.Add<Toggle>().onRefresh.Add(light.node(), [light](bool isOn) { light->SetActive(isOn); });
    return dot;
}

}  // namespace Qelv::kit
