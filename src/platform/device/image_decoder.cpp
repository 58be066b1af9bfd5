/*
 * Decodes an image file held in memory with stb_image and copies its pixels into a string that the
 * result owns.
 */
#include "platform/device/image_decoder.h"

#include <stb_image.h>

#include <memory>
#include <utility>

namespace platform {

std::optional<DecodedImage> DecodeImage(std::string_view bytes) {
    // stb_image takes the length as an int.
    if (bytes.empty() || !std::in_range<int>(bytes.size())) return std::nullopt;
    int width = 0, height = 0, channels = 0;
    // The final 4 forces RGBA, even for a grey or RGB file.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, &channels, 4),
        stbi_image_free);
    if (!pixels) return std::nullopt;
    DecodedImage image{width, height};
    // Widening first keeps the product out of int; 2 by 3 pixels give 24 bytes.
    image.rgba.assign(reinterpret_cast<const char*>(pixels.get()), static_cast<size_t>(width) * height * 4);
    return image;
}

}  // namespace platform
