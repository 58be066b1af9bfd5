#pragma once

#include <string>
#include <vector>

#include "core/engine.h"
#include "core/random/seeded_generator.h"

namespace Qelv {

/// Shuffles and samples over one shared generator. A seeded call replaces that generator, and later shuffles go on
/// with its sequence: a level build seeds first and then lets nothing else draw in between.
struct RandomUtils {
    static SeededGenerator& rng();

    template <class List>
    static void Shuffle(List& list) {
        rng().Shuffle(list);
    }
    template <class List>
    static void Shuffle(List& list, int seed) {
        rng() = SeededGenerator(seed);
        Shuffle(list);
    }
    template <class List>
    static void ShuffleWithSeed(List& list, int seed) {
        Shuffle(list, seed);
    }
    /// The samples throw for an empty list.
    template <class T>
    static T SampleWithSeed(const std::vector<T>& list, int seed) {
        rng() = SeededGenerator(seed);
        return list.at(rng().Next(static_cast<int>(list.size())));
    }
    /// This and WeightRandom draw from the run's random source.
    template <class T>
    static T Sample(const std::vector<T>& list) {
        return list.at(Random::Range(0, static_cast<int>(list.size())));
    }
    static int WeightRandom(const std::vector<float>& listWeight);
    /// Letters and digits.
    static std::string RandomID(int length);

    /// The first index whose running sum is above `draw`; 0 when none is.
    static int IndexAtWeight(const std::vector<float>& listWeight, float draw);
};

/// Ranges and points from the run's random source, for when any outcome will do.
struct RandomHelper {
    /// Up to but not including `max`.
    static int Range(int min, int max) { return Random::Range(min, max); }
    static float Range(float min, float max) { return Random::Range(min, max); }
    /// The first draw of that seed, so equal arguments give equal answers.
    static int RangeWithSeed(int seed, int min, int max) { return SeededGenerator(seed).Next(min, max); }
    static Vec3 RandomPointInBounds(Vec3 min, Vec3 max);
    /// A world position inside the box that has this centre and size in the node's own space.
    static Vec3 GetRandomPointInsideCollider(const Node& owner, Vec3 center, Vec3 size);
};

}  // namespace Qelv
