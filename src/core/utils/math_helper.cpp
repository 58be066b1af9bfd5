/*
 * Does the arithmetic that needs more than a line: sums that saturate, rounding, draws by weight
 * or among unused indices, and the mapping of levels and distances. Bad level bounds fail before
 * any looping starts.
 */
#include "core/utils/math_helper.h"

#include <numeric>

#include "core/random/random_utils.h"

namespace Qelv {

// Adds in 64 bits, where two ints can't overflow, and then clamps: 2147483647 + 1 stays
// 2147483647.
int MathHelper::SaturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

int MathHelper::RoundCeilToInt(float f) {
    return f - std::trunc(f) == 0.5f ? CeilToInt(f) : RoundToInt(f);
}

int MathHelper::RoundCeilToIntGreaterZero(float f) {
    const int rounded = RoundCeilToInt(f);
    return rounded == 0 ? 1 : rounded;
}

int MathHelper::GetRandomIndexByRatioList(const std::vector<float>& ratio, int itemLength) {
    if (ratio.empty()) return Random::Range(0, itemLength);
    const float draw = Random::Range(0.0f, std::accumulate(ratio.begin(), ratio.end(), 0.0f));
    float sum = 0;
    for (int i = 0; i < std::ssize(ratio); ++i) {
        // A draw of 0 would otherwise pick a leading weight of 0: for {0, 3} the test 0 <= 0 would
        // return index 0.
        if (ratio[i] <= 0) continue;
        sum += ratio[i];
        if (draw <= sum) return i;
    }
    // Reached when no weight is positive.
    return Random::Range(0, itemLength);
}

int MathHelper::GetRandomIndexByRatioList(const std::vector<int>& ratio, int itemLength) {
    return GetRandomIndexByRatioList(std::vector<float>(ratio.begin(), ratio.end()), itemLength);
}

int MathHelper::GetRandomIndexByList(const std::vector<int>& listUsed, int itemCount) {
    std::vector<int> unused;
    for (int i = 0; i < itemCount; ++i) {
        if (std::ranges::find(listUsed, i) == listUsed.end()) unused.push_back(i);
    }
    return RandomUtils::Sample(unused);
}

int UtilsExtension::indexListRandom(int level, int countList, int levelStart) {
    if (countList < 1) Fail("There are no levels to choose from");
    if (level <= countList) return level - 1;
    if (levelStart < 0 || levelStart >= countList) {
        Fail(fmt::format("A list of {} levels can't loop from index {}", countList, levelStart));
    }
    // With 10 levels and a start of 5, level 12 gives 2 + 5 = 7. Level 17 gives 12, which is past
    // the list, and a second round brings it to 7.
    do {
        level = level % countList + levelStart;
    } while (level >= countList);
    return level;
}

Vec3 UtilsExtension::LerpByDistance(Vec3 A, Vec3 B, float x) {
    constexpr float kSamePoint = 0.00001f;
    const float distance = glm::length(B - A);
    return distance <= kSamePoint ? A : A + (B - A) * (x / distance);
}

}  // namespace Qelv
