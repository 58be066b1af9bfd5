#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

/// Makes random GUIDs. With a seed the sequence repeats from run to run; it never draws from the game's random source,
/// so asking for one does not change a level.
class GuidSource {
public:
    explicit GuidSource(std::optional<uint64_t> seed = std::nullopt) : m_Seed(seed) {}

    /// In the form "1b4e28ba-2fa1-41d2-883f-0016d3cca427".
    std::string Next();
    /// The 32 digits without separators.
    std::string NextDigits();

private:
    std::optional<uint64_t> m_Seed;
    uint64_t m_Count = 0;
};

}  // namespace platform
