#include "platform/device/image_decoder.h"

#include <SDL_image.h>

#include <memory>
#include <utility>

namespace platform {

std::optional<DecodedImage> DecodeImage(std::string_view bytes) {
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    if (bytes.empty() || !std::in_range<int>(bytes.size())) return std::nullopt;
    const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                         SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;

    DecodedImage image{rgba->w, rgba->h};
    for (std::ptrdiff_t row = 0; row < rgba->h; ++row) {
        image.rgba.append(static_cast<const char*>(rgba->pixels) + row * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
    }
    return image;
}

}  // namespace platform
