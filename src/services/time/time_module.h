#pragma once

#include <cstdint>

#include "services/interfaces/time_service.h"

namespace Qelv {

/// Writes a number of seconds as a clock text such as "01:05:09", leaving out leading parts that are zero.
class TimeModule final : public ITimeService {
public:
    void SetTotalSeconds(int total) override;
    int GetSeconds() const override { return seconds; }
    int GetMinutes() const override { return minutes; }
    int GetHours() const override { return hours; }
    std::string GetTimeString(bool withSpace) const override;
    /// Always with the hours.
    std::string GetTimeStringMin3(bool withSpace) const;

private:
    std::string LastParts(int count, bool withSpace) const;

    std::int64_t totalSeconds = 0;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

}  // namespace Qelv
