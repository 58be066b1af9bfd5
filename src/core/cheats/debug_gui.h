#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/cheats/cheat_code_param.h"
#include "core/engine.h"

/// The finger-sized widgets that the debug views share, for use while an ImmediateGui draws. Lengths are on its
/// surface, and a text that is too long for its widget shrinks.
namespace Qelv::gui {

inline constexpr float kRowHeight = 108, kGap = 12, kCloseWidth = 200;

inline constexpr Color kPlain = Color::Rgb(0x3a4a7c);
inline constexpr Color kOn = Color::Rgb(0x2f7d3a);
inline constexpr Color kDanger = Color::Rgb(0xa8323e);
inline constexpr Color kFaint = Color::Rgb(0xa9b0c8);
inline constexpr Color kWarning = Color::Rgb(0xffd966);
inline constexpr Color kError = Color::Rgb(0xff8d8d);

/// A dark window from this share of the screen's height down to the bottom.
void Sheet(const char* name, float topShare, float opacity, const Action& content);
/// Takes the rest of the window, and scrolls by wheel, bar or drag.
void ScrollArea(const char* name, const Action& content);
/// What remains of the row.
float WidthLeft();

bool Button(const std::string& text, float width, Color colour = kPlain);
/// Covers the rest of the window, unseen.
bool InvisibleButton(const std::string& name);
void Label(const std::string& text, float width, Color colour = Color::White(), float height = kRowHeight);
void Paragraph(const std::string& text, Color colour);
/// A tap selects all of the text, so that typing replaces it.
void TextField(const std::string& name, std::string& text, float width, const char* hint = "", bool isSecret = false);
/// True when an option was chosen, even the one that was selected before.
bool Dropdown(const std::string& name, DropdownParam& dropdown, float width);

/// A widget that a finger reaches, in window pixels.
struct Place {
    std::string name;
    Vec2 centre, size;
};
/// The window pixel at which a finger reaches the widget of this text or name in the frame just drawn. A dropdown's
/// options are named "DROPDOWN/OPTION".
std::optional<Vec2> PlaceOf(const std::string& name);
/// Every such widget of the frame just drawn, in the order drawn; none when no panel is showing.
std::vector<Place> AllPlaces();

}  // namespace Qelv::gui
