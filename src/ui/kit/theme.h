#pragma once

#include <string_view>

#include "engine/canvas/text.h"

/// The colours, text styles and sizes that all screens share. Lengths are design pixels.
namespace Qelv::theme {

/// One of the colours that buttons, ribbons, plates, badges and bars are drawn in.
struct Colour {
    /// The ending of the pictures' names, as in "button_green".
    std::string_view name;
    engine::Color face;
    engine::Color edge;
};

/// Green goes on, Blue is neutral, Yellow costs or gives something, Red gives up, Purple is special, Grey is locked.
inline constexpr Colour Green{"green", engine::Color::Rgb(0x45b81e), engine::Color::Rgb(0x1a5f10)};
inline constexpr Colour Blue{"blue", engine::Color::Rgb(0x2388ee), engine::Color::Rgb(0x103f8a)};
inline constexpr Colour Yellow{"yellow", engine::Color::Rgb(0xffa516), engine::Color::Rgb(0x8f4a04)};
inline constexpr Colour Red{"red", engine::Color::Rgb(0xe9303f), engine::Color::Rgb(0x7d1020)};
inline constexpr Colour Purple{"purple", engine::Color::Rgb(0x8a4de8), engine::Color::Rgb(0x40197f)};
inline constexpr Colour Grey{"grey", engine::Color::Rgb(0x9aa1b2), engine::Color::Rgb(0x4e5466)};

inline constexpr engine::Color Ink = engine::Color::Rgb(0x74401a);
inline constexpr engine::Color FaintInk = engine::Color::Rgb(0xa4784c);
inline constexpr engine::Color Paper = engine::Color::Rgb(0xfff6e0);
inline constexpr engine::Color Gold = engine::Color::Rgb(0xffdf4d);
inline constexpr engine::Color Outline = engine::Color::Rgb(0x3d2148);
inline constexpr engine::Color Backdrop = engine::Color::Rgb(0x1d1238, 0.9f);
/// A tint for pictures of things that are locked or used up.
inline constexpr engine::Color Dimmed = engine::Color::Rgb(0x9a9aa6);

/// How a label looks. Vary one like this: `theme::Body.Sized(40).Left()`.
struct Style {
    engine::TextStyle text;
    engine::Color color;

    constexpr Style Sized(float size) const {
        Style style = *this;
        const float factor = size / text.size;
        style.text.size = size;
        style.text.outlineWidth *= factor;
        style.text.shadowOffset = {0, text.shadowOffset.y * factor};
        return style;
    }
    constexpr Style Tinted(engine::Color tint) const { return {text, tint}; }
    /// Outlined to suit a surface of that colour.
    constexpr Style On(const Colour& surface) const {
        Style style = *this;
        style.text.outlineColor = style.text.shadowColor = surface.edge;
        return style;
    }
    constexpr Style Aligned(engine::Vec2 point) const {
        Style style = *this;
        style.text.align = point;
        return style;
    }
    constexpr Style Left() const { return Aligned(engine::anchor::Left); }
    constexpr Style Right() const { return Aligned(engine::anchor::Right); }
    /// Shows tags as typed: for what players write, such as their names.
    constexpr Style Plain() const {
        Style style = *this;
        style.text.richText = false;
        return style;
    }
    constexpr Style Wrapped(bool wrap = true) const {
        Style style = *this;
        style.text.wrap = wrap;
        return style;
    }
};

constexpr Style Inked(float size) {
    return {{.size = size}, Ink};
}

constexpr Style Outlined(float size) {
    return {{.size = size,
             .outlineWidth = size * 0.085f,
             .outlineColor = Outline,
             .shadowOffset = {0, size * -0.06f},
             .shadowColor = Outline},
            engine::Color::White()};
}

// Brown, for paper: dialogs, panels and pills. Body and Note wrap; the others stay on one line and shrink.
inline constexpr Style Heading = Inked(64);
inline constexpr Style Body = Inked(52).Wrapped();
inline constexpr Style Note = Inked(40).Tinted(FaintInk).Wrapped();
inline constexpr Style Value = Inked(50);

// White and outlined, for everything else: backdrops, pictures and coloured surfaces. Only Message wraps.
inline constexpr Style Display = Outlined(130).Tinted(Gold);
inline constexpr Style Title = Outlined(84);
inline constexpr Style Action = Outlined(68);
inline constexpr Style Message = Outlined(56).Wrapped();
inline constexpr Style Number = Outlined(56);
inline constexpr Style Caption = Outlined(40);

inline constexpr float Gap = 32;
inline constexpr float SmallGap = 14;
inline constexpr float TouchSize = 120;
inline constexpr float DialogWidth = 940;
/// The widest that content gets, however wide the window is.
inline constexpr float ContentWidth = 1000;
/// What the header takes of the top of the screen, and the tab bar of the bottom.
inline constexpr float HeaderHeight = 230;
inline constexpr float TabBarHeight = 231;

inline constexpr engine::Vec2 LargeButton{600, 200};
inline constexpr engine::Vec2 WideButton{560, 168};
inline constexpr engine::Vec2 HalfButton{380, 168};
inline constexpr engine::Vec2 SmallButton{280, 128};

}  // namespace Qelv::theme
