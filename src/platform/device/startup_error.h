#pragma once

#include <stdexcept>

namespace platform {

/// A reason why the game must not start. The message is one line, written for the player.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
