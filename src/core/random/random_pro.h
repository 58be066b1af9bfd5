#pragma once

#include <numeric>

#include "core/random/random_utils.h"

namespace Qelv {

/// Draws from a generator of its own, which nothing else disturbs.
class RandomPro {
public:
    RandomPro() = default;
    explicit RandomPro(int seed) : m_RNG(seed) {}

    bool BinaryChoice() { return m_RNG.Next(0, 2) == 1; }
    /// Both ends included.
    int RangeFromTo(int min, int max) { return m_RNG.Next(min, max + 1); }
    int Range(int min, int max) { return m_RNG.Next(min, max); }
    float Range(float min, float max) { return min + (max - min) * static_cast<float>(m_RNG.NextDouble()); }
    /// Despite its name, a point of the cube from -1 to 1.
    Vec3 InsideUnitSphere() { return Vec3{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)}; }

    /// Throws for an empty list.
    template <class T>
    T Sample(const std::vector<T>& list) {
        return list.at(Range(0, static_cast<int>(list.size())));
    }
    /// A random one of the items that the filter accepts.
    template <class T, class Filter>
    std::optional<T> SampleWhere(const std::vector<T>& list, Filter filter) {
        m_ListIndex.resize(list.size());
        std::iota(m_ListIndex.begin(), m_ListIndex.end(), 0);
        Shuffle(m_ListIndex);
        for (int index : m_ListIndex) {
            if (filter(list[index])) return list[index];
        }
        return std::nullopt;
    }
    template <class List>
    void Shuffle(List& list) {
        m_RNG.Shuffle(list);
    }

    int WeightRandom(const std::vector<float>& listWeight) {
        const float sum = std::accumulate(listWeight.begin(), listWeight.end(), 0.0f);
        return RandomUtils::IndexAtWeight(listWeight, Range(0.0f, sum));
    }
    /// Throws for an empty map.
    template <class K>
    std::pair<K, float> WeightRandom(const std::map<K, float>& dictWeight) {
        const std::vector<std::pair<K, float>> entries(dictWeight.begin(), dictWeight.end());
        std::vector<float> weights;
        for (const auto& entry : entries) weights.push_back(entry.second);
        return entries.at(WeightRandom(weights));
    }

private:
    SeededGenerator m_RNG;
    std::vector<int> m_ListIndex;
};

}  // namespace Qelv
