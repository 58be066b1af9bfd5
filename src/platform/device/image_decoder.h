#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct DecodedImage {
    int width = 0;
    int height = 0;
    /// Four bytes a pixel, rows from the top.
    std::string rgba;
};

/// Nothing when the bytes are not an image file.
std::optional<DecodedImage> DecodeImage(std::string_view bytes);

}  // namespace platform
