/*
 * Fills 55 slots from a seed, then makes each draw by subtracting one slot from another and
 * writing the result back. The bounded and fractional draws all go through Next() and cost one
 * step each, so a change to the arithmetic or to the number of draws shifts everything that
 * follows for a seed.
 */
#include "core/random/seeded_generator.h"

#include <cstdlib>
#include <limits>

#include "core/engine.h"

namespace Qelv {
namespace {

constexpr std::int32_t kModulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kGoldenSeed = 161803398;

/// Large seeds overflow on the way, and the sequence depends on their wrapping round.
std::int32_t WrappingDifference(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Adds the modulus once to a negative value: -5 becomes 2147483642.
std::int32_t Lifted(std::int32_t value) {
    return value < 0 ? value + kModulus : value;
}

}  // namespace

SeededGenerator::SeededGenerator() : SeededGenerator(Random::Cosmetic().Range(0, kModulus)) {}

SeededGenerator::SeededGenerator(int seed) {
    // The smallest int has no positive counterpart, so the modulus stands in for it. The sign of a
    // seed is lost: 5 and -5 give the same sequence.
    std::int32_t previous = kGoldenSeed - (seed == std::numeric_limits<int>::min() ? kModulus : std::abs(seed));
    std::int32_t current = 1;
    m_State[55] = previous;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on reach each slot from 1 to 54
        // once. Slot 0 stays unused.
        m_State[21 * i % 55] = current;
        // The difference is worked out before the exchange, so it still uses the old pair.
        previous = std::exchange(current, Lifted(WrappingDifference(previous, current)));
    }
    for (int round = 0; round < 4; ++round) {
        // Works in place: from slot 25 on, the slot subtracted has already been changed in this
        // round, so the loop's direction matters.
        for (int i = 1; i <= 55; ++i) m_State[i] = Lifted(WrappingDifference(m_State[i], m_State[1 + (i + 30) % 55]));
    }
}

int SeededGenerator::Next() {
    // Both indices run from 1 to 55 and then return to 1, staying 21 apart round the ring.
    inext = inext % 55 + 1;
    inextp = inextp % 55 + 1;
    const std::int32_t draw = WrappingDifference(m_State[inext], m_State[inextp]);
    // A draw equal to the modulus would make NextDouble() return exactly 1, so it is lowered by
    // one.
    return m_State[inext] = Lifted(draw == kModulus ? draw - 1 : draw);
}

int SeededGenerator::Next(int bound) {
    return Next(0, bound);
}

int SeededGenerator::Next(int min, int max) {
    if (min > max) Fail(fmt::format("No number lies from {} up to {}", min, max));
    // Widened first, because the distance between two ints may not fit in an int.
    const auto span = static_cast<double>(std::int64_t{max} - min);
    // The fraction is cut off before `min` is added: from 3 up to 7, a draw of 0.6 gives 2.4, then
    // 2, then 5.
    return static_cast<int>(static_cast<std::int64_t>(NextDouble() * span) + min);
}

double SeededGenerator::NextDouble() {
    return Next() / static_cast<double>(kModulus);
}

}  // namespace Qelv
