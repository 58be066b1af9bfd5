#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// A character, with the look that the tags around it give.
struct StyledCharacter {
    char32_t code = 0;
    float size = 0;
    /// Takes the place of the text's own colour.
    std::optional<Color> color;
    bool isBold = false, isItalic = false, isStruck = false;
};

/// Decodes UTF-8, and with `readsTags` the tags <color=#rrggbb> (or a name), <size=40> (or 80%, +4, -4), <b>, <i>
/// and <s>. Anything else in angle brackets is ordinary text.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float size, bool readsTags);

std::string ToUtf8(const std::vector<StyledCharacter>& characters);

}  // namespace engine
