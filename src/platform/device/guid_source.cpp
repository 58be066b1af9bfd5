/*
 * Turns 16 bytes, either random or the MD5 of seed and counter, into GUID text.
 */
#include "platform/device/guid_source.h"

#include <fmt/format.h>

#include "platform/device/crypto.h"

namespace platform {

std::string GuidSource::Next() {
    std::string text = NextDigits();
    // Goes from the back, so an inserted dash doesn't shift the places still to come.
    for (const size_t position : {20, 16, 12, 8}) text.insert(position, "-");
    return text;
}

std::string GuidSource::NextDigits() {
    std::string bytes = m_Seed ? crypto::Md5(fmt::format("{}/{}", *m_Seed, m_Count++)) : crypto::RandomBytes(16);
    // These bits mark it as a random GUID.
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);
    return crypto::ToHex(bytes);
}

}  // namespace platform
