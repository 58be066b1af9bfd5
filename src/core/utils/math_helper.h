#pragma once

#include <vector>

#include "core/engine.h"

namespace Qelv {

/// Small arithmetic. Draws come from the run's random source.
struct MathHelper {
    /// None of these three is clamped.
    static float Lerp(float from, float to, float rel) { return (1 - rel) * from + to * rel; }
    static float InvLerp(float from, float to, float value) { return (value - from) / (to - from); }
    static float Remap(float origFrom, float origTo, float targetFrom, float targetTo, float value) {
        return Lerp(targetFrom, targetTo, InvLerp(origFrom, origTo, value));
    }
    /// With reversed bounds, `max` wins.
    static int ClampInt(int value, int min, int max) { return std::min(std::max(value, min), max); }
    /// Stops at the ends of the int range instead of wrapping round.
    static int SaturatingAdd(int a, int b);
    static Vec3 DivideVector(Vec3 a, Vec3 b) { return a / b; }
    static Vec3 MultiplyVector(Vec3 a, Vec3 b) { return a * b; }
    /// To the nearest whole number; a positive half goes up, a negative one to the even neighbour.
    static int RoundCeilToInt(float f);
    static int RoundCeilToIntGreaterZero(float f);

    static void SetRandomSeed(int seed) { Random::Seed(seed); }
    /// An index by weight. Without a usable weight, any index below `itemLength`.
    static int GetRandomIndexByRatioList(const std::vector<float>& ratio, int itemLength);
    static int GetRandomIndexByRatioList(const std::vector<int>& ratio, int itemLength);
    /// An index below `itemCount` that isn't used yet; throws when there is none.
    static int GetRandomIndexByList(const std::vector<int>& listUsed, int itemCount);
};

/// Helpers over levels, nodes and vectors.
struct UtilsExtension {
    /// The list index of a level number: levels beyond the list go round again from `levelStart`. Throws for bounds
    /// with which that can't end.
    static int indexListRandom(int level, int countList, int levelStart);
    static void SetLayerRecursively(Node& go, int layerNumber) { go.SetLayer(layerNumber); }
    template <class T>
    static void Swap(std::vector<T>& list, int indexA, int indexB) {
        std::swap(list.at(indexA), list.at(indexB));
    }
    /// The point at distance `x` from A towards B; A when the two coincide.
    static Vec3 LerpByDistance(Vec3 A, Vec3 B, float x);
    static Vec3 Lerp(Vec3 start, Vec3 end, float percent) { return engine::Lerp(start, end, percent); }
};

}  // namespace Qelv
