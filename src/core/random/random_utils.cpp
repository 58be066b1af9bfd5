/*
 * Draws weighted picks, random ids and points in boxes. Weights and points take their numbers from
 * Random, while the shared generator serves shuffles and seeded samples, so a pick here doesn't
 * move a seeded sequence on.
 */
#include "core/random/random_utils.h"

#include <numeric>

namespace Qelv {

SeededGenerator& RandomUtils::rng() {
    struct SharedGenerator : SeededGenerator {};
    return RunLocal<SharedGenerator>();
}

int RandomUtils::WeightRandom(const std::vector<float>& listWeight) {
    return IndexAtWeight(listWeight, Random::Range(0.0f, std::accumulate(listWeight.begin(), listWeight.end(), 0.0f)));
}

int RandomUtils::IndexAtWeight(const std::vector<float>& listWeight, float draw) {
    float sum = 0;
    for (int i = 0; i < std::ssize(listWeight); ++i) {
        sum += listWeight[i];
        // Strictly above, so for weights 1 and 3 a draw of 0.5 gives 0 and a draw of 1.0 gives 1.
        // A zero weight adds nothing and can't be the one that passes the draw.
        if (sum > draw) return i;
    }
    return 0;
}

std::string RandomUtils::RandomID(int length) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // A generator of its own, so making an id leaves the shared shuffle sequence where it was.
    SeededGenerator generator;
    std::string id;
    for (int i = 0; i < length; ++i) id += kAlphabet.at(generator.Next(static_cast<int>(kAlphabet.size())));
    return id;
}

Vec3 RandomHelper::RandomPointInBounds(Vec3 min, Vec3 max) {
    // Braces fix the order of the draws.
    return Vec3{Range(min.x, max.x), Range(min.y, max.y), Range(min.z, max.z)};
}

// The box is built around the centre before the node's transform: centre x 1 and size x 2 give a
// local x from 0 to 2.
Vec3 RandomHelper::GetRandomPointInsideCollider(const Node& owner, Vec3 center, Vec3 size) {
    return owner.ToWorld(center + RandomPointInBounds(size * -0.5f, size * 0.5f));
}

}  // namespace Qelv
