#pragma once

#include <string_view>
#include <vector>

#include "engine/canvas/text.h"
#include "engine/text/rich_text.h"

namespace engine {

/// Where the letters of a text go in a box whose bottom left is the origin. Each line is centred on the height of
/// its capitals, so a label sits in the middle of its button whatever letters it has.
struct TextLayout {
    struct Letter {
        /// Its size is the one drawn, after shrinking.
        StyledCharacter character;
        /// The pen's place on the baseline.
        Vec2 position{};
        float advance = 0;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

    std::vector<Letter> letters;
    /// Around all lines.
    Rect bounds;
    int lineCount = 0;
    /// 1 unless the text was shrunk to fit.
    float scale = 1;
};

/// How far bold letters are grown, as a fraction of their size.
inline constexpr float kBoldGrowth = 0.015f;

}  // namespace engine
