#pragma once

#include <string>
#include <vector>

#include "core/engine.h"

namespace Qelv {

/// Dates and waiting times as the player reads them.
struct Helper {
    /// "st", "nd", "rd" or "th", for a day of the month.
    static std::string GetDaySuffix(int day);
    /// Whole seconds from now; 0 for a time that has passed.
    static std::int64_t GetRemainSeconds(DateTime dateTime);
    static std::int64_t GetRemainSecondsToday();
    /// "05h 07m" from one hour on, counting whole days as hours; below that "07m 09s".
    static std::string GetDateHMS(TimeSpan duration);
    static std::string GetDateHMS(std::int64_t seconds);
};

struct Extensions {
    static void ResetTransform(Node& transform) {
        transform.SetLocalPosition(Vec3(0)).SetLocalRotation(kNoRotation).SetLocalScale(1);
    }
    /// Every item, each followed by a comma.
    template <class T>
    static std::string ToOutputString(const std::vector<T>& list) {
        std::string text;
        for (const T& item : list) text += fmt::format("{},", item);
        return text;
    }
};

}  // namespace Qelv
