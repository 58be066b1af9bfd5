#pragma once

// What the measured programs share. Each prints its figures as lines of "name value", for tarnwick-bench to read.

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace bench {

inline constexpr int kWidth = 540, kHeight = 1170;
inline constexpr int kSprites = 400, kSpriteSide = 64;
inline constexpr int kFrames = 100;

/// Milliseconds on a clock that all processes share.
inline double Now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class Work>
double Timed(Work work) {
    const double start = Now();
    work();
    return Now() - start;
}

inline double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values.at((values.size() - 1) * percent / 100);
}

inline void Report(const char* name, double value) {
    std::printf("%s %f\n", name, value);
}

inline double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Waits until everything sent has really been drawn, which showing a frame doesn't.
inline void FinishDrawing(SDL_Window* window) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(SDL_GetRenderer(window), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

/// The centre of one of the swaying sprites, in window pixels.
inline SDL_FPoint SpriteCentre(int sprite, int frame) {
    const float sway = 6 * std::sin(static_cast<float>(frame + sprite) * 0.1f);
    return {static_cast<float>(45 + sprite % 16 * 30) + sway, static_cast<float>(45 + sprite / 16 * 45)};
}

}  // namespace bench
