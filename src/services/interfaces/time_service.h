#pragma once

#include <string>

namespace Qelv {

/// Splits a number of seconds into the parts of a clock text.
class ITimeService {
public:
    virtual ~ITimeService() = default;

    virtual void SetTotalSeconds(int seconds) = 0;
    virtual int GetSeconds() const = 0;
    virtual int GetMinutes() const = 0;
    virtual int GetHours() const = 0;
    virtual std::string GetTimeString(bool withSpace) const = 0;
};

}  // namespace Qelv
