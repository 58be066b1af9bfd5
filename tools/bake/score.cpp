/*
 * Turns a JSON score into a flat list of notes timed in seconds. Each track's lines are split into
 * steps, repeated, and read as notes, chords, rests and holds, and the longest track sets the
 * score's length. A score without notes is refused.
 */
#include "score.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "system.h"

namespace bake {
namespace {

using nlohmann::json;

constexpr double EffectLoudness = -19;

/// "A4" is 440 Hz; "F#5" has a sharp.
double Frequency(const std::string& name) {
    // The position of a letter is its distance from C in semitones. For "F#5" that is 5, plus 1
    // for the sharp, minus 9 for A, plus 12 for the octave: 9 semitones above A4, about 740 Hz.
    constexpr std::string_view Scale = "C D EF G A B";
    const std::size_t letter = name.empty() ? Scale.npos : Scale.find(name.front());
    const bool isSharp = name.size() == 3 && name[1] == '#';
    if (letter == Scale.npos || name.size() != (isSharp ? 3 : 2) || !std::isdigit(name.back())) {
        throw std::runtime_error("\"" + name + "\" is not a note");
    }
    const int fromA4 = static_cast<int>(letter) + isSharp - 9 + 12 * (name.back() - '4');
    return 440 * std::exp2(fromA4 / 12.0);
}

// Bar lines only help the reader and take no time.
std::vector<std::string> Steps(const json& lines) {
    std::vector<std::string> steps;
    for (const json& line : lines) {
        std::istringstream words(line.get<std::string>());
        for (std::string word; words >> word;) {
            if (word != "|") steps.push_back(word);
        }
    }
    return steps;
}

void AddTrack(Score& score, const json& track, double beat) {
    const double step = track.value("step", 1.0) * beat;
    const std::vector<std::string> written = Steps(track.at("notes"));
    const std::size_t count = written.size() * track.value("repeat", 1);
    const auto stepAt = [&](std::size_t i) { return written[i % written.size()]; };

    for (std::size_t i = 0; i < count; ++i) {
        // A hold is consumed by the note before it, so one that follows a rest, or opens the
        // track, is silent. The steps wrap around, so a hold at the start of a repeat lengthens
        // the last note of the round before. At 0.25 seconds a step, "C4 - ." sounds for 0.5
        // seconds.
        if (stepAt(i) == "." || stepAt(i) == "-") continue;
        std::size_t held = 1;
        while (i + held < count && stepAt(i + held) == "-") ++held;
        std::istringstream chord(stepAt(i));
        for (std::string name; std::getline(chord, name, '+');) {
            score.notes.push_back({track.at("instrument"), step * i, step * held, Frequency(name),
                                   track.value("glide", 0.0), track.value("gain", 1.0), track.value("pan", 0.0)});
        }
    }

    const double length = step * count;
    if (score.loop && score.length > 0 && std::abs(length - score.length) > 1e-6) {
        throw std::runtime_error("the tracks of a loop must be equally long");
    }
    score.length = std::max(score.length, length);
}

}  // namespace

Score ReadScore(const std::filesystem::path& file) {
    const json source = json::parse(ReadFile(file));
    Score score{.loop = source.value("loop", false),
                .reverb = source.value("reverb", 0.0),
                .loudness = source.value("loudness", EffectLoudness)};
    // Without a tempo a beat is one second, so steps can be written directly in seconds.
    for (const json& track : source.at("tracks")) AddTrack(score, track, 60 / source.value("tempo", 60.0));
    if (score.notes.empty()) throw std::runtime_error("there are no notes");
    return score;
}

}  // namespace bake
