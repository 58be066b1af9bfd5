#pragma once

#include <array>

#include "score.h"

namespace bake {

inline constexpr int SampleRate = 44100;

/// Left and right samples, from -1 to 1.
using Sound = std::vector<std::array<float, 2>>;

/// Plays the score at its loudness. Throws when that would clip.
Sound Perform(const Score& score);

/// The file's ending chooses the format.
void SaveSound(const Sound& sound, const std::filesystem::path& file);

}  // namespace bake
