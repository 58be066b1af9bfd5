#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <utility>

namespace Qelv {

/// Knuth's subtractive generator. Generated levels are part of the game's content, so its sequence for a seed must
/// never change.
class SeededGenerator {
public:
    /// Seeded from the run's random source.
    SeededGenerator();
    explicit SeededGenerator(int seed);

    /// From 0 up to but not including the largest int.
    int Next();
    /// From 0 up to but not including `bound`, and 0 for a bound of 0. A negative bound throws.
    int Next(int bound);
    /// From `min` up to but not including `max`, and `min` when they are equal. Reversed bounds throw.
    int Next(int min, int max);
    /// From 0 up to but not including 1.
    double NextDouble();

    /// Takes one draw less than the list has items.
    template <class List>
    void Shuffle(List& list) {
        for (int left = static_cast<int>(std::size(list)); left > 1; --left) {
            const int picked = Next(left);
            if (picked != left - 1) std::swap(list[picked], list[left - 1]);
        }
    }

private:
    std::array<std::int32_t, 56> m_State{};
    int inext = 0;
    int inextp = 21;
};

}  // namespace Qelv
