#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace engine {

/// A small random generator that gives the same sequence for a seed on every machine.
class Generator {
public:
    explicit Generator(std::uint64_t seed = 0) : m_State(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when they are equal. Reversed bounds count down from `min`.
    int Range(int min, int max);
    float Range(float min, float max);
    /// From 0 up to but not including 1.
    float Value();
    Vec2 InsideUnitCircle();

private:
    std::uint64_t m_State;
};

/// The run's random source for the rules of the game. Effects draw from Cosmetic() instead, so that looks never
/// change what a seed deals.
struct Random {
    static Generator& Source();
    static Generator& Cosmetic();

    static void Seed(std::int64_t seed) { Source() = Generator(static_cast<std::uint64_t>(seed)); }
    static int Range(int min, int max) { return Source().Range(min, max); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    static float Value() { return Source().Value(); }
};

}  // namespace engine
