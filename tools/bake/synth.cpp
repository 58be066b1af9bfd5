/*
 * Synthesises a score into stereo samples and saves them through sox. Perform adds every note into
 * one buffer that is longer than the score, adds the room's echoes, folds the tail back for a
 * loop, and then sets the loudness. The notes are sums of decaying sines and filtered noise.
 * Nothing here depends on the time or on a random device, so the same score gives the same samples
 * again.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

#include "system.h"

namespace bake {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
/// Time for the last notes and the reverberation to die away.
constexpr double TailSeconds = 4;
// About 1 dB below full scale.
constexpr float HighestPeak = 0.89f;

/// One sine of an instrument's tone: its multiple of the pitch, its level, and the seconds in which it falls to 1/e.
struct Partial {
    double ratio, level, decay;
};

struct Instrument {
    double attack;
    /// How long it takes to fall silent after the note's end.
    double release;
    std::vector<Partial> partials;
    /// Noise filtered around the pitch.
    Partial breath{};
};

const Instrument& FindInstrument(const std::string& name) {
    static const std::map<std::string, Instrument> instruments = {
        {"marimba", {0.003, 0.45, {{1, 1, 0.32}, {4, 0.28, 0.06}, {9.9, 0.05, 0.02}}}},
        {"bell", {0.002, 0.7, {{1, 1, 0.45}, {2, 0.3, 0.3}, {3, 0.1, 0.15}, {5.4, 0.06, 0.05}}}},
        {"harp", {0.005, 0.6, {{1, 1, 0.6}, {2, 0.35, 0.3}, {3, 0.16, 0.16}, {4, 0.06, 0.1}}}},
        {"bass", {0.012, 0.15, {{1, 1, 0.9}, {2, 0.45, 0.45}, {3, 0.16, 0.2}}}},
        {"pad", {0.5, 0.9, {{0.998, 0.5, 6}, {1.002, 0.35, 6}, {2.003, 0.14, 5}, {2.996, 0.04, 4}}}},
        {"horn", {0.03, 0.14, {{1, 1, 1.5}, {2, 0.55, 1}, {3, 0.3, 0.7}, {4, 0.14, 0.5}, {5, 0.05, 0.3}}}},
        {"bubble", {0.003, 0.04, {{1, 1, 0.06}, {2, 0.12, 0.03}}}},
        {"wood", {0.001, 0.1, {{1, 1, 0.04}, {2.57, 0.5, 0.022}, {4.2, 0.2, 0.01}}, {4, 0.5, 0.008}}},
        {"shaker", {0.008, 0.05, {}, {1, 1, 0.035}}},
        {"wind", {0.08, 0.12, {}, {1, 1, 1}}},
    };
    const auto found = instruments.find(name);
    if (found == instruments.end()) throw std::runtime_error("there is no instrument " + name);
    return found->second;
}

std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

/// White noise through a band-pass filter whose centre may move.
class Breath {
public:
    explicit Breath(std::size_t seed) : noise_(seed + 1) {}

    // A state-variable filter: the low-pass state must be updated first, as the band-pass state
    // uses its new value. The step grows with the centre and reaches 1 at a sixth of the sample
    // rate, 7350 Hz; much larger steps would make the filter unstable, hence the cap.
    double Next(double centre) {
        const double step = std::min(1.0, 2 * std::sin(Turn / 2 * centre / SampleRate));
        const double input = 2.0 * noise_() / std::minstd_rand::max() - 1;
        low_ += step * band_;
        band_ += step * (input - low_ - 0.6 * band_);
        return band_;
    }

private:
    std::minstd_rand noise_;
    double low_ = 0, band_ = 0;
};

void Play(Sound& sound, const Note& note) {
    const Instrument& instrument = FindInstrument(note.instrument);
    const std::size_t first = Samples(note.start);
    // Maps pan to a quarter turn, so that the squares of both gains add up to 1 and a sound keeps
    // its power wherever it is placed. The middle gives about 0.707 on each side.
    const double angle = (note.pan + 1) * Turn / 8;
    const double left = std::cos(angle), right = std::sin(angle);
    Breath breath(first);
    double phase = 0;
    for (std::size_t i = 0, count = Samples(note.length + instrument.release); i < count; ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        const double frequency = note.frequency * std::exp2(note.glide * std::min(1.0, time / note.length) / 12);
        const auto level = [time](const Partial& partial) { return partial.level * std::exp(-time / partial.decay); };
        // The phase is summed up sample by sample because a glide changes the frequency;
        // multiplying the current frequency by the time would distort the pitch.
        phase += Turn * frequency / SampleRate;

        double value = 0;
        for (const Partial& partial : instrument.partials) {
            // A sine above half the sample rate would fold back as a wrong, lower tone. For C8 at
            // 4186 Hz, the bell's partial at 5.4 would be 22604 Hz and is left out.
            if (frequency * partial.ratio < SampleRate / 2) value += level(partial) * std::sin(phase * partial.ratio);
        }
        if (instrument.breath.level > 0) {
            value += level(instrument.breath) * breath.Next(frequency * instrument.breath.ratio);
        }
        // Stays at 1 until the note ends, then falls to 0 over the release. It is squared below,
        // so halfway through the release a quarter is left.
        const double fade = std::min(1.0, 1 - (time - note.length) / instrument.release);
        value *= note.gain * std::min(1.0, time / instrument.attack) * fade * fade;
        sound.at(first + i)[0] += static_cast<float>(value * left);
        sound.at(first + i)[1] += static_cast<float>(value * right);
    }
}

/// A small soft room: damped echoes at unrelated delays, which differ a little between the ears.
void Reverberate(Sound& sound, double amount) {
    constexpr std::size_t Delays[] = {1051, 1249, 1453, 1619, 1847, 2053};
    // Every echo line is fed from this copy; reading the sound itself would feed the output of one
    // line into the next.
    const Sound dry = sound;
    for (std::size_t ear = 0; ear < 2; ++ear) {
        for (const std::size_t delay : Delays) {
            std::vector<double> line(delay + 37 * ear);
            double damped = 0;
            for (std::size_t i = 0; i < sound.size(); ++i) {
                // The slot holds what was written one full delay ago, and is overwritten once it
                // has been read. Feeding back 0.76 of the damped echo makes it die away.
                double& echo = line[i % line.size()];
                damped = std::lerp(damped, echo, 0.45);
                sound[i][ear] += static_cast<float>(damped * amount / 3);
                echo = dry[i][ear] + damped * 0.76;
            }
        }
    }
}

/// Lays what rings on past the end over the beginning, so that the seam is like any other moment.
void WrapTail(Sound& sound, std::size_t length) {
    // The remainder lets a tail longer than the loop go round several times: with a loop of one
    // second, the four seconds of tail land on it four times.
    for (std::size_t i = length; i < sound.size(); ++i) {
        for (std::size_t ear = 0; ear < 2; ++ear) sound[i % length][ear] += sound[i][ear];
    }
    sound.resize(length);
}

float Peak(const std::array<float, 2>& frame) {
    return std::max(std::abs(frame[0]), std::abs(frame[1]));
}

void TrimSilence(Sound& sound) {
    while (!sound.empty() && Peak(sound.back()) < 0.001f) sound.pop_back();
}

/// The root mean square of the loudest tenth of a second, about what the ear makes of a short sound.
double LoudestLevel(const Sound& sound) {
    const std::size_t window = Samples(0.1);
    const auto power = [&](std::size_t i) { return (sound[i][0] * sound[i][0] + sound[i][1] * sound[i][1]) / 2.0; };
    double sum = 0, most = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // Adds the newest frame and takes away the one that has just left the window, so the sum
        // never needs to be built afresh.
        sum += power(i) - (i >= window ? power(i - window) : 0);
        most = std::max(most, sum);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void SetLoudness(Sound& sound, double decibels) {
    const auto gain = static_cast<float>(std::pow(10, decibels / 20) / LoudestLevel(sound));
    for (auto& frame : sound) {
        frame = {frame[0] * gain, frame[1] * gain};
        // Written as a negation so that NaN fails too, which is what a silent sound gives: its
        // level of 0 makes the gain infinite.
        if (!(Peak(frame) <= HighestPeak)) throw std::runtime_error("it would clip at this loudness");
    }
}

}  // namespace

Sound Perform(const Score& score) {
    Sound sound(Samples(score.length + TailSeconds));
    for (const Note& note : score.notes) Play(sound, note);
    Reverberate(sound, score.reverb);
    // The reverberation comes before the fold so that its tail is folded too, and the loudness
    // after it because the fold adds sound. Silence is trimmed last, as its threshold is measured
    // at the final loudness; a loop is left alone because its length must fit the beat.
    if (score.loop) WrapTail(sound, Samples(score.length));
    SetLoudness(sound, score.loudness);
    if (!score.loop) TrimSilence(sound);
    return sound;
}

void SaveSound(const Sound& sound, const std::filesystem::path& file) {
    const ScratchFolder scratch;
    WriteFile(scratch / "sound.f32", {reinterpret_cast<const char*>(sound.data()), sound.size() * sizeof(sound[0])});
    std::filesystem::create_directories(file.parent_path());
    const bool isCompressed = file.extension() == ".ogg";
    // The scratch file is bare floats with no header, so sox has to be told the rate and the
    // channels. -R and -D keep its output repeatable and free of dither.
    Run({"sox", "-R", "-D", "-r", std::to_string(SampleRate), "-c", "2", scratch / "sound.f32",
         isCompressed ? "-C" : "-b", isCompressed ? "6" : "16", file});
}

}  // namespace bake
