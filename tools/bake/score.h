#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Times are seconds.
struct Note {
    std::string instrument;
    double start = 0;
    double length = 0;
    double frequency = 0;
    /// Semitones that the pitch slides over the note's length.
    double glide = 0;
    double gain = 1;
    /// From -1, left, to 1, right.
    double pan = 0;
};

/// A piece of music or an effect, read from assets/sound; docs/assets.md explains the notation.
struct Score {
    std::vector<Note> notes;
    double length = 0;
    bool loop = false;
    double reverb = 0;
    /// Of its loudest moment, in decibels below full scale.
    double loudness = 0;
};

Score ReadScore(const std::filesystem::path& file);

}  // namespace bake
