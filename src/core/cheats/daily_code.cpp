/*
 * Derives the day's code from a keyed hash of the UTC date.
 */
#include "core/cheats/daily_code.h"

#include <fmt/format.h>

#include "platform/device/crypto.h"

namespace Qelv {

std::string GetOTPPassword(std::string_view secret, engine::DateTime utcNow) {
    if (secret.empty()) return {};
    const std::string digest = platform::crypto::HmacSha256(secret, utcNow.Format("yyyy-MM-dd"));
    std::uint64_t number = 0;
    // Reads the first eight bytes, highest first; a remainder of 42 becomes "000042".
    for (const unsigned char byte : digest.substr(0, sizeof number)) number = number << 8 | byte;
    return fmt::format("{:06}", number % 1'000'000);
}

bool IsDailyCode(std::string_view typed, std::string_view secret, engine::DateTime utcNow) {
    while (typed.starts_with(' ')) typed.remove_prefix(1);
    while (typed.ends_with(' ')) typed.remove_suffix(1);
    // Without a secret the code is empty, as blank input is once trimmed, so the secret is tested
    // too.
    return !secret.empty() && platform::crypto::SecretsMatch(typed, GetOTPPassword(secret, utcNow));
}

}  // namespace Qelv
