#pragma once

#include <functional>

namespace Qelv {

/// Hears whether a request to a service succeeded. It may be empty.
using ResultCallback = std::function<void(bool isSuccess)>;

}  // namespace Qelv
