/*
 * Turns numbers typed into text fields into a trial level and shows it on the good-sort board. A
 * click reads the five fields, drops a grid with no cell, fills the shelves, and only then passes
 * the level to the board, which builds it and fits the camera.
 */
#include "modes/colour_sort/board/good_sort_level_generator.h"

#include <charconv>

#include "core/config/good_sort_config.h"
#include "core/core.h"
#include "modes/colour_sort/board/good_sort_group.h"

namespace Qelv {
namespace {

// The fallback's type decides what is parsed: with 8 it is an int, so "12" gives 12, while "12x",
// " 12" and "8.5" give 8, because the number must fill the whole text.
template <class Number>
Number Read(const Ref<TextInput>& input, Number fallback) {
    if (!input) return fallback;
    const std::string& text = input->Value();
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? value : fallback;
}

}  // namespace

void GoodSortLevelGenerator::Start() {
    if (btnGenerate) btnGenerate->onClick.Add(*this, [this] { GenerateLevel(); });
}

GoodSortLevelModel GoodSortLevelGenerator::ReadInputs() const {
    GoodSortLevelModel level{.row = Read(inputRow, 8),
                             .col = Read(inputCol, 7),
                             .color = std::min(Read(inputColor, 5), Shared::Config().goodSortConfig->PaletteSize()),
                             .wrongPercent = Read(inputWrongPercent, 1.0f),
                             .time = Read(inputTime, 120.0f)};
    return level;
}

void GoodSortLevelGenerator::GenerateLevel() {
    GoodSortLevelModel level = ReadInputs();
    // A grid with no cell has nothing to build, and the camera's sizes would divide by it.
    if (level.row < 1 || level.col < 1) return;
    level.wrongPercent = std::clamp(level.wrongPercent, 0.0f, 1.0f);
    level.GenerateFullShelves();
    GoodSortBoard().GenerateLevel(level);
    GoodSortBoard().SetupCamera(level);
}

}  // namespace Qelv
